/*
 * Drives a custom black point control inside a real window and checks which inks can be edited,
 * which value text it keeps and what it reports to its page. Every test starts from a fresh
 * control with four channels. The mode, the active mask and the chromatic list together decide
 * what is editable, and the tests call SetMode or SetValues after a new mask or list to bring it
 * into the fields. Typing is imitated in two steps: text is written into a field, then a
 * focus-lost or key event goes through that field's handler. What the control sends out is
 * collected in seen.
 */
#include "VoGuiTest.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxCustomBlackPointInput.h"
#include "VowxIntegerRangeValidator.h"
#include "VowxSelectColorButton.h"

#include <vector>

namespace {

// Differs from the input ids, which start at 30000, so a recorded id tells the control's own event
// from a field's.
constexpr int kControlId = 10336;

// Copies of the event's data, because the event is gone once its handler returns. The object
// pointer is compared, not owned.
struct Seen {
  wxEventType type;
  int id;
  wxObject* object;
};

class BlackPoint : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "black point", wxDefaultPosition, wxSize(900, 200));
    panel = new wxPanel(frame);
    control = new VowxCustomBlackPointControl(panel, 4, kControlId, wxDefaultPosition,
                                              wxSize(-1, -1), wxTAB_TRAVERSAL);
    // What the page binds: the control's own focus-lost and key events.
    control->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      // wxWidgets does not propagate focus or key events to parent windows, so a field's event
      // shows up here when it is sent on to the control.
      seen.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
    });
    control->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      seen.push_back({event.GetEventType(), event.GetId(), event.GetEventObject()});
    });
    frame->Show();
    VoPumpEvents();
  }
  // Destroying a top-level window is deferred in wxWidgets. Pumping events lets it finish while
  // the fixture that the bound lambdas point to still exists.
  void TearDown() override {
    frame->Destroy();
    VoPumpEvents();
  }

  // Null for an index outside 0 to 11. Field and Editable dereference the result unchecked, so
  // they need a valid index.
  VowxCustomBlackPointInput* Input(int i) const { return control->GetInput(i); }
  wxTextCtrl* Field(int i) const { return Input(i)->GetField(); }
  // Whether the user can edit the input: its enabled flag, swatch, and field.
  bool Editable(int i) const {
    // One disabled part is enough for false. IsEnabled in wxWidgets also takes the parents into
    // account.
    return Input(i)->IsInputEnabled() && Field(i)->IsEnabled() && Input(i)->GetSwatch()->IsEnabled();
  }

  // Runs the field's handlers synchronously without moving the real focus, so the result does not
  // depend on which window the desktop has activated.
  void LoseFocus(int i) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, Field(i)->GetId());
    event.SetEventObject(Field(i));
    Field(i)->GetEventHandler()->ProcessEvent(event);
  }
  // True when something consumed the key.
  bool Key(int i, int code) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetId(Field(i)->GetId());
    event.SetEventObject(Field(i));
    return Field(i)->GetEventHandler()->ProcessEvent(event);
  }

  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  VowxCustomBlackPointControl* control = nullptr;
  std::vector<Seen> seen;
};

}  // namespace

TEST_F(BlackPoint, BuildsTwelveInputsAndShowsTheChannelCount) {
  EXPECT_EQ(control->GetName(), "panel");
  EXPECT_EQ(control->GetInput(12), nullptr);
  EXPECT_EQ(control->GetInput(-1), nullptr);
  // All twelve inputs exist from the start; the channel count decides which of them are shown.
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(Input(i), nullptr);
    EXPECT_EQ(Input(i)->GetId(), 30000 + i);
    EXPECT_EQ(Field(i)->GetId(), 30000 + i);
    EXPECT_EQ(Field(i)->GetName(), "text");
    EXPECT_EQ(Field(i)->IsShown(), i < 4) << i;
    EXPECT_EQ(Input(i)->IsShown(), i < 4) << i;
    EXPECT_EQ(Input(i)->GetLabelControl(), nullptr);
  }
  VowxSelectColorButton* swatch = Input(0)->GetSwatch();
  EXPECT_EQ(swatch->GetSize(), wxSize(22, 22));
  EXPECT_FALSE(swatch->AcceptsFocus());
  EXPECT_FALSE(swatch->IsToggleOffAllowed());
  EXPECT_EQ(swatch->GetChannelColour(), wxColour(128, 128, 128, 128));
  auto* validator = dynamic_cast<VowxIntegerRangeValidator*>(Field(0)->GetValidator());
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(validator->GetMinimum(), 0);
  EXPECT_EQ(validator->GetMaximum(), 100);
  EXPECT_TRUE(Field(0)->HasFlag(wxTE_PROCESS_ENTER));

  // Six numbers raise the shown count from 4 to 6, so index 5 is the last visible field.
  control->SetValues("80 70 60 100 20 10");
  EXPECT_EQ(VoUtf8(Field(5)->GetValue()), "10");
  EXPECT_TRUE(Field(5)->IsShown());
  EXPECT_FALSE(Field(6)->IsShown());
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "80 70 60 100 20 10");
  // Tabs and repeated blanks separate values like a single blank, and two values bring the shown
  // count down to 2. Passing true to GetValueText appends the mode name.
  control->SetValues("  5\t6  ");
  EXPECT_EQ(std::string(control->GetValueText(true).GetCString()), "5 6 Auto");
  EXPECT_FALSE(Field(2)->IsShown());
}

TEST_F(BlackPoint, ModesDecideWhichInksTheUserEdits) {
  // The control starts in Auto: no field takes keys, and new values or inks keep the mode.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Editable(i)) << i;
  control->SetValues("80 70 60 100");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Editable(i)) << i;
  control->SetMode(2);
  control->SetChannelCount(5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Editable(i)) << i;
  control->SetValues("80 70 60 100");
  control->SetMode(0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Editable(i)) << i;
  EXPECT_EQ(std::string(control->GetValueText(true).GetCString()), "80 70 60 100 Auto");

  // BalanceCMY without a chromatic list locks the first three.
  control->SetMode(1);
  // SetMode takes the position of the choice, while GetMode returns a different numbering: choice
  // 1 gives 2, choice 2 gives 1 and choice 3 gives 5.
  EXPECT_EQ(control->GetMode(), 2);
  EXPECT_FALSE(Editable(0));
  EXPECT_FALSE(Editable(2));
  EXPECT_TRUE(Editable(3));
  EXPECT_EQ(Input(0)->GetSwatch()->GetValue(), 0) << "locked, still active";

  // The list holds zero-based ink indices and replaces the default of the first three, so ink 0
  // becomes editable and ink 1 is locked.
  control->SetCMYChannels("1 2 4");
  control->SetMode(1);
  EXPECT_TRUE(Editable(0));
  EXPECT_FALSE(Editable(1));
  EXPECT_FALSE(Editable(4));
  // An index from the library beyond the inputs locks nothing.
  control->SetCMYChannels("0 -1 12");
  control->SetMode(1);
  EXPECT_FALSE(Editable(0));
  EXPECT_TRUE(Editable(1));
  EXPECT_TRUE(Editable(2));

  control->SetMode(2);
  EXPECT_EQ(control->GetMode(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Editable(i)) << i;
  EXPECT_EQ(std::string(control->GetValueText(true).GetCString()), "80 70 60 100 Lock");
  control->SetMode(3);
  EXPECT_EQ(control->GetMode(), 5);
  EXPECT_FALSE(Editable(3));
  // An unknown choice keeps the mode and locks every field.
  control->SetMode(2);
  control->SetMode(9);
  EXPECT_EQ(control->GetMode(), 1);
  EXPECT_FALSE(Editable(0));
}

TEST_F(BlackPoint, ActiveMaskDisablesInactiveInks) {
  control->SetMode(2);
  // Bit n stands for ink n: clearing 0x4 switches off ink 2.
  control->SetActiveMask(0xFFFF & ~0x4u);
  EXPECT_TRUE(Field(2)->IsEnabled()) << "taken on at the next change";
  control->SetValues("80 70 60 100");
  EXPECT_FALSE(Input(2)->IsInputEnabled());
  EXPECT_FALSE(Field(2)->IsEnabled());
  EXPECT_EQ(Input(2)->GetSwatch()->GetValue(), 1);
  EXPECT_TRUE(Input(3)->IsInputEnabled());
  // The mask wins over the mode: Lock opens the active inks, but ink 2 stays disabled.
  control->SetMode(2);
  EXPECT_FALSE(Editable(2));
  EXPECT_TRUE(Editable(1));
}

TEST_F(BlackPoint, BalancedValueFollowsModeAndEditableInks) {
  control->SetValues("80 70 60 100 20 10");
  // Black keeps its 100, so 300 - 100 - 30 leaves 170 for the first three inks. An even split
  // gives 57, 57 and 56, with the rounding difference in the last one.
  control->SetMode(1);
  // Inks 4 and 5 editable in BalanceCMY: their 30 come off the limit.
  EXPECT_EQ(std::string(control->GetBalancedValue(300).GetCString()), "57 57 56 100 20 10 BalanceCMY");
  // An inactive ink does not count and comes back as 0.
  control->SetActiveMask(0xFFFF & ~0x20u);
  control->SetMode(1);
  EXPECT_EQ(std::string(control->GetBalancedValue(300).GetCString()), "60 60 60 100 20 0 BalanceCMY");
  // In Auto the extra inks are not editable and come back as 0, so 300 - 100 leaves 200, split
  // into 67, 67 and 66.
  control->SetMode(0);
  EXPECT_EQ(std::string(control->GetBalancedValue(300).GetCString()), "67 67 66 100 0 0 Auto");
  // Lock hands the numbers back as entered, although they add up to 340 and ink 5 is still masked
  // out.
  control->SetMode(2);
  EXPECT_EQ(std::string(control->GetBalancedValue(300).GetCString()), "80 70 60 100 20 10 Lock");
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "80 70 60 100 20 10")
      << "balancing leaves the value text";

  control->SetValues("");
  control->SetMode(0);
  EXPECT_EQ(std::string(control->GetBalancedValue(300).GetCString()), " Auto");
}

TEST_F(BlackPoint, InputValueAndChannelUpdateTheValueText) {
  control->SetValues("80 70 60 100");
  control->SetInputValue(3, 90);
  EXPECT_EQ(VoUtf8(Field(3)->GetValue()), "90");
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "80 70 60 90");
  // Indices the page computed beyond the inputs change nothing.
  control->SetInputValue(12, 5);
  control->SetInputValue(-1, 5);
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "80 70 60 90");

  // Red, green and blue, then a tab and the ink's name. The colour becomes opaque, and text that
  // cannot be read this way gives black.
  control->SetChannel(0, "0 160 224\tCyan");
  VowxSelectColorButton* swatch = Input(0)->GetSwatch();
  EXPECT_EQ(swatch->GetChannelColour(), wxColour(0, 160, 224, 255));
  EXPECT_EQ(VoUtf8(swatch->GetToolTipText()), "Cyan - Enabled");
  control->SetChannel(1, "bad");
  EXPECT_EQ(Input(1)->GetSwatch()->GetChannelColour(), wxColour(0, 0, 0, 255));
  // Nothing is expected afterwards: the test passes if indices outside the inputs are tolerated.
  control->SetChannel(12, "1 2 3\tOut");
  control->SetChannel(-1, "1 2 3\tOut");

  control->SetExtraText("kept");
  EXPECT_EQ(std::string(control->GetExtraText().GetCString()), "kept");
}

TEST_F(BlackPoint, ReportsChangedFieldsOnFocusLossAndEnter) {
  control->SetValues("80 70 60 100");
  LoseFocus(1);
  EXPECT_TRUE(seen.empty()) << "nothing changed";

  // ChangeValue sends no text event, so the control finds the edit when the focus leaves, by
  // comparison with its value text.
  Field(1)->ChangeValue("55");
  LoseFocus(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, wxEVT_KILL_FOCUS);
  EXPECT_EQ(seen[0].id, kControlId);
  EXPECT_EQ(seen[0].object, control);
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "80 55 60 100");

  Field(2)->ChangeValue("40");
  EXPECT_TRUE(Key(2, WXK_RETURN));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].type, wxEVT_KEY_DOWN);
  EXPECT_EQ(seen[1].id, kControlId);
  EXPECT_EQ(seen[1].object, control);
  EXPECT_TRUE(Key(2, WXK_NUMPAD_ENTER)) << "consumed even when nothing changed";
  EXPECT_EQ(seen.size(), 2u);
  Field(2)->ChangeValue("41");
  EXPECT_TRUE(Key(2, WXK_NUMPAD_ENTER));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(Key(2, 'A')) << "other keys go on";
  EXPECT_EQ(seen.size(), 3u);

  // The field's validator corrects the number before the control reads it.
  Field(0)->ChangeValue("150");
  LoseFocus(0);
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "100 55 41 100");

  // A field left empty would move black to another ink: the value text stays.
  seen.clear();
  Field(3)->ChangeValue("");
  // Enter is consumed here too, but no event reaches the page.
  EXPECT_TRUE(Key(3, WXK_RETURN));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(std::string(control->GetValueText(false).GetCString()), "100 55 41 100");
}
