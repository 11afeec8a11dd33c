// What the pages' value controls send for the events the toolkit raises while a user drags a
// slider, types into or steps a spin control, leaves a number field with Tab or points at a patch:
// each value once, to the task's context, and the page showing what holds afterwards.
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <sstream>
#include <string>
#include <vector>

#include "VoMainWindowFixture.h"
#include "VoPrinterMessageIds.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxRegExValidator.h"

namespace {

class MainWindowValueEvents : public VoMainWindowTest {
protected:
  void SetUp() override {
    VoMainWindowTest::SetUp();
    VowxRegExValidator::SetBellFunction([] {});
  }
  void TearDown() override {
    VowxRegExValidator::SetBellFunction(nullptr);
    VoMainWindowTest::TearDown();
  }

  template <class Control>
  Control* Find(int id) {
    auto* control = dynamic_cast<Control*>(window->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  static void Raise(wxWindow* control, wxEvent& event) {
    event.SetEventObject(control);
    control->HandleWindowEvent(event);
  }
  // One step of a drag as GTK reports it: the thumb's track event, then the slider's own.
  void DragTo(int id, int value) {
    wxSlider* slider = Find<wxSlider>(id);
    slider->SetValue(value);
    wxScrollEvent track(wxEVT_SCROLL_THUMBTRACK, id, value, wxHORIZONTAL);
    Raise(slider, track);
    wxCommandEvent changed(wxEVT_SLIDER, id);
    changed.SetInt(value);
    Raise(slider, changed);
    VoPumpEvents();
  }
  // Letting the thumb go: the release, the change and the slider's event once more.
  void Release(int id) {
    wxSlider* slider = Find<wxSlider>(id);
    for (wxEventType type : {wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
      wxScrollEvent scroll(type, id, slider->GetValue(), wxHORIZONTAL);
      Raise(slider, scroll);
    }
    wxCommandEvent changed(wxEVT_SLIDER, id);
    changed.SetInt(slider->GetValue());
    Raise(slider, changed);
    VoPumpEvents();
  }
  // A spin control's field changing to `text` (its value then `value`).
  void SpinText(int id, const char* text, int value) {
    wxSpinCtrl* spin = Find<wxSpinCtrl>(id);
    spin->SetValue(value);
    wxCommandEvent changed(wxEVT_TEXT, id);
    changed.SetString(text);
    changed.SetInt(value);
    Raise(spin, changed);
  }
  // An arrow step: GTK writes the new value into the field, then tells the value.
  void SpinStep(int id, int value) {
    SpinText(id, std::to_string(value).c_str(), value);
    wxSpinEvent stepped(wxEVT_SPINCTRL, id);
    stepped.SetPosition(value);
    Raise(Find<wxSpinCtrl>(id), stepped);
    VoPumpEvents();
  }
  void Focus(int id, wxEventType type) {
    wxFocusEvent focus(type, id);
    Raise(Find<wxTextCtrl>(id), focus);
  }
  // Texts as the field takes them from the keyboard: each goes through the field's validator.
  void TypeInto(int id, std::initializer_list<const char*> texts) {
    for (const char* text : texts) Find<wxTextCtrl>(id)->SetValue(text);
  }
};

}  // namespace

TEST_F(MainWindowValueEvents, ADraggedSliderSendsEachValueOnce) {
  struct Row {
    const char* name;
    int firstPage, page, contextId, slider;
  };
  const Row rows[] = {
      {"printer rendering strength", 6, 7, MsgPrinterTask, 10498},
      {"link black start", 1, 2, MsgDeviceLinkTask, 10309},
      {"ink-saving tolerance", 11, 12, MsgInkSavingTask, 10592},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenTaskPage<VoRecordingMainWindow>(row.firstPage, row.page);
    for (int value : {2, 4, 6}) DragTo(row.slider, value);
    Release(row.slider);
    const std::vector<std::string> sent = SentTo(VoHandleOf(row.contextId));
    ASSERT_EQ(sent.size(), 3u) << ::testing::PrintToString(sent);
    EXPECT_NE(sent[0], sent[1]);
    EXPECT_NE(sent[1], sent[2]);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowValueEvents, ASpinControlSendsWhatIsTypedAndEveryArrowStepOnce) {
  OpenTaskPage<VoLinkAndPrinterWindow>(6, 7);
  const VoCommId printer = VoHandleOf(MsgPrinterTask);
  Control(10510).SetInt(1);
  Control(10511).SetInt(3);
  // Typing 17 over the shown 3: GTK deletes it (the empty field reads as the minimum, 1), then
  // inserts each digit.
  SpinText(10511, "", 1);
  SpinText(10511, "1", 1);
  SpinText(10511, "17", 17);
  VoPumpEvents();
  SpinStep(10511, 18);
  SpinStep(10511, 17);
  // The library sets 18; the arrow down to the 17 sent before goes out again.
  library.Send(MsgFirstPrintedTone, printer, 18, "", 1);
  VoPumpEvents();
  SpinStep(10511, 17);
  EXPECT_EQ(SentTo(printer),
            (std::vector<std::string>{"4156 1 1 ", "4156 17 1 ", "4156 18 1 ", "4156 17 1 ", "4156 17 1 "}));
  EXPECT_EQ(Control(10511).GetInt(), 17);
}

TEST_F(MainWindowValueEvents, ADecimalCommaGoesOutAsAPointOncePerNumber) {
  OpenTaskPage<VoRecordingMainWindow>(11, 12);
  const VoCommId inkSaving = VoHandleOf(MsgInkSavingTask);
  Control(10595).ChangeString("1.0");
  Focus(10595, wxEVT_SET_FOCUS);
  TypeInto(10595, {"", "3", "3,", "3,5"});
  EXPECT_EQ(Control(10592).GetInt(), 7);
  EXPECT_EQ(SentTo(inkSaving), (std::vector<std::string>{"4283 0 0 3", "4283 0 0 3.5"}));

  // The same number with the other mark is nothing new; back to 3 is.
  library.Clear();
  TypeInto(10595, {"3.5", "3."});
  Focus(10595, wxEVT_KILL_FOCUS);
  EXPECT_EQ(Text(10595), "3.");
  EXPECT_EQ(SentTo(inkSaving), (std::vector<std::string>{"4283 0 0 3"}));
}

TEST(NumberText, IsWrittenWithAPoint) {
  const char* const cases[][2] = {
      {"3", "3"},         {"3,", "3"},     {"3,5", "3.5"},         {"3.5", "3.5"},
      {",5", ".5"},       {"-0,25", "-0.25"}, {"48,5  74 -3,", "48.5  74 -3"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VowxRegExValidator::GetNumberText(c[0]), c[1]) << c[0];
}

TEST_F(MainWindowValueEvents, ANumberFieldLeftWithoutANumberGoesBackToItsLastOneAndSendsItOnce) {
  // Ink saving's tolerance: 0 to 5 with one decimal; its slider counts half steps.
  OpenTaskPage<VoRecordingMainWindow>(11, 12);
  const VoCommId inkSaving = VoHandleOf(MsgInkSavingTask);
  Control(10595).ChangeString("2.0");
  Control(10592).SetInt(4);
  Focus(10595, wxEVT_SET_FOCUS);
  TypeInto(10595, {"", "9"});
  EXPECT_TRUE(SentTo(inkSaving).empty()) << "neither the emptied field nor the refused 9 is a value";
  Focus(10595, wxEVT_KILL_FOCUS);
  EXPECT_EQ(Text(10595), "2.0");
  EXPECT_EQ(Control(10592).GetInt(), 4);
  EXPECT_EQ(SentTo(inkSaving), (std::vector<std::string>{"4283 0 0 2.0"}));
  VoDestroyTopLevelWindows();

  // Gray balance: -10 to 10; letters are refused while typing, a number typed goes out once.
  OpenTaskPage<VoRecordingMainWindow>(6, 7);
  const VoCommId printer = VoHandleOf(MsgPrinterTask);
  Control(10504).ChangeString("3");
  Control(10501).SetInt(3);
  Focus(10504, wxEVT_SET_FOCUS);
  TypeInto(10504, {"", "a", "b", "c"});
  EXPECT_EQ(Text(10504), "");
  Focus(10504, wxEVT_KILL_FOCUS);
  EXPECT_EQ(Text(10504), "3");
  EXPECT_EQ(Control(10501).GetInt(), 3);
  EXPECT_EQ(SentTo(printer), (std::vector<std::string>{"4158 3 0 "}));
  library.Clear();
  Focus(10504, wxEVT_SET_FOCUS);
  TypeInto(10504, {"", "-", "-7"});
  Focus(10504, wxEVT_KILL_FOCUS);
  EXPECT_EQ(Text(10504), "-7");
  EXPECT_EQ(Control(10501).GetInt(), -7);
  EXPECT_EQ(SentTo(printer), (std::vector<std::string>{"4158 -7 0 "}));
}

TEST_F(MainWindowValueEvents, AFieldBesideASliderSendsOnlyWhatTheSliderTakes) {
  struct Row {
    const char* name;
    int firstPage, page, contextId, slider, field;
  };
  const Row rows[] = {
      {"linearisation lights", 15, 16, MsgLinearisationTask, 10384, 10385},
      {"edit-link range", 4, 4, MsgEditLinkTask, 10431, 10432},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenTaskPage<VoRecordingMainWindow>(row.firstPage, row.page);
    const VoCommId task = VoHandleOf(row.contextId);
    const int most = Find<wxSlider>(row.slider)->GetMax();
    const std::string over = std::to_string(most) + "0";
    Focus(row.field, wxEVT_SET_FOCUS);
    TypeInto(row.field, {"", "3", "30", over.c_str()});
    Focus(row.field, wxEVT_KILL_FOCUS);
    VoPumpEvents();
    const int shown = std::stoi(Text(row.field));
    EXPECT_GE(shown, Find<wxSlider>(row.slider)->GetMin());
    EXPECT_LE(shown, most);
    const std::vector<std::string> sent = SentTo(task);
    ASSERT_FALSE(sent.empty());
    // Whether the task takes the value as param or value, no number sent lies beyond the slider.
    for (const std::string& message : sent) {
      std::istringstream words(message.substr(message.find(' ')));
      for (int number = 0; words >> number;) EXPECT_LE(number, most) << message;
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowValueEvents, ThePatchUnderThePointerIsToldToTheTaskWhoseCounterFollowsIt) {
  OpenTaskPage<VoLinkAndPrinterWindow>(6, 6);
  const VoCommId printer = VoHandleOf(MsgPrinterTask);
  auto* grid = Find<VowxCmpColorPatchesPane>(10458);
  ASSERT_NE(grid, nullptr);
  grid->SetPatchData(VoTwoPatches(), 1);
  const int index = grid->HitTest(wxPoint(1, 1), grid->GetVirtualSize());
  // A click tells the patch under the pointer, then that the choice is done.
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(wxPoint(1, 1));
  Raise(grid, click);
  const std::string patch = std::to_string(index);
  EXPECT_EQ(SentTo(printer), (std::vector<std::string>{"3013 " + patch + " 1 ", "4605 " + patch + " 0 "}));
  // The library's answer, as the stand-in gives it.
  library.Send(MsgTaskInfoText, printer, 0, std::to_string(index + 1).c_str());
  library.Send(MsgTaskInfoText, printer, 1, "2");
  EXPECT_EQ(Text(10451), std::to_string(index + 1) + " / 2");
}
