/*
 * Tests what the application's frames and dialogs have in common: unique names, stored geometry,
 * closing, help, titles and translation. A test opens windows, sends them toolkit events or
 * library messages, and then reads the window itself or the calls and preferences kept by the fake
 * library. The window's name ties it to its preference, "GUI/" and the name, and moves are written
 * only once RestoreGeometry has run. A window with a library handle asks before it closes, one
 * without closes at once. Deletion waits for idle time, so events are pumped before a test checks
 * that a window is gone.
 */
#include <wx/display.h>
#include <wx/weakref.h>

#include "VoFakeLibrary.h"
#include "VoLanguage.h"
#include "VoGuiTest.h"
#include "VowxUIHelpers.h"
#include "VoMonitorMgr.h"
#include "VowxDialog.h"
#include "VowxFrame.h"
#include "VowxMessageIds.h"
#include "VowxModalDialog.h"

namespace {

// Holds the fake library for the whole test, so it is there while TearDown destroys whatever
// windows a test left open. Windows are made with new and belong to the toolkit.
class Windows : public ::testing::Test {
protected:
  void TearDown() override {
    VoDestroyTopLevelWindows();
  }
  // The default of 0 gives a frame without a library handle, which then closes without asking. The
  // name matters as well, since it selects the preference the geometry is stored in.
  VowxFrame* NewFrame(const char* name, intptr_t commId = 0) {
    return new VowxFrame(VoTarget(commId), nullptr, wxID_ANY, "Frame title", wxPoint(30, 40),
                         wxSize(400, 300), wxDEFAULT_FRAME_STYLE, name);
  }
  // Picks the preference calls with parameter 1, the form that stores a value, and leaves out
  // those with any other parameter.
  std::vector<VoFakeCall> PreferenceWrites() {
    std::vector<VoFakeCall> writes;
    for (const VoFakeCall& call : library.Calls(MsgPreference))
      if (call.param == 1) writes.push_back(call);
    return writes;
  }
  VoFakeLibrary library;
};

}  // namespace

TEST_F(Windows, UniqueNamesReplaceBlanksAndCountUp) {
  NewFrame("Gamut-View");
  NewFrame("Gamut-View-2");
  VowxFrame* third = NewFrame("third");
  // The blank becomes a hyphen before the name is compared, so "Gamut View" meets both frames
  // above. "Gamut-View" and "Gamut-View-2" are taken, which leaves 3. A name nobody holds gets no
  // number, as the next one shows.
  third->MakeUniqueName(VoString("Gamut View"));
  EXPECT_EQ(VoUtf8(third->GetName()), "Gamut-View-3");

  third->MakeUniqueName(VoString("Profile Viewer Window"));
  EXPECT_EQ(VoUtf8(third->GetName()), "Profile-Viewer-Window");
}

TEST_F(Windows, ResizableStylesGetMinimiseAndMaximiseBoxes) {
  // The style given here has neither box. Both must be added because of the resize border, and the
  // second dialog, without that border, must not get them.
  VowxDialog* resizable = new VowxDialog(VoCommId(), nullptr, wxID_ANY, "r", wxDefaultPosition,
                                         wxDefaultSize, wxCAPTION | wxRESIZE_BORDER);
  EXPECT_TRUE(resizable->HasFlag(wxMINIMIZE_BOX));
  EXPECT_TRUE(resizable->HasFlag(wxMAXIMIZE_BOX));
  VowxDialog* fixed = new VowxDialog(VoCommId(), nullptr, wxID_ANY, "f", wxDefaultPosition,
                                     wxDefaultSize, wxCAPTION);
  EXPECT_FALSE(fixed->HasFlag(wxMAXIMIZE_BOX));
}

TEST_F(Windows, SaveGeometryWritesOnePreference) {
  VowxFrame* frame = NewFrame("dialog");
  frame->SetSize(10, 20, 300, 200);
  // Drops anything the frame sent while it was made and moved, so the single write counted below
  // is the one from SaveGeometry.
  library.Clear();
  frame->SaveGeometry();
  const auto writes = PreferenceWrites();
  ASSERT_EQ(writes.size(), 1u);
  // The stored value starts with a blank of its own, hence two blanks after the equals sign here
  // and one in the preference.
  EXPECT_EQ(writes[0].text, "GUI/dialog =  10 20 300 200");
  EXPECT_EQ(writes[0].target, VoTarget(-1));
  EXPECT_EQ(library.preferences["GUI/dialog"], " 10 20 300 200");
}

TEST_F(Windows, RestoreGeometryAppliesClampsOrCentres) {
  VoMonitorMgr* monitors = VoMonitorMgr::Instance();
  ASSERT_EQ(monitors->GetMonitorCount(), 1) << "the test display has one screen";
  const VoRect screen = monitors->GetMonitorRect(0);
  const int w = screen.GetWidth(), h = screen.GetHeight();

  // One stored text and the rectangle it must lead to. Too large a position or size is fitted to
  // the screen: with a width of 1280, x = 980 and 640 wide would end at 1620, so x becomes 640. A
  // text with a missing number, or a width or height of 0 or less, changes nothing.
  struct Case {
    std::string stored;
    wxRect expected;  // empty: keeps its place and size
  } cases[] = {
      {" 100 50 640 480", wxRect(100, 50, 640, 480)},
      // Reaching past the right edge: moved left so it fits.
      {" " + std::to_string(w - 300) + " 50 640 480", wxRect(w - 640, 50, 640, 480)},
      {" 0 0 " + std::to_string(w + 400) + " " + std::to_string(h + 300), wxRect(0, 0, w, h)},
      {" 100 50 0 480", wxRect()},
      {" 100 50 640", wxRect()},
      {" 100 50 -5 480", wxRect()},
      {"garbage", wxRect()},
      // Numbers at the limits of the stored text.
      {" 2147483647 50 640 480", wxRect(w - 640, 50, 640, 480)},
      {" -2147483648 50 640 480", wxRect()},
      {" 100 -2147483648 640 480", wxRect()},
      {" 100 50 -2147483648 480", wxRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    VowxFrame* frame = NewFrame("viewer");
    // A known starting place, so that a refused text can be told from an applied one.
    frame->SetSize(30, 40, 400, 300);
    library.preferences["GUI/viewer"] = c.stored;
    frame->RestoreGeometry(VoString());
    // Holds for refused texts too: a bad preference must not keep the window from storing a good
    // one later.
    EXPECT_TRUE(frame->IsRememberingGeometry());
    const wxRect expected = c.expected.IsEmpty() ? wxRect(30, 40, 400, 300) : c.expected;
    EXPECT_EQ(frame->GetRect(), expected);
    // The frame has to be gone before the next round, or the new one would share its name,
    // "viewer", with it.
    frame->Destroy();
    VoPumpEvents();
  }
}

TEST_F(Windows, RestoreWithoutStoredGeometryCentresAndRemembers) {
  VowxFrame* frame = NewFrame("never-saved");
  frame->RestoreGeometry(VoString("never saved"));
  // The name passed in becomes "never-saved", which the frame itself holds already. Counting
  // itself as a clash would make it "never-saved-2" and look up the wrong preference.
  EXPECT_EQ(VoUtf8(frame->GetName()), "never-saved") << "not colliding with its own name";
  const wxRect area = wxDisplay(0u).GetClientArea();
  const wxRect rect = frame->GetRect();
  EXPECT_NEAR(rect.x + rect.width / 2, area.x + area.width / 2, 2);
  EXPECT_NEAR(rect.y + rect.height / 2, area.y + area.height / 2, 2);
  EXPECT_TRUE(frame->IsRememberingGeometry());
}

TEST_F(Windows, RestoreOfAWindowOffEveryDisplayUsesTheFirstMonitor) {
  VowxFrame* frame = NewFrame("lost");
  // Far outside any screen, so no monitor can be found from the window's place, and the stored
  // rectangle has to be fitted to the first one.
  frame->SetSize(20000, 20000, 400, 300);
  library.preferences["GUI/lost"] = " 100 60 500 400";
  EXPECT_NO_THROW(frame->RestoreGeometry(VoString()));
  EXPECT_EQ(frame->GetRect(), wxRect(100, 60, 500, 400));
}

TEST_F(Windows, MovesAndResizesAreSavedOnlyAfterTheRestore) {
  VowxFrame* frame = NewFrame("tracked");
  // Handled before any restore, so it must write nothing. Otherwise the sizes a window passes
  // through while it is built would replace the stored geometry.
  wxSizeEvent size(wxSize(500, 400), frame->GetId());
  frame->GetEventHandler()->ProcessEvent(size);
  EXPECT_TRUE(PreferenceWrites().empty());

  frame->RestoreGeometry(VoString());
  // Whatever the restore itself wrote must not be counted with the two events below.
  library.Clear();
  frame->GetEventHandler()->ProcessEvent(size);
  wxMoveEvent move(wxPoint(5, 5), frame->GetId());
  frame->GetEventHandler()->ProcessEvent(move);
  const auto writes = PreferenceWrites();
  ASSERT_EQ(writes.size(), 2u) << "one synchronous write per event";
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the numbers open.
  EXPECT_EQ(writes[0].text.rfind("GUI/tracked = ", 0), 0u);
}

TEST_F(Windows, ApplyGeometryMessageMovesOnlyTheNamedWindow) {
  VowxFrame* named = NewFrame("dialog");
  VowxFrame* other = NewFrame("other");
  const wxRect before = other->GetRect();
  // The message has no target, so the name at the start of the text decides which window moves.
  // The tab ends the name, and x, y, width and height follow.
  library.Send(MsgApplyGeometry, VoCommId(), 0, "dialog\t5 6 700 500");
  EXPECT_EQ(named->GetRect(), wxRect(5, 6, 700, 500));
  EXPECT_EQ(other->GetRect(), before);

  library.Send(MsgApplyGeometry, VoCommId(), 0, "dialog 40 41 300 200");
  EXPECT_EQ(named->GetRect(), wxRect(40, 41, 300, 200)) << "a blank also ends the name";
  library.Send(MsgApplyGeometry, VoCommId(), 0, "Dialog\t5 6 700 500");
  EXPECT_EQ(named->GetRect(), wxRect(40, 41, 300, 200)) << "names compare exactly";
}

TEST_F(Windows, SizesBeyondTheDesktopAreCutToIt) {
  wxRect desktop;
  // Starts from an empty rectangle and grows to cover all displays. The first union simply gives
  // the first display.
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) desktop.Union(wxDisplay(i).GetGeometry());
  VowxFrame* named = NewFrame("dialog");
  library.Send(MsgApplyGeometry, VoCommId(), 0, "dialog\t5 6 30000 30000");
  // Only the size is cut, and the position is kept as sent, so the window may reach past the edge.
  // In the second message the height of 300 fits and stays.
  EXPECT_EQ(named->GetRect(), wxRect(5, 6, desktop.width, desktop.height));
  library.Send(MsgApplyGeometry, VoCommId(), 0, "dialog\t7 8 2000000000 300");
  EXPECT_EQ(named->GetRect(), wxRect(7, 8, desktop.width, 300));
}

TEST_F(Windows, TranslateControlGoesThroughTheControlAccessor) {
  // The language object is shared by the whole program. It is made anew here and deleted at the
  // end, so these strings do not reach other tests and theirs do not reach this one.
  VoLanguage::DeleteInstance();
  VoLanguage::Instance()->AddStringDB(
      "Pear =\n{\n\teng = Birne\n}\nSalt =\n{\n\teng = \"Salt & Pepper\"\n}\n", true);
  VowxFrame* frame = NewFrame("translated");
  wxChoice* choice = new wxChoice(frame, 900);
  choice->Append("Apple");
  choice->Append("Pear");
  choice->SetSelection(1);
  wxTextCtrl* text = new wxTextCtrl(frame, 901, "Pear");
  int textEvents = 0;
  text->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent&) { ++textEvents; });
  wxStaticText* label = new wxStaticText(frame, 902, "Salt");

  // For a choice only the selected item, "Pear", is looked up and replaced in the list.
  frame->TranslateControl(900);
  EXPECT_EQ(VoUtf8(choice->GetString(1)), "Birne") << "the selected item";
  EXPECT_EQ(VoUtf8(choice->GetString(0)), "Apple");
  frame->TranslateControl(901);
  EXPECT_EQ(VoUtf8(text->GetValue()), "Birne");
  EXPECT_EQ(textEvents, 1) << "a text field is set as the accessor sets it";
  frame->TranslateControl(902);
  // A single ampersand in a label marks the next character as a shortcut key. Doubling it makes
  // the translated text show as written.
  EXPECT_EQ(VoUtf8(label->GetLabel()), "Salt && Pepper") << "no mnemonic";
  frame->TranslateControl(903);  // no such control
  VoLanguage::DeleteInstance();
}

TEST_F(Windows, CloseBoxAsksTheLibraryWhichThenCloses) {
  wxWeakRef<VowxDialog> dialog = new VowxDialog(VoTarget(4711), nullptr, wxID_ANY, "Ask first");
  dialog->Show();
  // False means that the window refused to close for now. It has sent its request and waits for
  // the answer.
  EXPECT_FALSE(dialog->wxWindow::Close());
  VoPumpEvents();
  auto requests = library.Calls(MsgCloseRequest);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, VoTarget(4711));
  EXPECT_EQ(requests[0].param, 0);
  ASSERT_TRUE(dialog) << "stays open until the library answers";

  // The same id comes back as the answer. With the window's handle as target it now closes for
  // good.
  library.Send(MsgCloseRequest, VoTarget(4711));
  VoPumpEvents();
  EXPECT_FALSE(dialog);

  // The library may also answer with 12; a menu command 1101 asks the same way.
  wxWeakRef<VowxFrame> frame = NewFrame("closing", 4712);
  library.Clear();
  wxCommandEvent command(wxEVT_MENU, MsgCloseRequest);
  frame->GetEventHandler()->ProcessEvent(command);
  EXPECT_EQ(library.Count(MsgCloseRequest), 1);
  library.Send(MsgClose, VoTarget(4712));
  VoPumpEvents();
  EXPECT_FALSE(frame);
}

// The toolkit deletes a closed window later, maybe inside another message's yield: until then
// the window must take no more messages.
TEST_F(Windows, AClosedWindowTakesNoMoreMessages) {
  wxWeakRef<VowxFrame> frame = NewFrame("closed", 4714);
  frame->SetTitle("before");
  library.Send(MsgClose, VoTarget(4714));
  ASSERT_TRUE(frame) << "deleted only at the next idle time";
  // No events have been pumped since the close, so the frame still exists. The title stays because
  // the frame no longer listens, not because it is gone.
  library.Send(MsgSetTitle, VoTarget(4714), 0, "after");
  EXPECT_EQ(VoUtf8(frame->GetTitle()), "before");
  VoPumpEvents();
  EXPECT_FALSE(frame);
}

TEST_F(Windows, WindowWithoutCommIdClosesAtOnceAndSavesItsGeometry) {
  wxWeakRef<VowxFrame> frame = NewFrame("plain");
  frame->RestoreGeometry(VoString());
  // Cleared after the restore, so the one write expected below comes from closing.
  library.Clear();
  frame->wxWindow::Close();
  VoPumpEvents();
  EXPECT_FALSE(frame);
  EXPECT_EQ(library.Count(MsgCloseRequest), 0);
  ASSERT_EQ(PreferenceWrites().size(), 1u);
}

TEST_F(Windows, ModalDialogEndsItsLoopWithTheCloseIdOrItsCode) {
  VowxModalDialog dialog(nullptr, wxID_ANY, "Modal");
  // ShowModal does not return until the dialog ends, so the close is queued beforehand and runs
  // inside the dialog's own loop.
  wxTheApp->CallAfter([&] { dialog.wxWindow::Close(); });
  EXPECT_EQ(dialog.ShowModal(), wxID_CLOSE);

  wxTheApp->CallAfter([&] {
    // A return code set before the close wins over the default wxID_CLOSE.
    dialog.SetReturnCode(wxID_OK);
    dialog.wxWindow::Close();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);

  // With a comm id the library closes it.
  VowxModalDialog asking(VoTarget(4713), nullptr, wxID_ANY, "Modal, asking");
  wxTheApp->CallAfter([&] {
    // Here Close only asks. The dialog must stay modal until the library's message arrives, and
    // the checks have to run inside the loop because ShowModal is still waiting.
    asking.wxWindow::Close();
    EXPECT_EQ(library.Count(MsgCloseRequest), 1);
    EXPECT_TRUE(asking.IsModal());
    library.Send(MsgCloseRequest, VoTarget(4713));
  });
  EXPECT_EQ(asking.ShowModal(), wxID_CLOSE);
}

TEST_F(Windows, F1SendsTheTitleExceptInModalDialogs) {
  VowxFrame* frame = NewFrame("help-frame");
  frame->SetTitle("Profile Viewer");
  wxCommandEvent help(wxEVT_MENU, wxID_HELP);
  frame->GetEventHandler()->ProcessEvent(help);
  auto requests = library.Calls(MsgWindowText);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].text, "Profile Viewer");
  EXPECT_EQ(requests[0].target, VoCommId());

  VowxModalDialog modal(nullptr, wxID_ANY, "Modal help");
  modal.GetEventHandler()->ProcessEvent(help);
  // Still 1, the request from the frame above: the modal dialog added none.
  EXPECT_EQ(library.Count(MsgWindowText), 1);

  // Other menu commands go on to whoever handles them next (here the application).
  int handled = 0;
  auto count = [&](wxCommandEvent&) { ++handled; };
  wxTheApp->Bind(wxEVT_MENU, count, 4242);
  wxCommandEvent other(wxEVT_MENU, 4242);
  frame->GetEventHandler()->ProcessEvent(other);
  // Has to happen inside this test, since the handler refers to a local counter. Unbind finds it
  // by the same function object that was bound, so the lambda needs a name.
  wxTheApp->Unbind(wxEVT_MENU, count, 4242);
  EXPECT_EQ(handled, 1);
}

TEST_F(Windows, TitleFreezeAndThawMessages) {
  VowxFrame* frame = NewFrame("messages", 4720);
  library.Send(MsgSetTitle, VoTarget(4720), 0, "New title");
  EXPECT_EQ(VoUtf8(frame->GetTitle()), "New title");
  // A megabyte of title is cut like a label: the window manager and the toolkit measure it.
  const std::string huge(1 << 20, 't');
  library.Send(MsgSetTitle, VoTarget(4720), 0, huge.c_str());
  EXPECT_EQ(VoUtf8(frame->GetTitle()), ClipLabelText(VoString(huge.c_str())).GetCString());
  EXPECT_EQ(frame->GetTitle().size(), static_cast<size_t>(kMaxLabelBytes));
  library.Send(MsgSetTitle, VoTarget(4720), 0, "New title");

  library.Send(MsgTextCommand, VoTarget(4720), 0, "Freeze");
  // Sent twice on purpose: a toolkit window counts its freezes, so without a guard one Thaw would
  // leave it frozen.
  library.Send(MsgTextCommand, VoTarget(4720), 0, "Freeze");
  EXPECT_TRUE(frame->IsFrozen());
  library.Send(MsgTextCommand, VoTarget(4720), 0, "Thaw");
  EXPECT_FALSE(frame->IsFrozen()) << "the freeze count never goes above 1";
  library.Send(MsgTextCommand, VoTarget(4720), 0, "Thaw");
  // The commands are compared with their capitals, so this one is ignored. The surplus Thaw before
  // it must do nothing either.
  library.Send(MsgTextCommand, VoTarget(4720), 0, "freeze");
  EXPECT_FALSE(frame->IsFrozen());

  library.Send(MsgSetTitle, VoTarget(4721), 0, "Someone else's");
  EXPECT_EQ(VoUtf8(frame->GetTitle()), "New title");
}
