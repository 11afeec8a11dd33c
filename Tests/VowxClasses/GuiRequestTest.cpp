/*
 * Sends the library's requests to the running application and checks the dialog each one opens and
 * the reply that goes back. Plain messages get no reply. Questions, file dialogs and choices
 * answer with MsgReply, addressed to the token that came in the request's param, with param 1 for
 * accepted and 0 for refused. Send() returns only after the dialog has closed, so whatever is to
 * happen while it is open is registered beforehand: as an expected dialog, a file dialog runner or
 * a CallAfter(). The last tests check which window a dialog belongs to, where it opens and how
 * long texts wrap.
 */
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/statline.h>

#include "VoFakeLibrary.h"
#include "VoLanguage.h"
#include "VoGuiTest.h"
#include "VowxApp.h"
#include "VowxFrame.h"
#include "VowxMessageIds.h"
#include "VowxRadioBoxDialog.h"
#include "VowxUIHelpers.h"

namespace {

class Requests : public ::testing::Test {
protected:
  // Gives the reply only if there is exactly one, so a missing reply and a double one both come
  // back as null. The pointer leads into the replies member and holds until the next call of this
  // method.
  const VoFakeCall* Reply() {
    replies = library.Calls(MsgReply);
    return replies.size() == 1 ? &replies[0] : nullptr;
  }
  VoFakeLibrary library;
  std::vector<VoFakeCall> replies;
};

}  // namespace

TEST_F(Requests, MessageBoxesShowTheirKindAndAreNotAnswered) {
  // With an empty text the number in param stands for the message: 10042 is shown as "10042",
  // while 0, 9999 and 19999 show nothing. MsgMessageOfKind carries the kind of box in param, and a
  // kind that is not a plain box, such as MsgAskYesNo or 5, shows nothing either.
  struct Case {
    int id;
    int64_t param;
    const char* text;
    const char* caption;  // null: nothing is shown
    long icon;
    const char* shown;
  } cases[] = {
      {MsgInfo, 0, "Profile saved", "Information", wxICON_INFORMATION, "Profile saved"},
      {MsgAlert, 0, "Check the ink limit", "Alert", wxICON_EXCLAMATION, "Check the ink limit"},
      {MsgError, 0, "Cannot read", "Error", wxICON_ERROR, "Cannot read"},
      {MsgInfo, 10042, "", "Information", wxICON_INFORMATION, "10042"},
      {MsgInfo, 9999, "", nullptr, 0, nullptr},
      {MsgInfo, 19999, "", nullptr, 0, nullptr},
      {MsgError, 0, "", nullptr, 0, nullptr},
      {MsgMessageOfKind, MsgError, "Kind in param", "Error", wxICON_ERROR, "Kind in param"},
      {MsgMessageOfKind, MsgAlert, "Alert by kind", "Alert", wxICON_EXCLAMATION, "Alert by kind"},
      {MsgMessageOfKind, MsgAskYesNo, "Not a box kind", nullptr, 0, nullptr},
      {MsgMessageOfKind, 5, "Not a box kind", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.param) + " '" + c.text + "'");
    VoSeenMessageBox seen;
    if (c.caption) {
      wxTEST_DIALOG(library.Send(c.id, VoCommId(), c.param, c.text),
                    VoExpectMessageBox(wxID_OK, &seen));
      EXPECT_EQ(seen.caption, c.caption);
      EXPECT_EQ(seen.message, c.shown);
      EXPECT_TRUE(seen.style & c.icon);
      EXPECT_TRUE(seen.style & wxOK);
    } else {
      VO_EXPECT_NO_DIALOG(library.Send(c.id, VoCommId(), c.param, c.text));
    }
    // Nobody waits for an answer to a message box, so none is sent, whether a box was shown or
    // not.
    EXPECT_EQ(library.Count(MsgReply), 0);
  }

  // A huge text is cut like a label: the box would otherwise lay it out for seconds.
  const std::string huge(1 << 20, 'x');
  VoSeenMessageBox seen;
  wxTEST_DIALOG(library.Send(MsgError, VoCommId(), 0, huge.c_str()), VoExpectMessageBox(wxID_OK, &seen));
  EXPECT_EQ(seen.message, ClipLabelText(VoString(huge.c_str())).GetCString());
  EXPECT_LE(seen.message.size(), size_t(kMaxLabelBytes));
}

TEST_F(Requests, QuestionsReplyToTheTokenInParam) {
  // Closing a yes/no question with Cancel counts as no. The library waits for an answer, so a
  // refusal is sent as a reply with param 0.
  struct Case {
    int id;
    int64_t param;
    int button;
    int64_t accepted;
    intptr_t target;
    long buttons;
  } cases[] = {
      {MsgAskYesNo, 77, wxID_YES, 1, 77, wxYES_NO},
      {MsgAskYesNo, 77, wxID_NO, 0, 77, wxYES_NO},
      {MsgAskYesNo, 77, wxID_CANCEL, 0, 77, wxYES_NO},
      {MsgAskYesNoDefaultNo, 78, wxID_YES, 1, 78, wxYES_NO | wxNO_DEFAULT},
      {MsgAskYesNoDefaultNo, 78, wxID_NO, 0, 78, wxYES_NO | wxNO_DEFAULT},
      {MsgAskOkCancel, 79, wxID_OK, 1, 79, wxOK | wxCANCEL},
      {MsgAskOkCancel, 79, wxID_CANCEL, 0, 79, wxOK | wxCANCEL},
      // All low 32 bits set: the token is -1, widened to pointer size.
      {MsgAskYesNo, 0x7FFFFFFFFLL, wxID_YES, 1, -1, wxYES_NO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " answered " + std::to_string(c.button));
    // Reply() accepts a single reply only, so those of the earlier cases have to go first.
    library.Clear();
    VoSeenMessageBox seen;
    wxTEST_DIALOG(library.Send(c.id, VoCommId(), c.param, "Replace the file?"),
                  VoExpectMessageBox(c.button, &seen));
    EXPECT_EQ(seen.caption, "Question");
    EXPECT_TRUE(seen.style & wxICON_QUESTION);
    // Only the button bits are compared, since the style holds the icon as well.
    EXPECT_EQ(seen.style & (wxYES_NO | wxOK | wxCANCEL | wxNO_DEFAULT), c.buttons);
    const VoFakeCall* reply = Reply();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->target, VoTarget(c.target));
    EXPECT_EQ(reply->param, c.accepted);
    EXPECT_EQ(reply->text, "");
    EXPECT_EQ(reply->value, 0);
  }
}

TEST_F(Requests, TextsAndCaptionsAreTranslated) {
  // The captions go through the same table as the texts: "Information" turns into "Notice". A
  // message sent by number is looked up with the number as key.
  VoLanguage::Instance()->AddStringDB(
      "SaveDone =\n{\n\teng = \"The profile was saved.\"\n}\n"
      "10042 =\n{\n\teng = \"Message number 10042\"\n}\n"
      "Information =\n{\n\teng = Notice\n}\n",
      true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  VoSeenMessageBox byText, byNumber;
  wxTEST_DIALOG(
      {
        library.Send(MsgInfo, 0, 0, "SaveDone");
        library.Send(MsgInfo, 0, 10042, "");
      },
      VoExpectMessageBox(wxID_OK, &byText), VoExpectMessageBox(wxID_OK, &byNumber));
  // The language object is shared by the whole program. It is deleted before the checks, so the
  // other tests see untranslated texts again.
  VoLanguage::DeleteInstance();
  EXPECT_EQ(byText.message, "The profile was saved.");
  EXPECT_EQ(byText.caption, "Notice");
  EXPECT_EQ(byNumber.message, "Message number 10042");
}

TEST_F(Requests, QuestionWithAnEmptyTextIsStillAsked) {
  VoSeenMessageBox seen;
  // An information box with an empty text is left out, but a question has to be shown, since its
  // sender expects a reply.
  wxTEST_DIALOG(library.Send(MsgAskYesNo, VoCommId(), 5, ""), VoExpectMessageBox(wxID_YES, &seen));
  EXPECT_EQ(seen.shown, 1);
  ASSERT_NE(Reply(), nullptr);
  EXPECT_EQ(Reply()->param, 1);
}

namespace {

// Answers the file dialogs of a request the way a user would, after looking at them.
class FileAnswer {
public:
  explicit FileAnswer(std::function<int(wxFileDialog&, wxArrayString&)> answer) {
    // Replaces the function that runs file dialogs for as long as this object lives. The lambda
    // holds this object's address, which is why the destructor has to take it out again.
    SetFileDialogRunner([this, answer](wxFileDialog& dialog, wxArrayString& paths) {
      ++shown;
      return answer(dialog, paths);
    });
  }
  ~FileAnswer() { SetFileDialogRunner(nullptr); }
  int shown = 0;
};

}  // namespace

TEST_F(Requests, SaveAndOpenDialogsReplyWithThePathAndTheFilter) {
  // The fields are separated by tabs: message, default file name, filters and start directory. The
  // filters are pairs of name and patterns, separated by bars.
  const char* request = "Save the profile\tout.icc\tICC profiles|*.icc;*.icm|All files|*\t/tmp";
  wxString message, name;
  int filterShown = -1;
  {
    FileAnswer answer([&](wxFileDialog& dialog, wxArrayString& paths) {
      message = dialog.GetMessage();
      name = dialog.GetFilename();
      filterShown = dialog.GetFilterIndex();
      EXPECT_TRUE(dialog.HasFlag(wxFD_SAVE));
      EXPECT_TRUE(dialog.HasFlag(wxFD_OVERWRITE_PROMPT));
      dialog.SetFilterIndex(1);  // the user picks "All files"
      // The doubled slash checks that the path is tidied before it is sent: the reply has
      // "/tmp/profiles/out.icc".
      paths.push_back("/tmp//profiles/out.icc");
      return wxID_OK;
    });
    library.Send(MsgAskSaveFile, 0, 31, request);
    EXPECT_EQ(answer.shown, 1);
  }
  EXPECT_EQ(VoUtf8(message), "Save the profile");
  EXPECT_EQ(filterShown, 0) << "the filter of the default file's extension";
  const VoFakeCall* reply = Reply();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->target, VoTarget(31));
  EXPECT_EQ(reply->param, 1);
  EXPECT_EQ(reply->text, "/tmp/profiles/out.icc");
  // The value is the index of the filter in use when the dialog closed, here the second one.
  EXPECT_EQ(reply->value, 1);

  library.Clear();
  {
    FileAnswer answer([](wxFileDialog& dialog, wxArrayString&) {
      EXPECT_TRUE(dialog.HasFlag(wxFD_OPEN));
      EXPECT_FALSE(dialog.HasFlag(wxFD_MULTIPLE));
      return wxID_CANCEL;
    });
    // The empty name and the empty filter keep their tabs, so that "/tmp" is still the fourth
    // field.
    library.Send(MsgAskOpenFile, 0, 32, "Open\t\t\t/tmp");
  }
  reply = Reply();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->target, VoTarget(32));
  EXPECT_EQ(reply->param, 0);
  EXPECT_EQ(reply->text, "");
  EXPECT_EQ(reply->value, 0);
}

TEST_F(Requests, SeveralFilesAreJoinedBySemicolons) {
  {
    FileAnswer answer([](wxFileDialog& dialog, wxArrayString& paths) {
      EXPECT_TRUE(dialog.HasFlag(wxFD_OPEN));
      EXPECT_TRUE(dialog.HasFlag(wxFD_MULTIPLE));
      paths.push_back("/images/first.tif");
      paths.push_back("/images/second file.tif");
      return wxID_OK;
    });
    library.Send(MsgAskOpenFiles, 0, 40, "Images\t\tTIFF|*.tif\t/images");
  }
  const VoFakeCall* reply = Reply();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->param, 1);
  // The names are joined as they are. The space in the second one is neither quoted nor escaped.
  EXPECT_EQ(reply->text, "/images/first.tif;/images/second file.tif");
  EXPECT_EQ(reply->value, 0);
}

namespace {

// Finds the radio button of choice k, or null if there is none. k counts choices and not fields,
// so separators are not included.
wxRadioButton* Choice(VowxRadioBoxDialog* dialog, int k) {
  return dynamic_cast<wxRadioButton*>(dialog->FindWindow(VowxRadioBoxDialog::kFirstId + k));
}

}  // namespace

TEST_F(Requests, ChoiceDialogShowsTheFieldsAndRepliesWithThePick) {
  // The first field is the title, the second the label, and the rest are choices. "AddSeparator"
  // draws a line and takes no number: Red is 0 and Green is 1, so the start index 1 selects Green.
  const char* fields = "Pick a colour\tOne of these:\tRed\tAddSeparator\tGreen";
  wxTEST_DIALOG(
      library.Send(MsgAskChoice, VoCommId(), 50, fields, 1),
      VoExpectDialog<VowxRadioBoxDialog>([](VowxRadioBoxDialog* dialog) {
        EXPECT_EQ(VoUtf8(dialog->GetTitle()), "Pick a colour");
        EXPECT_TRUE(dialog->GetIcons().GetIconOfExactSize(16).IsOk()) << "the program's window icon";
        wxWindow* label = dialog->FindWindowByName("staticText", dialog);
        EXPECT_TRUE(label && VoUtf8(label->GetLabel()) == "One of these:");
        EXPECT_NE(dialog->FindWindowByName("staticLine", dialog), nullptr);
        EXPECT_TRUE(Choice(dialog, 0) && VoUtf8(Choice(dialog, 0)->GetLabel()) == "Red");
        EXPECT_TRUE(Choice(dialog, 1) && Choice(dialog, 1)->GetValue());
        EXPECT_EQ(Choice(dialog, 2), nullptr);
        return wxID_OK;
      }));
  const VoFakeCall* reply = Reply();
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->target, VoTarget(50));
  EXPECT_EQ(reply->param, 1);
  EXPECT_EQ(reply->text, "Green");
  EXPECT_EQ(reply->value, 1);
}

TEST_F(Requests, ChoiceDialogStartIndexAndUserPick) {
  // The start index is checked against the number of fields but used as a choice number. Five
  // fields with two choices let 3 pass, though no button has that number, and OK then replies with
  // param 0 and value -1. Numbers outside the fields, such as 7 or -3, fall back to choice 0.
  // "AddBitmap" takes no number either, so Blue in the third case is choice 2.
  struct Case {
    const char* fields;
    int64_t start;
    int click;  // choice the user clicks, -1 none
    int answer;
    int64_t param;
    const char* text;
    int64_t value;
  } cases[] = {
      // 7 is not below the five fields: the first choice starts selected.
      {"C\tL\tRed\tAddSeparator\tGreen", 7, -1, wxID_OK, 1, "Red", 0},
      {"C\tL\tRed\tGreen", -3, -1, wxID_OK, 1, "Red", 0},
      {"C\tL\tRed\tAddBitmap\tGreen\tBlue", 0, 2, wxID_OK, 1, "Blue", 2},
      // The start index is a valid field but names no choice: OK without a pick is no answer.
      {"C\tL\tRed\tAddSeparator\tGreen", 3, -1, wxID_OK, 0, "", -1},
      {"C\tL\tRed\tAddSeparator\tGreen", 3, 1, wxID_OK, 1, "Green", 1},
      {"C\tL\tRed", 0, -1, wxID_CANCEL, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fields) + " start " + std::to_string(c.start));
    library.Clear();
    wxTEST_DIALOG(library.Send(MsgAskChoice, VoCommId(), 51, c.fields, c.start),
                  VoExpectDialog<VowxRadioBoxDialog>([&](VowxRadioBoxDialog* dialog) {
                    if (c.click >= 0) {
                      wxRadioButton* button = Choice(dialog, c.click);
                      EXPECT_NE(button, nullptr);
                      if (button) {
                        button->SetValue(true);
                        // SetValue() on a radio button sends no event, so the click has to be
                        // reported to the dialog by hand.
                        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
                        event.SetEventObject(button);
                        button->GetEventHandler()->ProcessEvent(event);
                      }
                    }
                    return c.answer;
                  }));
    const VoFakeCall* reply = Reply();
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->param, c.param);
    EXPECT_EQ(reply->text, c.text);
    EXPECT_EQ(reply->value, c.value);
  }
}

TEST_F(Requests, AChoiceRequestOfThousandsOfFieldsShowsTheFirstFew) {
  std::string fields = "C\tL";
  for (int i = 0; i < 50000; ++i) fields += "\tchoice " + std::to_string(i);
  wxTEST_DIALOG(library.Send(MsgAskChoice, VoCommId(), 53, fields.c_str(), 0),
                VoExpectDialog<VowxRadioBoxDialog>([](VowxRadioBoxDialog* dialog) {
                  // The limit includes the title and the label, and choices count from 0. A limit
                  // of 10 fields would leave 8 choices, the last of them number 7, which is 10 -
                  // 3.
                  const int last = VowxRadioBoxDialog::kMaxFields - 3;
                  EXPECT_TRUE(Choice(dialog, last) && VoUtf8(Choice(dialog, last)->GetLabel()) ==
                                                          "choice " + std::to_string(last));
                  EXPECT_EQ(Choice(dialog, last + 1), nullptr);
                  return wxID_OK;
                }));
  ASSERT_NE(Reply(), nullptr);
  EXPECT_EQ(Reply()->text, "choice 0");

  // A huge choice is shown cut like a list item, and the reply still carries all of it.
  const std::string huge(1 << 20, 'h');
  wxTEST_DIALOG(library.Send(MsgAskChoice, VoCommId(), 54, ("C\tL\t" + huge).c_str(), 0),
                VoExpectDialog<VowxRadioBoxDialog>([](VowxRadioBoxDialog* dialog) {
                  EXPECT_TRUE(Choice(dialog, 0) && Choice(dialog, 0)->GetLabel().size() <= size_t(kMaxItemBytes));
                  return wxID_OK;
                }));
  // The first reply was not cleared, so Reply() would give null here. The second entry belongs to
  // the huge choice.
  const std::vector<VoFakeCall> replies = library.Calls(MsgReply);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[1].text, huge);
}

TEST_F(Requests, EmptyChoiceRequestShowsAnEmptyDialog) {
  wxString title;
  wxTEST_DIALOG(library.Send(MsgAskChoice, VoCommId(), 52, ""),
                VoExpectDialog<VowxRadioBoxDialog>([&](VowxRadioBoxDialog* dialog) {
                  title = dialog->GetTitle();
                  // Without fields nothing is laid out: the dialog has no sizer and keeps the
                  // title "test box".
                  EXPECT_EQ(dialog->GetSizer(), nullptr);
                  return wxID_CANCEL;
                }));
  EXPECT_EQ(VoUtf8(title), "test box");
  ASSERT_NE(Reply(), nullptr);
  EXPECT_EQ(Reply()->param, 0);
}

TEST_F(Requests, ForwardedRequestRunsOverItsWindowAndLiftsStayOnTop) {
  // The frame is created with the comm id the request below is sent to, and that is how the
  // request finds its window.
  VowxFrame* frame = new VowxFrame(VoTarget(4711), nullptr, wxID_ANY, "Owner", wxDefaultPosition,
                                   wxDefaultSize, wxDEFAULT_FRAME_STYLE | wxSTAY_ON_TOP);
  frame->Show();  // a hidden window is never a dialog's parent
  VoSeenMessageBox seen;
  bool onTopWhileOpen = true;
  // A dialog could end up behind a window that stays on top, so the flag has to be off while the
  // box is open and back on afterwards. The lambda samples it in between.
  wxTEST_DIALOG(library.Send(MsgAskOkCancel, VoTarget(4711), 60, "Overwrite?"),
                VoExpectMessageBox(wxID_OK, &seen,
                                   [&] { onTopWhileOpen = frame->HasFlag(wxSTAY_ON_TOP); }));
  EXPECT_EQ(seen.shown, 1) << "shown once, by the window, not again by the application";
  EXPECT_EQ(seen.parent, frame);
  EXPECT_FALSE(onTopWhileOpen);
  EXPECT_TRUE(frame->HasFlag(wxSTAY_ON_TOP));
  ASSERT_NE(Reply(), nullptr);
  EXPECT_EQ(Reply()->target, VoTarget(60));
  EXPECT_EQ(Reply()->param, 1);

  // A request for another window's comm id is not this window's.
  VO_EXPECT_NO_DIALOG(library.Send(MsgAskOkCancel, VoTarget(4712), 61, "Not mine"));
  frame->Destroy();
  VoPumpEvents();
}

// A box or question of no window's opens centred on the program's main window: the native box,
// even with the window as parent, lands where the window manager puts it (at the screen's edge).
TEST_F(Requests, ARequestOfNoWindowsOpensCentredOnTheMainWindow) {
  // The window's middle is at about (1000, 700), so a box placed at the edge of the screen would
  // miss it by far more than the tolerance below.
  auto* main = new wxFrame(nullptr, wxID_ANY, "Main", wxPoint(700, 500), wxSize(600, 400));
  main->Show();
  // A request without a comm id has no window of its own. The application's top window then serves
  // as the parent.
  wxTheApp->SetTopWindow(main);
  for (const int id : {int(MsgMessageOfKind), int(MsgError), int(MsgAskYesNo)}) {
    SCOPED_TRACE(id);
    VoSeenMessageBox seen;
    // Param means the kind of box for MsgMessageOfKind. For the others 80 is just a number, and
    // for the question it is the reply token.
    wxTEST_DIALOG(library.Send(id, VoCommId(), id == MsgMessageOfKind ? MsgError : 80, "Not saved"),
                  VoExpectMessageBox(id == MsgAskYesNo ? wxID_YES : wxID_OK, &seen));
    EXPECT_EQ(seen.parent, main);
  }
  // Really shown: where it opens.
  wxRect shown;
  // Has to be queued before Send(), which blocks until the box is closed. The call runs inside the
  // box's own event loop, measures the box and closes it.
  wxTheApp->CallAfter([&] {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
        shown = dialog->GetScreenRect();
        dialog->EndModal(wxID_OK);
      }
  });
  library.Send(MsgMessageOfKind, VoCommId(), MsgError, "Support data not saved");
  const wxRect over = main->GetScreenRect();
  // An empty rectangle means that no modal dialog was found, and comparing positions would then
  // say nothing.
  ASSERT_FALSE(shown.IsEmpty());
  // The two middles are compared, not the corners, so the box's size does not matter. 30 pixels
  // leave room for rounding and window decorations.
  EXPECT_LE(std::abs(shown.GetX() + shown.GetWidth() / 2 - (over.GetX() + over.GetWidth() / 2)), 30)
      << "at x " << shown.GetX() << ", the main window at " << over.GetX();
  EXPECT_LE(std::abs(shown.GetY() + shown.GetHeight() / 2 - (over.GetY() + over.GetHeight() / 2)), 30)
      << "at y " << shown.GetY() << ", the main window at " << over.GetY();
  // The application must not go on pointing to a window that is about to be destroyed.
  wxTheApp->SetTopWindow(nullptr);
  main->Destroy();
  VoPumpEvents();
}

// A box whose text holds a long path (which has no spaces to break at) stays within half the
// screen's width, with its icon and margins, and shows the whole text: the name and the reason.
TEST_F(Requests, ABoxWrapsALongPathAndShowsTheWholeText) {
  auto* main = new wxFrame(nullptr, wxID_ANY, "Main", wxPoint(100, 100), wxSize(600, 400));
  main->Show();
  wxTheApp->SetTopWindow(main);
  // 15 + 250 + 4 = 269 characters without a space, so wrapping at spaces alone could not keep the
  // box narrow.
  const std::string path = "/home/user/out/" + std::string(250, 'S') + ".txt";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"path", "Support data not saved to " + path + ": File name too long"},
      {"words", "The preferences could not be saved to \"" + path +
                    "\": No space left on device. They stay in effect until the program ends."},
      {"lines", "First line\n" + std::string(400, 'x') + "\nlast line"},
  };
  const int screen = wxDisplay(0u).GetClientArea().width;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    wxRect shown;
    std::vector<wxString> lines;
    wxString held;
    wxTheApp->CallAfter([&] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxMessageDialogBase*>(window); dialog && dialog->IsModal()) {
          // Everything is copied out before EndModal(), because the dialog and its labels may be
          // gone once Send() returns.
          shown = dialog->GetScreenRect();
          held = dialog->GetMessage();
          for (wxWindow* child : dialog->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child)) lines.push_back(label->GetLabel());
          dialog->EndModal(wxID_OK);
        }
    });
    library.Send(MsgMessageOfKind, VoCommId(), MsgError, c.text.c_str());
    ASSERT_FALSE(shown.IsEmpty());
    // Half the screen for the text plus 150 pixels for the icon and margins: at most 1110 on a
    // screen 1920 wide.
    EXPECT_LE(shown.GetWidth(), screen / 2 + 150) << "the screen is " << screen << " wide";
    // At least three labels are expected, which shows that the text was really broken up and not
    // put into a single line.
    EXPECT_GT(lines.size(), 2u);
    // Shown whole: the lines hold every character but the spaces they broke at.
    auto letters = [](wxString text) {
      text.Replace(" ", "");
      text.Replace("\n", "");
      return text;
    };
    wxString joined;
    for (const wxString& line : lines) joined += line;
    EXPECT_EQ(letters(joined), letters(wxString::FromUTF8(c.text)));
    EXPECT_EQ(held, wxString::FromUTF8(c.text)) << "the box holds the text as sent";
  }
  wxTheApp->SetTopWindow(nullptr);
  main->Destroy();
  VoPumpEvents();
}

TEST_F(Requests, NestedRequestsRestoreTheRequestFlag) {
  bool innerFlag = false, outerAfterInner = false;
  // The expected dialogs are used up in order: the outer question first, then the inner box, which
  // is opened while the outer one is being answered.
  wxTEST_DIALOG(library.Send(MsgAskYesNo, VoCommId(), 70, "Outer?"),
                VoExpectMessageBox(wxID_YES, nullptr,
                                   [&] {
                                     library.Send(MsgInfo, VoCommId(), 0, "Inner");
                                     innerFlag = true;
                                     // The inner Send() has already returned, so its box is
                                     // closed. The outer request is still open, and the flag has
                                     // to say so.
                                     outerAfterInner = VowxApp::IsRequestActive();
                                   }),
                VoExpectMessageBox(wxID_OK));
  EXPECT_TRUE(innerFlag);
  EXPECT_TRUE(outerAfterInner) << "the inner request restores, not clears, the flag";
  EXPECT_FALSE(VowxApp::IsRequestActive());
}
