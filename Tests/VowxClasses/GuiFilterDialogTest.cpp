// The filter dialog: pending changes, the interval it reads and the messages of an apply.
#include <wx/bookctrl.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/srchctrl.h>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxFilterDialog.h"

namespace {

using Dlg = VowxFilterDialog;

// Each test gets its own dialog over a recording library. The helpers work the controls by their
// ids and raise the events a user would cause, so the tests judge the dialog by the messages it
// sends and by whether its Apply button is enabled.
class FilterDialog : public ::testing::Test {
protected:
  void SetUp() override {
    dialog = new Dlg(VoTarget(4711), nullptr, "Filter", {"Name", "Date", "Size"});
    // Drops anything recorded while the dialog was built, so that the indexes and counts in the
    // tests start with their own messages.
    library.Clear();
  }
  void TearDown() override { VoDestroyTopLevelWindows(); }

  void Command(int id, wxEventType type = wxEVT_BUTTON) {
    // Raised at the control, as the toolkit does; command events travel up to the dialog.
    wxWindow* control = dialog->FindWindow(id);
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
  }
  // SetValue raises a text event as typing does, which is how the dialog learns of the change
  // without a further event here.
  void Type(const char* text) {
    wxDynamicCast(dialog->FindWindow(Dlg::IdSearch), wxSearchCtrl)->SetValue(text);
  }
  void Page(int page) { wxDynamicCast(dialog->FindWindow(Dlg::IdBook), wxBookCtrlBase)->SetSelection(page); }
  void Count(const char* text) { wxDynamicCast(dialog->FindWindow(Dlg::IdCount), wxTextCtrl)->SetValue(text); }
  // Setting a picker's value from code raises no event, so the date change is sent by hand.
  // wxDateTime takes the day first, then month and year.
  void PickStart(int year, wxDateTime::Month month, int day) {
    auto* picker = wxDynamicCast(dialog->FindWindow(Dlg::IdStartDate), wxDatePickerCtrl);
    picker->SetValue(wxDateTime(day, month, year));
    wxDateEvent event(picker, picker->GetValue(), wxEVT_DATE_CHANGED);
    picker->GetEventHandler()->ProcessEvent(event);
  }
  // An enabled Apply button stands for a pending change that differs from what was last applied.
  bool ApplyLit() { return dialog->FindWindow(Dlg::IdApply)->IsEnabled(); }
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const VoFakeCall& call : library.calls) ids.push_back(call.id);
    return ids;
  }

  VoFakeLibrary library;
  Dlg* dialog = nullptr;
};

TEST_F(FilterDialog, SearchTextAppliesOnEnterAndTrimmedRepeatsAreNoChange) {
  EXPECT_FALSE(ApplyLit());
  Type("fogra");
  EXPECT_TRUE(ApplyLit());
  EXPECT_TRUE(dialog->FindWindow(Dlg::IdApplyRange)->IsEnabled());
  EXPECT_TRUE(library.calls.empty()) << "typing alone sends nothing";

  Command(Dlg::IdSearch, wxEVT_TEXT_ENTER);
  // One apply is this group of three in this order: text, interval, end. The indexes used below
  // rely on it.
  EXPECT_EQ(Ids(), (std::vector<int>{MsgApplyFilterText, MsgApplyFilterInterval, MsgApplyFilterEnd}));
  EXPECT_EQ(library.calls[0].text, "fogra");
  EXPECT_EQ(library.calls[0].target, VoTarget(4711));
  EXPECT_EQ(library.calls[1].text, "") << "an empty interval writes no keys";
  EXPECT_FALSE(ApplyLit());

  // Two answers differ here: the trimmed text equals the applied "fogra", so Apply stays off,
  // while the search still counts as pending.
  Type("fogra ");
  EXPECT_FALSE(ApplyLit()) << "the trimmed text is unchanged";
  EXPECT_TRUE(dialog->IsSearchPending());

  library.Clear();
  // Cancelling the search empties the field and applies the empty text at once, without a press on
  // Apply.
  Command(Dlg::IdSearch, wxEVT_SEARCH_CANCEL);
  EXPECT_EQ(VoUtf8(wxDynamicCast(dialog->FindWindow(Dlg::IdSearch), wxSearchCtrl)->GetValue()), "");
  ASSERT_EQ(library.Count(MsgApplyFilterText), 1);
  EXPECT_EQ(library.Calls(MsgApplyFilterText)[0].text, "");
}

TEST_F(FilterDialog, RepetitionReadsCountAndUnit) {
  Page(1);
  EXPECT_FALSE(ApplyLit()) << "an empty count is no interval, as before";
  Count("3");
  EXPECT_TRUE(ApplyLit());
  Command(Dlg::IdApplyRepeat);
  EXPECT_TRUE(dialog->GetInterval().IsActive());
  EXPECT_EQ(dialog->GetInterval().GetCount(), 3);
  EXPECT_EQ(dialog->GetInterval().GetUnit(), Dlg::UnitDays);
  const std::string text = library.Calls(MsgApplyFilterInterval).at(0).text;
  EXPECT_NE(text.find("Count"), std::string::npos) << text;
  EXPECT_NE(text.find("Unit"), std::string::npos) << text;
  EXPECT_EQ(text.find("Type"), std::string::npos) << "type 0 is not stored: " << text;
  EXPECT_FALSE(ApplyLit());

  // The applied state is 3 with unit index 1. Index 2 differs and lights Apply; "3x" read as 3
  // together with index 1 is the applied interval again, so Apply goes dark.
  wxDynamicCast(dialog->FindWindow(Dlg::IdUnit), wxChoice)->SetSelection(2);
  Command(Dlg::IdUnit, wxEVT_CHOICE);
  EXPECT_TRUE(ApplyLit());
  Count("3x");  // reads as 3, like the C library
  wxDynamicCast(dialog->FindWindow(Dlg::IdUnit), wxChoice)->SetSelection(1);
  Command(Dlg::IdUnit, wxEVT_CHOICE);
  EXPECT_FALSE(ApplyLit());
}

TEST_F(FilterDialog, UnusableIntervalsAreNoChange) {
  Page(1);
  // The count alone is not enough: 5 without a unit compares equal to the empty interval, and so
  // does going back to page 0.
  wxDynamicCast(dialog->FindWindow(Dlg::IdUnit), wxChoice)->SetSelection(wxNOT_FOUND);
  Count("5");
  EXPECT_FALSE(ApplyLit()) << "no unit: filters nothing, as the empty interval";
  Page(0);
  EXPECT_FALSE(ApplyLit());
  EXPECT_TRUE(library.calls.empty());
}

TEST_F(FilterDialog, DateRangeStartsAtMidnight) {
  Page(2);
  PickStart(2024, wxDateTime::Mar, 5);
  EXPECT_TRUE(ApplyLit());
  Command(Dlg::IdApplyRange);
  const VoInterval& interval = dialog->GetInterval();
  EXPECT_EQ(interval.GetType(), VoInterval::TypeRange);
  EXPECT_TRUE(interval.IsActive());
  // Picking only a day gives a start at 00:00:00 of that day. The stored text writes month and day
  // without leading zeros, as in 2024-3-5.
  EXPECT_TRUE(interval.GetStartDate() == VoDate(2024, 3, 5, 0, 0, 0));
  const std::string text = library.Calls(MsgApplyFilterInterval).at(0).text;
  EXPECT_NE(text.find("Type"), std::string::npos) << text;
  EXPECT_NE(text.find("Active"), std::string::npos) << text;
  EXPECT_NE(text.find("2024-3-5 00:00:00"), std::string::npos) << text;
  EXPECT_EQ(text.find("Count"), std::string::npos) << text;
  EXPECT_EQ(text.find("Unit"), std::string::npos) << text;
}

// With both a text and an interval pending, one press sends the group of three twice. Calls 0 to 2
// still carry the old interval, calls 3 to 5 the new one, so a receiver sees the final state only
// after the second end message.
TEST_F(FilterDialog, TextAndIntervalInOneApplySendTwice) {
  Type("sRGB");
  Page(1);
  Count("2");
  Command(Dlg::IdApply);
  EXPECT_EQ(Ids(), (std::vector<int>{MsgApplyFilterText, MsgApplyFilterInterval, MsgApplyFilterEnd,
                                     MsgApplyFilterText, MsgApplyFilterInterval, MsgApplyFilterEnd}));
  EXPECT_EQ(library.calls[1].text.find("Count"), std::string::npos) << "first with the old interval";
  EXPECT_NE(library.calls[4].text.find("Count"), std::string::npos);
  EXPECT_EQ(library.calls[3].text, "sRGB");
}

TEST_F(FilterDialog, ColumnClicksCycleAndReport) {
  wxListCtrl* list = wxDynamicCast(dialog->FindWindow(Dlg::IdList), wxListCtrl);
  auto click = [&](int column) {
    wxListEvent event(wxEVT_LIST_COL_CLICK, Dlg::IdList);
    event.SetEventObject(list);
    event.m_col = column;
    list->GetEventHandler()->ProcessEvent(event);
  };
  // Three clicks on column 1 report the values 1, 0 and 1, with the column in param. The click on
  // column 2 is reported for that column and leaves column 1 in state 1.
  for (int i = 0; i < 3; ++i) click(1);
  click(2);
  auto sent = library.Calls(MsgColumnSortState);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].value, 1);
  EXPECT_EQ(sent[1].value, 0);
  EXPECT_EQ(sent[2].value, 1);
  EXPECT_EQ(sent[2].param, 1);
  EXPECT_EQ(sent[3].param, 2);
  EXPECT_EQ(dialog->GetColumnState(1), 1);

  library.Clear();
  Command(Dlg::IdCommand);
  EXPECT_EQ(Ids(), std::vector<int>{MsgFilterDialogCommand});
}

}  // namespace
