/*
 * Tests the combo boxes that mark headings among their items, the variant that filters its list
 * while the user types, and a window that stretches a picture. Most tests send made-up key, focus
 * and timer events to the box and compare the visible rows, the remembered entry and the reported
 * choices. Two numberings run through them: the index in the full list and the row in the filtered
 * list. Choices are reported by full index, while GetString and the popup's SelectItem take rows.
 * Typing starts a timer and its tick drops the list down; the tests call the tick by hand instead
 * of waiting.
 */
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <memory>
#include <vector>

#include "VoError.h"
#include "VoGuiTest.h"
#include "VowxComboBox.h"
#include "VowxControlAccess.h"
#include "VowxFilteredComboBox.h"
#include "VowxFilteredComboPopup.h"
#include "VowxScaledImageWindow.h"
#include "VowxUIHelpers.h"

namespace {

// What the last choice event reported, and how many came. The index starts at -2 because -1 is a
// real report: it says that the selection was cleared.
struct Chosen {
  int count = 0;
  int index = -2;
  std::string text;
};

class ComboTest : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "combo", wxDefaultPosition, wxSize(400, 300));
    // A second control in the same window, for the keyboard to move to.
    other = new wxTextCtrl(frame, wxID_ANY, "", wxPoint(0, 200));
    frame->Show();
  }
  void TearDown() override {
    // Destroy puts off the deletion of a top-level window, so events are handled afterwards to let
    // it go before the next test.
    frame->Destroy();
    VoPumpEvents();
  }

  // Makes a filtered box with a fixed id, by which the accessor test finds it again, and records
  // its choice events in chosen. The record is not reset between steps, so later checks compare
  // with an earlier count or expect it unchanged.
  VowxFilteredComboBox* MakeFiltered(std::vector<wxString> items) {
    auto* combo = new VowxFilteredComboBox(frame, 4711, "", wxPoint(0, 0), wxSize(200, -1),
                                           static_cast<int>(items.size()), items.data());
    combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
      ++chosen.count;
      chosen.index = event.GetInt();
      chosen.text = VoUtf8(event.GetString());
    });
    return combo;
  }

  // Hands a key event straight to the window's handlers and returns when they are done. The native
  // text field never sees the key, so no character appears in it from this alone.
  static void Key(wxWindow* window, wxEventType type, int code, int modifiers = wxMOD_NONE) {
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }
  // Typing as the text field reports it: each change is a text event.
  static void Type(VowxFilteredComboBox* combo, const wxString& text) {
    for (wxUniChar c : text) {
      // The key event must come before the text: on the first typed character the box clears the
      // item text it shows, and the append then starts from an empty field. The other way round
      // the new letter would be cleared as well.
      Key(combo, wxEVT_CHAR, static_cast<int>(c.GetValue()));
      combo->GetTextCtrl()->AppendText(wxString(c));
    }
  }
  // The rows as the user sees them. GetString counts visible rows here, so a filter changes the
  // result.
  static std::vector<std::string> Rows(VowxFilteredComboBox* combo) {
    std::vector<std::string> rows;
    for (int i = 0; i < combo->GetVisibleCount(); ++i) rows.push_back(VoUtf8(combo->GetString(i)));
    return rows;
  }

  wxFrame* frame = nullptr;
  wxTextCtrl* other = nullptr;
  Chosen chosen;
};

}  // namespace

TEST_F(ComboTest, ClassesAreRegisteredByName) {
  wxClassInfo* plain = wxClassInfo::FindClass("VowxComboBox");
  wxClassInfo* filtered = wxClassInfo::FindClass("VowxFilteredComboBox");
  ASSERT_TRUE(plain && filtered);
  EXPECT_TRUE(filtered->IsKindOf(plain));
  EXPECT_TRUE(plain->IsKindOf(wxCLASSINFO(wxOwnerDrawnComboBox)));
  // The class is known by name for type checks, but the toolkit cannot make an object from the
  // name alone.
  EXPECT_FALSE(plain->IsDynamic()) << "not creatable by name";
  EXPECT_TRUE(wxClassInfo::FindClass("VowxFilteredComboPopup")->IsKindOf(wxCLASSINFO(wxVListBox)));
}

TEST_F(ComboTest, PlainComboMarksSeparatorsThroughInsertAndDelete) {
  const wxString items[] = {"One", "--[ Group ]--", "Two", "- Sub", "a----b"};
  auto* combo = new VowxComboBox(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 5, items);
  // Marked are the bracketed heading, the item with a leading dash and the one with a run of
  // dashes inside; plain words are not.
  const bool expected[] = {false, true, false, true, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(combo->IsSeparator(i), expected[i]) << i;
  // The two ends differ: an index past the last item answers false, a negative one throws.
  EXPECT_FALSE(combo->IsSeparator(5));
  EXPECT_THROW(combo->IsSeparator(-1), VoError);

  // What remains is One, the group heading, - Sub and a----b, so the marks now sit at 1, 2 and 3.
  combo->Delete(2);  // marks of the later items move down with them
  EXPECT_TRUE(combo->IsSeparator(2));
  EXPECT_TRUE(combo->IsSeparator(3));
  static_cast<wxItemContainer*>(combo)->Delete(0);  // also through the toolkit's interface
  EXPECT_TRUE(combo->IsSeparator(0));
  EXPECT_EQ(combo->GetCount(), 3u);
  // The new heading takes index 0 and pushes the group heading to 1; marks that did not move would
  // be wrong from here on.
  combo->Insert("--[ New ]--", 0);
  EXPECT_TRUE(combo->IsSeparator(0));
  EXPECT_TRUE(combo->IsSeparator(1));
  combo->Clear();
  EXPECT_EQ(combo->GetCount(), 0u);
  EXPECT_FALSE(combo->IsSeparator(0));

  // Italic is dropped and bold added, while the size of the given font is kept.
  wxFont bold = combo->GetSeparatorFont(wxFont(11, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL));
  EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(bold.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_EQ(bold.GetPointSize(), 11);
}

TEST_F(ComboTest, TypingFiltersTheListAndDropsItDownOnTheTimer) {
  auto* combo = MakeFiltered({"--[ Printers ]--", "Lab 50", "Proof", "my LAB", "Labo"});
  EXPECT_EQ(combo->GetVisibleCount(), 5);
  Type(combo, "lab");
  // The match ignores case and may lie anywhere in the item, so "my LAB" stays and "Proof" goes.
  // The heading stays although it does not match.
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ Printers ]--", "Lab 50", "my LAB", "Labo"}));
  EXPECT_EQ(combo->GetCount(), 5u) << "the full count whatever the filter";
  EXPECT_TRUE(combo->GetModel().IsFilterActive());
  EXPECT_TRUE(combo->GetFilterTimer().IsRunning());
  // The pause in milliseconds between the last typed character and the list dropping down.
  EXPECT_EQ(combo->GetFilterTimer().GetInterval(), 750);

  wxTimerEvent tick(combo->GetFilterTimer());
  combo->OnTimer(tick);
  EXPECT_TRUE(combo->IsPopupShown());
  EXPECT_FALSE(combo->GetFilterTimer().IsRunning());
  combo->Dismiss();
  VoPumpEvents();
  EXPECT_FALSE(combo->IsPopupShown());

  Type(combo, "zzz");
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ Printers ]--"})) << "headings always stay";
}

// On a busy machine the library's entries come after the user typed, or its refill empties the
// list while the pause runs: the list drops down once there are rows to show.
TEST_F(ComboTest, EntriesArrivingAfterTheTypingDropTheListDown) {
  auto* combo = MakeFiltered({});
  Type(combo, "I");
  EXPECT_FALSE(combo->GetFilterTimer().IsRunning()) << "nothing to show yet";
  // The filter "I" is still active when the entries arrive: the first matches and starts the
  // pause, "Proof" is counted but gets no row.
  combo->Append("ISO Coated v2");
  combo->Append("Proof");
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"ISO Coated v2"}));
  ASSERT_TRUE(combo->GetFilterTimer().IsRunning());

  // The pause ends while the library has emptied the list for its refill.
  combo->Clear();
  wxTimerEvent tick(combo->GetFilterTimer());
  combo->OnTimer(tick);
  // A tick with no rows to show drops nothing, and the refill must start a new pause.
  EXPECT_FALSE(combo->IsPopupShown());
  VoArray<VoString> entries;
  entries.Add("ISO Coated v2");
  entries.Add("ISO Uncoated");
  combo->ReplaceEntries(entries);
  ASSERT_TRUE(combo->GetFilterTimer().IsRunning());
  combo->OnTimer(tick);
  EXPECT_TRUE(combo->IsPopupShown());
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"ISO Coated v2", "ISO Uncoated"}));
  combo->Dismiss();
  VoPumpEvents();
}

TEST_F(ComboTest, ChoosingAFilteredRowReportsItsFullIndex) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "--[ G ]--", "Gamma", "Beta two"});
  Type(combo, "beta");
  ASSERT_EQ(Rows(combo), (std::vector<std::string>{"Beta", "--[ G ]--", "Beta two"}));
  // Row 2 of the filtered list is "Beta two", whose index in the full list is 4. The choice also
  // ends the filter.
  combo->GetFilteredPopup()->SelectItem(2, true);
  VoPumpEvents();
  EXPECT_EQ(chosen.count, 1);
  EXPECT_EQ(chosen.index, 4) << "index in the full list, not in the filtered one";
  EXPECT_EQ(combo->GetVisibleCount(), 5) << "the full list again";
  EXPECT_FALSE(combo->GetModel().IsFilterActive());
  EXPECT_EQ(combo->GetSelection(), 4);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "Beta two");

  // The full list is back, so row 2 is now the heading and no longer "Beta two".
  combo->GetFilteredPopup()->SelectItem(2, true);  // a heading is never chosen
  VoPumpEvents();
  EXPECT_EQ(chosen.count, 1);
  EXPECT_EQ(combo->GetSelection(), 4);
  combo->SetSelection(2);
  EXPECT_EQ(combo->GetSelection(), 4) << "nor selected through the item container";
}

TEST_F(ComboTest, EscapeAndLeavingTheFieldReturnToTheRememberedItem) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Gamma", "Delta"});
  combo->SetSelection(2);
  Type(combo, "ta");
  // Only "Beta" and "Delta" contain "ta"; the remembered "Gamma" is filtered out and must come
  // back all the same.
  EXPECT_EQ(combo->GetVisibleCount(), 2);
  Key(combo, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(combo->GetVisibleCount(), 4);
  EXPECT_EQ(combo->GetSelection(), 2);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "Gamma");

  Type(combo, "x");
  // This loss of focus names the window that takes the keyboard, so the box can decide at once.
  // The next test covers the case where no window is named.
  wxFocusEvent lost(wxEVT_KILL_FOCUS, combo->GetId());
  lost.SetWindow(other);
  lost.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(lost);
  EXPECT_FALSE(combo->GetModel().IsFilterActive());
  EXPECT_EQ(combo->GetSelection(), 2);

  // With nothing chosen before, Escape falls back to the first item, unless that is a heading.
  auto* headed = MakeFiltered({"--[ H ]--", "One"});
  Key(headed, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(headed->GetSelection(), wxNOT_FOUND) << "a first item that is a heading is not taken";
  auto* plain = MakeFiltered({"One", "Two"});
  Key(plain, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(plain->GetSelection(), 0) << "nothing remembered: the first item";
}

// A loss of the keyboard that names no window (a click elsewhere, under GTK) is decided by where
// the keyboard is once the toolkit has moved it: in another control of the window the typed
// filter goes, also one that lists nothing; still in the box it stays.
TEST_F(ComboTest, LeavingForAnotherControlUnnamedReturnsToTheRememberedItem) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Gamma", "Delta"});
  combo->SelectEntry(2);
  frame->Raise();
  // Activation is granted by the window system and may take time: up to 3000 rounds of 10 ms,
  // about 30 seconds, before the test gives up.
  for (int i = 0; i < 3000 && !frame->IsActive(); ++i) {
    VoPumpEvents();
    wxMilliSleep(10);
  }
  ASSERT_TRUE(frame->IsActive());
  // The box's keyboard is in its field or with the box itself, as the toolkit reports it.
  auto moveKeyboardTo = [&](wxWindow* window) {
    window->SetFocus();
    auto there = [&] {
      wxWindow* focus = wxWindow::FindFocus();
      // When the text field was asked for, the toolkit may report the combo box itself as the
      // focused window; both count as being in the box.
      return focus == window || (window == combo->GetTextCtrl() && focus == combo);
    };
    for (int i = 0; i < 3000 && !there(); ++i) {
      VoPumpEvents();
      wxMilliSleep(10);
    }
    return there();
  };
  auto loseUnnamed = [&] {
    // SetWindow is left out on purpose, so the event does not say where the keyboard went.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, combo->GetTextCtrl()->GetId());
    lost.SetEventObject(combo->GetTextCtrl());
    combo->GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
    // The decision is made once the focus has settled, so pending events must run before the
    // result is checked.
    VoPumpEvents();
  };
  // "zq" matches no entry and "ta" matches two, so the return is tested with an empty and with a
  // filled list.
  for (const char* filter : {"zq", "ta"}) {
    SCOPED_TRACE(filter);
    ASSERT_TRUE(moveKeyboardTo(combo->GetTextCtrl()));
    Type(combo, filter);
    loseUnnamed();
    EXPECT_EQ(VoUtf8(combo->GetValue()), filter) << "the keyboard is still in the box";
    ASSERT_TRUE(moveKeyboardTo(other));
    loseUnnamed();
    EXPECT_EQ(VoUtf8(combo->GetValue()), "Gamma");
    EXPECT_FALSE(combo->GetModel().IsFilterActive());
    EXPECT_EQ(combo->GetChosenEntry(), 2);
  }
  // Going back to the remembered entry is not a choice by the user and sends no event.
  EXPECT_EQ(chosen.count, 0);
}

// The keyboard gone to another window (a dialog, another program) within the pause after typing:
// the pause ends, and no list drops down over that window, not even for the library's refill;
// what was typed stays. Back in the box, a change of the filter drops the list after its pause.
TEST_F(ComboTest, LeavingForAnotherWindowWithinThePauseDropsNoList) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Gamma", "Delta"});
  auto* dialog = new wxDialog(frame, wxID_ANY, "Error");
  // The button belongs to a dialog, so the keyboard leaves for another top-level window and not
  // for a neighbour in the same frame.
  auto* button = new wxButton(dialog, wxID_OK, "OK");
  Type(combo, "ta");
  ASSERT_TRUE(combo->GetFilterTimer().IsRunning());
  wxFocusEvent lost(wxEVT_KILL_FOCUS, combo->GetId());
  lost.SetWindow(button);
  lost.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(lost);
  EXPECT_FALSE(combo->GetFilterTimer().IsRunning());
  wxTimerEvent tick(combo->GetFilterTimer());
  combo->OnTimer(tick);
  EXPECT_FALSE(combo->IsPopupShown()) << "a tick already on its way drops nothing";
  VoArray<VoString> entries;
  for (const char* entry : {"Alpha", "Beta", "Gamma", "Delta", "Theta"}) entries.Add(entry);
  // The refill brings new matches while the keyboard is away. The filter applies to them, but no
  // pause may start.
  combo->ReplaceEntries(entries);
  EXPECT_FALSE(combo->GetFilterTimer().IsRunning()) << "the refill began a pause";
  EXPECT_EQ(VoUtf8(combo->GetValue()), "ta");
  EXPECT_TRUE(combo->GetModel().IsFilterActive());

  // The box has to learn that the keyboard is back before a change of the text may start a pause
  // again.
  wxFocusEvent back(wxEVT_SET_FOCUS, combo->GetId());
  back.SetEventObject(combo);
  combo->GetEventHandler()->ProcessEvent(back);
  // A letter taken back: "t".
  combo->GetTextCtrl()->Remove(1, 2);
  ASSERT_TRUE(combo->GetFilterTimer().IsRunning());
  combo->OnTimer(tick);
  EXPECT_TRUE(combo->IsPopupShown());
  combo->Dismiss();
  dialog->Destroy();
  VoPumpEvents();
  EXPECT_EQ(chosen.count, 0);
}

// A drop-down choice takes the keyboard with a button the toolkit made inside it, as Tab or a
// click gives it: no window is named, before or after. The typed filter goes all the same.
TEST_F(ComboTest, LeavingForADropDownChoiceReturnsToTheRememberedItem) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Gamma", "Delta"});
  combo->SelectEntry(2);
  const wxString modes[] = {"One", "Two"};
  auto* choice = new wxChoice(frame, wxID_ANY, wxPoint(0, 100), wxDefaultSize, 2, modes);
  frame->Raise();
  // Handles events until the condition holds or about 30 seconds have passed, and returns the
  // condition's last state so that the caller can assert it.
  auto waitFor = [](auto condition) {
    for (int i = 0; i < 3000 && !condition(); ++i) {
      VoPumpEvents();
      wxMilliSleep(10);
    }
    return condition();
  };
  ASSERT_TRUE(waitFor([&] { return frame->IsActive(); }));
  for (const char* filter : {"zq", "ta"}) {
    SCOPED_TRACE(filter);
    combo->GetTextCtrl()->SetFocus();
    ASSERT_TRUE(waitFor([&] {
      wxWindow* focus = wxWindow::FindFocus();
      return focus == combo || focus == combo->GetTextCtrl();
    }));
    Type(combo, filter);
    ASSERT_TRUE(FocusFirstTabStop(choice));
    // Here the toolkit moves the focus itself and no event is made up, so the return to "Gamma" is
    // waited for.
    EXPECT_TRUE(waitFor([&] { return VoUtf8(combo->GetValue()) == "Gamma"; })) << VoUtf8(combo->GetValue());
    EXPECT_FALSE(combo->GetModel().IsFilterActive());
    EXPECT_EQ(combo->GetChosenEntry(), 2);
  }
  EXPECT_EQ(chosen.count, 0);
}

TEST_F(ComboTest, ArrowKeysSkipHeadingsAndReport) {
  auto* combo = MakeFiltered({"One", "--[ G ]--", "Two", "Three"});
  Key(combo, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_EQ(combo->GetSelection(), 0) << "without a selection Down takes the first row";
  Key(combo, wxEVT_KEY_DOWN, WXK_DOWN);
  // Index 1 is the heading, so Down goes from 0 to 2.
  EXPECT_EQ(combo->GetSelection(), 2);
  EXPECT_EQ(chosen.index, 2);
  EXPECT_EQ(chosen.text, "Two");
  // The keypad's arrow counts like the normal one: it moves to 3, the last row, and the next Down
  // clears the selection.
  Key(combo, wxEVT_KEY_DOWN, WXK_NUMPAD_DOWN);
  Key(combo, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND) << "Down on the last row clears";
  EXPECT_EQ(chosen.index, -1);

  combo->SetSelection(2);
  Key(combo, wxEVT_KEY_DOWN, WXK_UP);
  EXPECT_EQ(combo->GetSelection(), 0);
  EXPECT_EQ(chosen.text, "One");

  // In a list the user filters the arrows drop it down and mark rows, past the heading, and
  // Return chooses the marked one: one report, naming the entry of the whole list and its text.
  Type(combo, "t");
  ASSERT_EQ(Rows(combo), (std::vector<std::string>{"--[ G ]--", "Two", "Three"}));
  // The earlier arrow presses have reported choices already, so the steps below are measured
  // against this count.
  const int reports = chosen.count;
  Key(combo, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_TRUE(combo->IsPopupShown());
  EXPECT_EQ(combo->GetFilteredPopup()->GetShownRow(), 1) << "the first row that can be chosen";
  Key(combo, wxEVT_KEY_DOWN, WXK_DOWN);
  VoPumpEvents();
  EXPECT_EQ(chosen.count, reports) << "a marked row is no choice";
  EXPECT_EQ(VoUtf8(combo->GetValue()), "t") << "the field keeps the filter";
  Key(combo, wxEVT_KEY_DOWN, WXK_RETURN);
  VoPumpEvents();
  EXPECT_EQ(chosen.count, reports + 1);
  // The marked row is 2 of the filtered list, "Three", which is entry 3 of the full list.
  EXPECT_EQ(chosen.index, 3);
  EXPECT_EQ(chosen.text, "Three");
  EXPECT_FALSE(combo->IsPopupShown());
}

TEST_F(ComboTest, CopyAndCutDoNotStartFilteringOtherKeysDo) {
  auto* combo = MakeFiltered({"Alpha", "Beta"});
  combo->SetSelection(1);
  // 3 and 24 are the control characters for Ctrl+C and Ctrl+X. Copying and cutting need the shown
  // text, so it must not be cleared.
  Key(combo, wxEVT_CHAR, 3, wxMOD_CONTROL);
  Key(combo, wxEVT_CHAR, 24, wxMOD_CONTROL);
  Key(combo, wxEVT_CHAR, WXK_BACK);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "Beta");
  Key(combo, wxEVT_CHAR, 'a');
  // The field is empty and does not hold "a", because the key event only prepares the field and
  // Key puts no character into it.
  EXPECT_EQ(VoUtf8(combo->GetValue()), "") << "the first typed character replaces the shown text";
}

TEST_F(ComboTest, KeysWithCtrlOrAltTypeNoFilterAndPasteDoes) {
  auto* combo = MakeFiltered({"Alpha", "Beta"});
  combo->SelectEntry(1);
  const struct {
    // Copy and select-all, menu keys with Alt, and combinations with digits and both modifiers:
    // none of these begins a filter.
    int code, modifiers;
  } keys[] = {{WXK_CONTROL_A, wxMOD_CONTROL}, {WXK_CONTROL_C, wxMOD_CONTROL}, {'t', wxMOD_ALT},
              {'T', wxMOD_ALT | wxMOD_SHIFT}, {WXK_CONTROL_A, wxMOD_CONTROL | wxMOD_ALT}, {'5', wxMOD_CONTROL}};
  for (const auto& key : keys) {
    Key(combo, wxEVT_CHAR, key.code, key.modifiers);
    EXPECT_EQ(VoUtf8(combo->GetValue()), "Beta") << key.code << " with " << key.modifiers;
    EXPECT_FALSE(combo->GetModel().IsFilterActive()) << key.code << " with " << key.modifiers;
  }
  EXPECT_EQ(combo->GetChosenEntry(), 1);
  // The key only clears the field for the coming paste; no paste event follows in this test, hence
  // the empty text.
  Key(combo, wxEVT_CHAR, WXK_CONTROL_V, wxMOD_CONTROL);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "") << "a paste replaces the shown text";
}

// Return on a dropped-down list that marks no row (the chosen entry filtered out) chooses
// nothing: the typed filter stays, the chosen entry stays remembered and comes back on Escape.
TEST_F(ComboTest, ReturnOnAListWithNoRowMarkedChoosesNothing) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Gamma", "Delta"});
  combo->SelectEntry(2);
  // Only "Delta" contains "lt", so the remembered "Gamma" has no row that the popup could mark.
  Type(combo, "lt");
  ASSERT_EQ(Rows(combo), (std::vector<std::string>{"Delta"}));
  combo->Popup();
  VowxFilteredComboPopup* popup = combo->GetFilteredPopup();
  ASSERT_EQ(popup->GetShownRow(), wxNOT_FOUND);
  // With the list open the keys go to the popup's own window, not to the combo box.
  Key(popup->GetControl(), wxEVT_KEY_DOWN, WXK_RETURN);
  VoPumpEvents();
  EXPECT_EQ(chosen.count, 0);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "lt");
  EXPECT_EQ(combo->GetChosenEntry(), 2);
  Key(popup->GetControl(), wxEVT_KEY_DOWN, WXK_ESCAPE);
  VoPumpEvents();
  EXPECT_EQ(VoUtf8(combo->GetValue()), "Gamma");
  EXPECT_EQ(combo->GetChosenEntry(), 2);
  EXPECT_EQ(chosen.count, 0);
}

TEST_F(ComboTest, PasteReplacesTheFilter) {
  auto* combo = MakeFiltered({"Alpha", "Beta", "Alphabet"});
  Type(combo, "a");
  ASSERT_TRUE(wxTheClipboard->Open());
  // The clipboard takes ownership of the data object, so it is not deleted here.
  wxTheClipboard->SetData(new wxTextDataObject("bet"));
  wxTheClipboard->Close();
  wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, combo->GetId());
  combo->OnTextPaste(paste);
  // The pasted text takes the place of the typed "a" instead of joining it to "abet". "Alphabet"
  // matches because it ends in "bet".
  EXPECT_EQ(std::string(combo->GetModel().GetFilterText().GetCString()), "bet");
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"Beta", "Alphabet"}));
}

TEST_F(ComboTest, CaretKeysMoveTheInsertionPoint) {
  auto* combo = MakeFiltered({"x"});
  // ChangeValue sends no text event, so filling the field starts no filter.
  combo->GetTextCtrl()->ChangeValue("abcdef");
  combo->GetTextCtrl()->SetInsertionPoint(3);
  // The expected positions follow from six characters: End goes to 6, Left to 5, Home to 0.
  Key(combo, wxEVT_KEY_DOWN, WXK_END);
  EXPECT_EQ(combo->GetTextCtrl()->GetInsertionPoint(), 6);
  Key(combo, wxEVT_KEY_DOWN, WXK_LEFT);
  EXPECT_EQ(combo->GetTextCtrl()->GetInsertionPoint(), 5);
  Key(combo, wxEVT_KEY_DOWN, WXK_HOME);
  EXPECT_EQ(combo->GetTextCtrl()->GetInsertionPoint(), 0);
}

TEST_F(ComboTest, ItemContainerKeepsFullAndVisibleListsInStep) {
  auto* combo = MakeFiltered({"A1", "--[ H ]--", "B1", "A2", "B2"});
  combo->SetString(3, "A3");
  EXPECT_EQ(VoUtf8(combo->GetString(3)), "A3");
  EXPECT_FALSE(combo->IsSeparator(0));
  EXPECT_TRUE(combo->IsSeparator(1));

  // Goes through the toolkit's base interface, which must remove the item from both the full and
  // the visible list.
  static_cast<wxItemContainer*>(combo)->Delete(2);
  EXPECT_EQ(combo->GetCount(), 4u);
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"A1", "--[ H ]--", "A3", "B2"}));
  EXPECT_TRUE(combo->IsSeparator(1));

  Type(combo, "b");
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ H ]--", "B2"}));
  // Visible row 1 is "B2", entry 3 of the full list. Taken as a full index, 1 would be the heading
  // and the answer would be wrong.
  EXPECT_FALSE(combo->IsSeparator(1)) << "a visible row is tested through its full index";
  combo->Append("B9");
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ H ]--", "B2", "B9"}));
  // Delete takes a full index even under a filter: entry 0 is the hidden "A1", not the heading in
  // visible row 0.
  combo->Delete(0);  // deleting returns to the whole list
  EXPECT_FALSE(combo->GetModel().IsFilterActive());
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ H ]--", "A3", "B2", "B9"}));

  // Keeping the first items removes the rest at once, headings and all, under the filter too.
  combo->Append("--[ G ]--");
  combo->Append("B10");
  combo->BeginTyping();
  Type(combo, "b");
  ASSERT_EQ(Rows(combo), (std::vector<std::string>{"--[ H ]--", "B2", "B9", "--[ G ]--", "B10"}));
  // The index is again one of the full list: the heading, "A3" and "B2" stay, and "A3" remains
  // hidden by the filter.
  combo->DeleteFrom(3);
  EXPECT_EQ(combo->GetCount(), 3u);
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"--[ H ]--", "B2"}));
  EXPECT_FALSE(combo->IsSeparator(1));
  combo->DeleteFrom(3);
  EXPECT_EQ(combo->GetCount(), 3u) << "past the end nothing goes";

  combo->Clear();
  EXPECT_EQ(combo->GetCount(), 0u);
  EXPECT_EQ(combo->GetVisibleCount(), 0);
  EXPECT_FALSE(combo->IsSeparator(0));
}

TEST(ScaledImageWindow, StretchesThePictureToTheWholeWindow) {
  // Saving and loading PNG need the handler; it is added only if no other test has done so. The
  // toolkit owns it afterwards.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage picture(10, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) picture.SetRGB(x, y, x < 5 ? 200 : 0, 0, x < 5 ? 0 : 200);
  // CreateTempFileName creates a file under the bare name, and the picture is saved beside it with
  // the ending added. That is why two files are removed at the end.
  const wxString file = wxFileName::CreateTempFileName("vo-scaled") + ".png";
  ASSERT_TRUE(picture.SaveFile(file, wxBITMAP_TYPE_PNG));

  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "scaled");
  auto* window = new VowxScaledImageWindow(frame, wxID_ANY, wxSize(100, 40), file);
  ASSERT_TRUE(window->GetImage().IsOk());
  EXPECT_EQ(window->GetSize(), wxSize(100, 40));

  wxBitmap target(100, 40, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    window->DrawScaled(dc, 100, 40);
  }
  const wxImage drawn = target.ConvertToImage();
  // Compares red and blue with a tolerance of 30, which allows for smoothing. The points at x = 45
  // and 55 keep clear of the border at 5 * 10 = 50.
  auto near = [&](int x, int y, int r, int b) {
    return std::abs(drawn.GetRed(x, y) - r) < 30 && std::abs(drawn.GetBlue(x, y) - b) < 30;
  };
  EXPECT_TRUE(near(2, 2, 200, 0));
  EXPECT_TRUE(near(45, 38, 200, 0)) << "the left half fills half the width";
  EXPECT_TRUE(near(55, 1, 0, 200));
  // With the proportions kept, the square picture would be 40 by 40 and leave this corner white,
  // which fails on red.
  EXPECT_TRUE(near(98, 38, 0, 200)) << "no aspect ratio kept: the picture reaches every edge";

  // A file that does not exist must not stop the window from being made; the image is simply not
  // valid.
  auto* missing = new VowxScaledImageWindow(frame, wxID_ANY, wxSize(20, 20), "/nonexistent/none.png");
  EXPECT_FALSE(missing->GetImage().IsOk());
  frame->Destroy();
  VoPumpEvents();
  wxRemoveFile(file);
  wxRemoveFile(file.BeforeLast('.'));
}

TEST_F(ComboTest, SortedFilteredBoxShowsSortedRowsAndReportsFullIndices) {
  const wxString items[] = {"pear", "Apple", "fig"};
  auto* combo = new VowxFilteredComboBox(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 3,
                                         items, wxCB_SORT);
  combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { chosen.index = event.GetInt(); });
  // Sorting changes only the rows shown; the full list keeps the order in which the items were
  // given.
  EXPECT_EQ(Rows(combo), (std::vector<std::string>{"Apple", "fig", "pear"}));
  combo->GetFilteredPopup()->SelectItem(2, true);
  VoPumpEvents();
  EXPECT_EQ(chosen.index, 0) << "pear is the first item of the full list";
  // The selection is the visible row, 2, while the event carried the full index, 0. Code that
  // mixes the two picks the wrong item in a sorted box.
  EXPECT_EQ(combo->GetSelection(), 2);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "pear");
}

TEST_F(ComboTest, TheAccessorSpeaksOfTheWholeListWhileAFilterNarrowsIt) {
  auto* combo = MakeFiltered({"Gray", "ITULab", "sRGB", "ISO Coated", "sRGB v4"});
  Type(combo, "sRGB");
  ASSERT_EQ(Rows(combo), (std::vector<std::string>{"sRGB", "sRGB v4"}));
  // Visible row 1 is "sRGB v4", entry 4 of the whole list.
  combo->SelectVisible(1);
  VowxControlAccess access(frame, 4711);
  EXPECT_EQ(access.GetCount(), 5);
  EXPECT_EQ(access.GetInt(), 4) << "the chosen row's entry in the whole list";
  // Index -1 asks for the text of the current entry.
  EXPECT_EQ(access.GetItemString(-1), "sRGB v4");
  std::vector<std::string> items;
  for (int i = 0; i < access.GetCount(); ++i) items.push_back(access.GetItemString(i).GetCString());
  EXPECT_EQ(items, (std::vector<std::string>{"Gray", "ITULab", "sRGB", "ISO Coated", "sRGB v4"}));
  // The library's choice while the user types is remembered, whether the filter shows it or not;
  // the typed text stays, and the box shows the entry when the typing ends.
  const wxString shown = combo->GetValue();
  access.Select(2);
  EXPECT_EQ(access.GetInt(), 2);
  EXPECT_TRUE(combo->GetModel().IsFilterActive());
  // "ITULab" is hidden by the filter, unlike entry 2 just before. It is remembered all the same,
  // and Escape below brings it into the field.
  access.Select(1);
  EXPECT_EQ(access.GetInt(), 1);
  EXPECT_EQ(combo->GetValue(), shown);
  Key(combo, wxEVT_CHAR, WXK_ESCAPE);
  EXPECT_EQ(VoUtf8(combo->GetValue()), "ITULab");
  EXPECT_EQ(combo->GetVisibleCount(), 5);
}
