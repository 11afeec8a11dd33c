// The main window's control helpers: enabling rules on the pages' own controls, the ink-limit
// ranges, the printer's preview choice, fitted labels, the illuminant, the configuration name and
// the separation-mode lists.
#include <algorithm>
#include <map>
#include <string>

#include <wx/textdlg.h>
#include <wx/valtext.h>

#include "VoDeviceLinkMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VoPatchHex.h"
#include "VoPrinterMessageIds.h"
#include "VoStringTools.h"
#include "VowxColorPatchesPane.h"
#include "VowxColorSelectControl.h"
#include "VowxFormatXYZValidator.h"
#include "VowxIntegerValidator.h"
#include "VowxRegExValidator.h"
#include "VowxUIHelpers.h"

namespace {

// Puts a page's controls into the state the enabling rules read, so a test can ask
// FilterEnableState straight away. No profile file is opened and no patches are measured for it.
class MainWindowControls : public VoMainWindowTest {
protected:
  // Index -1 empties the list, then the text becomes item 0 and is selected. Whatever was in the
  // list before cannot affect the rule under test.
  void Choose(int id, const char* text) {
    VowxControlAccess choice = Control(id);
    choice.SetItemString(-1, "");
    choice.SetItemString(0, text);
    choice.Select(0);
  }
  // One patch record is enough for the rules that want patches. A failing assertion leaves only
  // this helper, so the calling test runs on and reports its own expectations as well.
  void GivePatches(int id) {
    auto* grid = dynamic_cast<VowxColorPatchesPane*>(window->FindWindow(id));
    ASSERT_NE(grid, nullptr);
    grid->SetPatchData(VoString(PatchRecordHex(10, 20, 30).c_str()), 1);
  }
  // Gives null when the id has no control or one of another class.
  VowxColorSelectControl* Channels(int id) { return dynamic_cast<VowxColorSelectControl*>(window->FindWindow(id)); }
};

// The keys "a|b|c" with some items replaced, as a list shows them.
std::string ItemsWith(const std::string& keys, const std::map<int, std::string>& replaced) {
  std::string items;
  size_t start = 0;
  // The bound is <= so that an empty last key still counts as an item. "a|b|c" with item 1
  // replaced by X: start runs 0, 2, 4, then 6, which is past the size of 5 and ends the loop with
  // "a|X|c".
  for (int i = 0; start <= keys.size(); ++i) {
    // After the last separator find gives npos, and min turns that into the end of the string.
    const size_t end = std::min(keys.find('|', start), keys.size());
    const auto found = replaced.find(i);
    items += (i ? "|" : "") + (found != replaced.end() ? found->second : keys.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

} // namespace

// FilterEnableState gets the state somebody asks for and returns the one the current page allows.
// The steps change one condition at a time, so each answer can be put down to the last change.
TEST_F(MainWindowControls, DeviceLinkPagesWantTwoRealProfilesAndAnActiveInk) {
  Open();
  window->ShowPage(1, 0);
  EXPECT_FALSE(window->FilterEnableState(10233, true)) << "nothing chosen yet";
  Choose(10238, "sRGB.icc");
  // The placeholder is a selected item like a real profile, so the rule has to look at the text
  // and not just at the selection index.
  Choose(10241, "--[ Choose a destination profile ]--");
  EXPECT_FALSE(window->FilterEnableState(10233, true)) << "a placeholder is no selection";
  EXPECT_FALSE(window->FilterEnableState(10245, true));
  Choose(10241, "ISOcoated_v2.icc");
  EXPECT_TRUE(window->FilterEnableState(10233, true));
  EXPECT_TRUE(window->FilterEnableState(10232, true));
  EXPECT_TRUE(window->FilterEnableState(10245, true));
  EXPECT_FALSE(window->FilterEnableState(10233, false)) << "a request to disable stands";

  ASSERT_NE(Channels(10320), nullptr);
  // Both profiles are still chosen here, which leaves the missing ink as the only reason for the
  // refusal.
  Channels(10320)->ShowChannels("");
  EXPECT_FALSE(window->FilterEnableState(10233, true)) << "no ink channel active";
  // Nothing but the page changes: the same control id with the same empty channel display is
  // allowed again, so the rule depends on the page shown.
  window->ShowPage(4, 0);
  EXPECT_TRUE(window->FilterEnableState(10233, true)) << "the edit-link pages have no such rule";
}

TEST_F(MainWindowControls, PrinterAndLinearisationPagesWantPatches) {
  Open();
  window->ShowPage(7, 0);
  EXPECT_FALSE(window->FilterEnableState(10233, true));
  EXPECT_FALSE(window->FilterEnableState(10447, true));
  GivePatches(10458);
  EXPECT_TRUE(window->FilterEnableState(10233, true));
  EXPECT_TRUE(window->FilterEnableState(10447, true));
  // The patches given above stay in place while the channels are taken away.
  Channels(10530)->ShowChannels("");
  EXPECT_FALSE(window->FilterEnableState(10468, true));

  window->ShowPage(16, 0);
  EXPECT_FALSE(window->FilterEnableState(10365, true));
  GivePatches(10376);
  EXPECT_TRUE(window->FilterEnableState(10365, true));

  // This page waits for a profile in its choice, not for patches.
  window->ShowPage(12, 0);
  EXPECT_FALSE(window->FilterEnableState(10608, true));
  Choose(10605, "Printer.icc");
  EXPECT_TRUE(window->FilterEnableState(10608, true));
}

TEST_F(MainWindowControls, ASliderCheckNamesADisabledSlider) {
  Open();
  Control(10534).Enable(true);
  EXPECT_TRUE(CheckSliderEnabled(window, 10534, "Max-Ink"));
  Control(10534).Enable(false);
  EXPECT_FALSE(CheckSliderEnabled(window, 10534, "Max-Ink"));
  // No control has this id, and the name is null as well; the check still has to answer false.
  EXPECT_FALSE(CheckSliderEnabled(window, 4711, nullptr)) << "a missing slider is no enabled one";
}

TEST_F(MainWindowControls, InkLimitTextsTakeTheWholeNumbersToFourHundred) {
  // Up to three digits with a leading 0 to 3 cover 0 to 399, and 400 needs an alternative of its
  // own. 401 fails because 4 is no allowed hundreds digit, 1000 because it has four digits.
  EXPECT_EQ(VoUtf8(GetInkLimitExpression()), "^([0-3]?[0-9]?[0-9]|400)$");
  Open();
  // Maximum and value both start above 400, so the call has to bring both down. The 120 of the
  // other slider lies inside the range and must come through unchanged.
  Control(10534).SetMax(500);
  Control(10534).SetInt(450);
  Control(10537).SetInt(120);
  SetPrinterInkLimitRange(window, 1);
  EXPECT_EQ(Control(10534).GetMax(), 400);
  EXPECT_EQ(Control(10534).GetInt(), 400) << "clamped";
  EXPECT_EQ(std::string(Control(10535).GetString().GetCString()), "400");
  EXPECT_EQ(std::string(Control(10538).GetString().GetCString()), "120");

  for (int id : {10535, 10538}) {
    auto* validator = dynamic_cast<VowxRegExValidator*>(window->FindWindow(id)->GetValidator());
    ASSERT_NE(validator, nullptr) << id;
    for (const char* good : {"0", "99", "399", "400"}) EXPECT_TRUE(validator->IsValueOk(good)) << good;
    for (const char* bad : {"401", "1000", "-1", "4000"}) EXPECT_FALSE(validator->IsValueOk(bad)) << bad;
  }
  // With a count of 0 the text field gets an empty expression, while the slider's maximum is still
  // set to 400.
  SetDLInkLimitRange(window, 0);
  auto* open = dynamic_cast<VowxRegExValidator*>(window->FindWindow(10328)->GetValidator());
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->GetExpression().empty()) << "no range without channels";
  EXPECT_EQ(Control(10327).GetMax(), 400);
}

TEST_F(MainWindowControls, ThePrinterPreviewShowsTheChosenView) {
  Open();
  auto* views = dynamic_cast<wxBookCtrlBase*>(window->FindWindow(10547));
  ASSERT_NE(views, nullptr);
  // Asking for the second view and then the first makes sure that at least one call has to switch,
  // whichever view was showing at the start.
  window->ShowPrinterView(10546);
  EXPECT_EQ(views->GetSelection(), 1);
  EXPECT_TRUE(Control(10546).GetBool());
  window->ShowPrinterView(10545);
  EXPECT_EQ(views->GetSelection(), 0);
  EXPECT_TRUE(Control(10545).GetBool());
}

TEST_F(MainWindowControls, AFittedLabelEndsOneStepShorterThanWhatFitsWithTheWholeTextAsTip) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "labels");
  auto* label = new wxStaticText(frame, 4711, "", wxDefaultPosition, wxSize(100, -1), wxST_NO_AUTORESIZE);
  const VoString text("A rather long profile name that does not fit");
  // The text must be at least twice as wide as the label, so that it needs shortening whatever
  // font the system uses.
  ASSERT_GE(label->GetTextExtent(ToWxString(text)).x, 200);
  SetStaticTextFitted(frame, 4711, text, true);
  const VoString shown = FromWxString(label->GetLabel());
  EXPECT_TRUE(VoUtf8(label->GetLabel()).ends_with("...")) << VoUtf8(label->GetLabel());
  EXPECT_LT(label->GetTextExtent(label->GetLabel()).x, 100);
  // Shortens the same text to one character more than the label shows. That this still fits proves
  // the fitting stops one step before the limit.
  const VoString longer = AbbreviateText(text, shown.GetLength() + 1);
  EXPECT_LT(label->GetTextExtent(ToWxString(longer)).x, 100) << "one step longer would fit too";
  EXPECT_EQ(VoUtf8(label->GetToolTipText()), text.GetCString());

  // An empty text has to take the old tip away, or the label would go on explaining a name it no
  // longer shows.
  SetStaticTextFitted(frame, 4711, "", true);
  EXPECT_EQ(label->GetToolTip(), nullptr);
  SetStaticTextFitted(frame, 4712, "no such label", true);
  frame->Destroy();
}

TEST_F(MainWindowControls, TheIlluminantSendsItsKindAndSetsUpItsValueField) {
  Open();
  window->ShowPage(6, 0);
  VowxControlAccess choice = Control(10508);
  const char* kinds[] = {"Default (D50)", "D65", "A", "UniformSpectrum", "-----------------", "Kelvin", "XYZ", "Emission"};
  for (int i = 0; i < 8; ++i) choice.SetItemString(i, kinds[i]);
  enum Validator { Unchanged, Integer, XYZ, Plain };
  // The field holds its text before the call. At index 5 "  5000 " is trimmed and sent as "5000
  // Kelvin"; at index 6 "CCT 5000" is dropped and only " XYZ" goes out; at index 7 the text is
  // kept in front of "Emission". Index 4 is the separator line and sends an empty text.
  struct Case {
    int index;
    const char* field;
    const char* sent;
    bool enabled;
    Validator validator;
  } cases[] = {
      {1, "6500", "D65", false, Unchanged},
      {3, "", "Uniform", false, Unchanged},
      {5, "  5000 ", "5000 Kelvin", true, Integer},
      {6, "CCT 5000", " XYZ", true, XYZ},
      {7, "CCT 5000", "CCT 5000 Emission", true, Plain},
      {4, "", "", true, Unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    wxWindow* field = window->FindWindow(10509);
    // Each case starts from a plain text validator. Otherwise the one set by the case before would
    // still be there and "Unchanged" could not be told from "set again".
    field->SetValidator(wxTextValidator());
    choice.Select(c.index);
    Control(10509).ChangeString(c.field);
    // Drops what selecting and filling sent, so that the single message counted below comes from
    // SetIlluminantText.
    library.Clear();
    window->SetIlluminantText(10508, 10509);
    const auto sent = library.Calls(MsgIlluminant);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, c.sent);
    EXPECT_EQ(sent[0].target, VoHandleOf(MsgPrinterTask));
    EXPECT_EQ(field->IsEnabled(), c.enabled);
    // Copies of the pattern validators keep their expression.
    wxValidator* validator = field->GetValidator();
    auto* pattern = dynamic_cast<VowxRegExValidator*>(validator);
    switch (c.validator) {
    case Unchanged: EXPECT_NE(dynamic_cast<wxTextValidator*>(validator), nullptr); break;
    case Integer:
      ASSERT_NE(pattern, nullptr);
      EXPECT_EQ(pattern->GetExpression(), VowxIntegerValidator(false).GetExpression());
      break;
    case XYZ:
      ASSERT_NE(pattern, nullptr);
      EXPECT_EQ(pattern->GetExpression(), VowxFormatXYZValidator().GetExpression());
      break;
    case Plain: EXPECT_TRUE(!validator || !pattern) << "no check"; break;
    }
  }
}

TEST_F(MainWindowControls, AConfigurationNameIsOfferedCleanAndRefusesFileNameCharacters) {
  Open();
  // The dialog exists only while AskConfigurationName runs, so the handler copies what it sees
  // into these variables and the checks follow after the call.
  std::string offered;
  bool refusesSlash = false, takesLetters = false;
  size_t longest = 0;
  VoString chosen;
  wxTEST_DIALOG(chosen = AskConfigurationName(window, "Coated (edited) (edited) (imported)"),
                VoExpectDialog<wxTextEntryDialog>([&](wxTextEntryDialog* dialog) {
                  offered = VoUtf8(dialog->GetValue());
                  wxTextCtrl* text = nullptr;
                  for (wxWindow* child : dialog->GetChildren())
                    if (!text) text = dynamic_cast<wxTextCtrl*>(child);
                  if (!text) return wxID_CANCEL;
                  auto* validator = dynamic_cast<wxTextValidator*>(text->GetValidator());
                  if (validator) {
                    // IsValid returns an error text, which is empty when the value is acceptable.
                    refusesSlash = !validator->IsValid("a/b").empty() && !validator->IsValid("a:b").empty() &&
                                   !validator->IsValid("a*?|\\<>\"").empty();
                    takesLetters = validator->IsValid("Coated 2").empty();
                  }
                  // ChangeValue fills the field with 60 characters, then one more is appended as
                  // input. A length that stays at 60 shows the limit.
                  text->ChangeValue(wxString('x', 60));
                  text->AppendText("y");
                  longest = text->GetValue().length();
                  // What the user typed, as OK hands it over.
                  dialog->SetValue("Coated 2");
                  return wxID_OK;
                }));
  EXPECT_EQ(offered, "Coated (edited)");
  EXPECT_TRUE(refusesSlash);
  EXPECT_TRUE(takesLetters);
  EXPECT_EQ(longest, 60u);
  EXPECT_EQ(std::string(chosen.GetCString()), "Coated 2");

  // Cancel gives an empty name, which is how a caller tells it from a chosen one.
  wxTEST_DIALOG(chosen = AskConfigurationName(window, "Any"),
                VoExpectDialog<wxTextEntryDialog>([](wxTextEntryDialog*) { return wxID_CANCEL; }));
  EXPECT_TRUE(chosen.IsEmpty());

  // The longest name the printer's lists offer is shown whole.
  int fieldWidth = 0, textWidth = 0;
  wxTEST_DIALOG(AskConfigurationName(window, "Default | Use settings from reference profile"),
                VoExpectDialog<wxTextEntryDialog>([&](wxTextEntryDialog* dialog) {
                  for (wxWindow* child : dialog->GetChildren()) {
                    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
                      fieldWidth = text->GetSize().x;
                      // With the toolkit's frame and padding around the text.
                      textWidth = text->GetSizeFromTextSize(text->GetTextExtent(text->GetValue())).x;
                      EXPECT_LE(text->GetRect().GetRight(), dialog->GetClientSize().x) << "inside the dialog";
                    }
                  }
                  return wxID_CANCEL;
                }));
  // Without this check a dialog with no text field would pass, since both widths would still be 0.
  EXPECT_GT(textWidth, 0);
  EXPECT_GE(fieldWidth, textWidth);
}

TEST_F(MainWindowControls, SeparationModeListsKeepTheLibrarysTextsAndFollowTheItemProtocol) {
  const struct {
    const char* name;
    int context, firstPage, page, message, list;
    const char* keys;
  } lists[] = {
      {"multicolour modes", MsgDeviceLinkTask, 1, 2, MsgMultiColorMode, 10302,
       "Strong|Smooth|SparseInks|OnlyCMYK|Preserve|StrongPlus|SmoothPlus"},
      {"separation modes", MsgPrinterTask, 6, 7, MsgSeparationMode, 10515,
       "Strong|Smooth|SparseInks|OnlyCMYK|StrongPlus|SmoothPlus"},
  };
  // The steps build on each other in one window. A param of 0 or more sets that item's text and -1
  // empties the list. After step two the list starts "Library Strong|Smooth|Library Sparse"; after
  // step three item 0 is back to "Strong", but item 2 keeps the library's text.
  const struct {
    int64_t param;
    const char* text;
    std::map<int, std::string> libraryItems;  // the rest show their keys (no translations here)
  } steps[] = {
      // The layout's three items with the library's third, then the missing ones.
      {2, "Library Sparse", {{2, "Library Sparse"}}},
      {0, "Library Strong", {{0, "Library Strong"}, {2, "Library Sparse"}}},
      // Emptied and filled again: a key without a translation gives the text its item had when
      // the key was first looked up.
      {-1, "", {{2, "Library Sparse"}}},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    OpenTaskPage<VoLinkAndPrinterWindow>(l.firstPage, l.page);
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(step.param) + " " + step.text);
      library.Send(l.message, VoHandleOf(l.context), step.param, step.text);
      EXPECT_EQ(Items(l.list), ItemsWith(l.keys, step.libraryItems));
    }
    // Filling the list must not look like a choice by the user, so nothing may go back to the
    // task.
    EXPECT_TRUE(SentTo(VoHandleOf(l.context)).empty());
    // The next list needs a window of its own, with items no earlier step has touched.
    VoDestroyTopLevelWindows();
  }
}
