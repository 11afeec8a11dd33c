// Confirm-text, tree-check, text-message and accessor-test dialogs and the image band pane.
#include <wx/checklst.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxAccessTestDialog.h"
#include "VowxConfirmTextDialog.h"
#include "VowxControlAccess.h"
#include "VowxImageBandPane.h"
#include "VowxTextMessageDialog.h"
#include "VowxTreeCheckDialog.h"

namespace {

// Drives the small dialogs and the image band pane through real wxWidgets controls and checks what
// the user and the library would get from them. Button presses are handed to a dialog as synthetic
// events, and the messages that result are read back from the fake library's record of calls.
// Tests clear that record before the step they measure, because its counts and indexes run on from
// earlier steps. Dialogs that must return a result run in their real modal loop, with the test's
// steps queued into it. The pane is drawn into a bitmap and judged by its pixels.
class SmallDialogs : public ::testing::Test {
protected:
  void TearDown() override { VoDestroyTopLevelWindows(); }
  // The event goes straight to the dialog's handler, so it arrives even when the button is
  // disabled. The handler has run by the time this returns.
  static void Click(wxWindow* dialog, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(event);
  }
  // Members are destroyed after TearDown, so the fake library still exists while the windows are
  // being torn down.
  VoFakeLibrary library;
};

// Runs the dialog's real modal loop; the steps run inside it.
int RunModal(wxDialog* dialog, std::function<void()> steps) {
  // Queued before ShowModal, which blocks, so the modal loop is what runs the steps. ShowModal
  // returns only after they have run, which keeps the locals that the tests' lambdas capture by
  // reference alive.
  dialog->CallAfter([dialog, steps] {
    steps();
    // Steps that closed the dialog themselves keep their own result. Otherwise -1 ends the loop,
    // so a failed step shows as a wrong code instead of a hang.
    if (dialog->IsModal()) dialog->EndModal(-1);
  });
  return dialog->ShowModal();
}

TEST_F(SmallDialogs, ConfirmTextAcceptsOnlyTheSameTextTwice) {
  VowxConfirmTextDialog* dialog = new VowxConfirmTextDialog(VoCommId(), nullptr, "Name", "New", "Again");
  auto* first = wxDynamicCast(dialog->FindWindow(VowxConfirmTextDialog::IdText), wxTextCtrl);
  auto* second = wxDynamicCast(dialog->FindWindow(VowxConfirmTextDialog::IdRepeat), wxTextCtrl);
  wxWindow* ok = dialog->FindWindow(wxID_OK);
  ASSERT_TRUE(first && second && ok);

  int code = RunModal(dialog, [&] {
    first->SetValue("secret");
    second->SetValue("SECRET");
    EXPECT_FALSE(ok->IsEnabled()) << "letter case counts";
    // OK is disabled here, but the event still reaches the dialog, so this checks the handler's
    // own comparison and not just the button's state.
    Click(dialog, wxID_OK);
    EXPECT_TRUE(dialog->IsModal()) << "OK does nothing while the texts differ";
    second->SetValue("secret");
    EXPECT_TRUE(ok->IsEnabled());
    Click(dialog, wxID_OK);
  });
  // The dialog ends with its own codes, 1 for accepted and 0 for cancelled, not with wxID_OK or
  // wxID_CANCEL.
  EXPECT_EQ(code, 1);
  EXPECT_STREQ(dialog->GetAcceptedText().GetCString(), "secret");

  code = RunModal(dialog, [&] {
    first->SetValue("other");
    second->SetValue("other");
    Click(dialog, wxID_CANCEL);
  });
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(dialog->GetAcceptedText().GetCString(), "secret") << "Cancel keeps it";
  dialog->Destroy();
}

TEST_F(SmallDialogs, TreePathsChecksAndActions) {
  VowxTreeCheckDialog* dialog = new VowxTreeCheckDialog(VoTarget(4711), nullptr, "Tree", "P:");
  wxTreeCtrl* tree = dialog->GetTreeCtrl();
  wxTreeItemId root = tree->AddRoot("root");
  wxTreeItemId a = tree->AppendItem(root, "A");
  wxTreeItemId b = tree->AppendItem(a, "B");
  wxTreeItemId c = tree->AppendItem(b, "C");
  EXPECT_STREQ(TreeItemPath(tree, c).GetCString(), "A/B/C");
  EXPECT_STREQ(TreeItemPath(tree, a).GetCString(), "A");
  // The root's own label is never part of a path, so the root gives an empty one and its message
  // below carries only the prefix "P:".
  EXPECT_STREQ(TreeItemPath(tree, root).GetCString(), "");

  auto select = [&](wxTreeItemId item) {
    // Sends the event without moving the tree's real selection, so the item reported can only come
    // from the event.
    wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, tree, item);
    tree->GetEventHandler()->ProcessEvent(event);
  };
  library.Clear();
  select(c);
  select(root);
  auto selected = library.Calls(MsgTreeItemSelected);
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[0].text, "P:A/B/C");
  EXPECT_EQ(selected[0].target, VoTarget(4711));
  EXPECT_EQ(selected[1].text, "P:");

  // A selection made while a library message is broadcast is not reported back.
  library.onCall = {};
  struct Selector : VoCommObject {
    std::function<void()> run;
    void HandleMessage(const VoCommMessage& m) override {
      if (m.GetId() == 7777) run();
    }
  } selector;
  // Selecting from inside HandleMessage puts the tree event in the middle of the broadcast of
  // 7777.
  selector.run = [&] { select(b); };
  library.Send(7777);
  // Still the two messages from selecting c and root; the record has not been cleared since.
  EXPECT_EQ(library.Count(MsgTreeItemSelected), 2);

  auto* list = wxDynamicCast(dialog->FindWindow(VowxTreeCheckDialog::IdCheckList), wxCheckListBox);
  list->Append("one");
  list->Append("two");
  list->Append("three");
  library.Clear();
  Click(dialog, VowxTreeCheckDialog::IdCheckAll);
  auto checks = library.Calls(MsgListItemChecked);
  ASSERT_EQ(checks.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(checks[i].param, i);
    EXPECT_EQ(checks[i].value, 1);
    EXPECT_TRUE(list->IsChecked(i));
  }
  library.Clear();
  // Check() raises no event in wxWidgets, so the toggle is sent by hand below. That event carries
  // only the row, 1; the value 0 has to be read from the list.
  list->Check(1, false);
  wxCommandEvent toggled(wxEVT_CHECKLISTBOX, VowxTreeCheckDialog::IdCheckList);
  toggled.SetInt(1);
  dialog->GetEventHandler()->ProcessEvent(toggled);
  ASSERT_EQ(library.Count(MsgListItemChecked), 1);
  EXPECT_EQ(library.calls[0].value, 0);

  library.Clear();
  // ChangeValue sends no text event, so the three calls counted below come from the three clicks
  // alone.
  wxDynamicCast(dialog->FindWindow(VowxTreeCheckDialog::IdValueText), wxTextCtrl)->ChangeValue("gain");
  wxDynamicCast(dialog->FindWindow(VowxTreeCheckDialog::IdValueNumber), wxSpinCtrl)->SetValue(42);
  Click(dialog, VowxTreeCheckDialog::IdSendValue);
  Click(dialog, VowxTreeCheckDialog::IdAction1);
  Click(dialog, VowxTreeCheckDialog::IdAction2);
  ASSERT_EQ(library.calls.size(), 3u);
  EXPECT_EQ(library.calls[0].id, MsgTreeDialogValue);
  EXPECT_EQ(library.calls[0].param, 42);
  EXPECT_EQ(library.calls[0].text, "gain");
  EXPECT_EQ(library.calls[1].id, MsgTreeDialogAction1);
  EXPECT_EQ(library.calls[2].id, MsgTreeDialogAction2);
}

TEST_F(SmallDialogs, TextMessageSendsEveryChange) {
  VowxTextMessageDialog* dialog = new VowxTextMessageDialog(VoTarget(4711), nullptr, "Script", 9400);
  auto* field = wxDynamicCast(dialog->FindWindow(VowxTextMessageDialog::IdField), wxTextCtrl);
  ASSERT_NE(field, nullptr);
  library.Clear();
  // SetValue and AppendText each raise one text event, so two messages are expected, each with the
  // field's whole text: "a", then "ab".
  field->SetValue("a");
  field->AppendText("b");
  auto sent = library.Calls(9400);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].text, "ab");
  EXPECT_EQ(sent[1].target, VoTarget(4711));

  // Message id 0 turns the sending off.
  dialog->SetMessageId(0);
  library.Clear();
  field->SetValue("silent");
  EXPECT_TRUE(library.calls.empty());
}

TEST_F(SmallDialogs, AccessTestFillsEveryKindOfItemControl) {
  VowxAccessTestDialog* dialog = new VowxAccessTestDialog(VoCommId(), nullptr);
  Click(dialog, VowxAccessTestDialog::IdFill);
  for (int id : {10070, 10071, 10072, 10073}) {
    VowxControlAccess access(dialog, id);
    ASSERT_EQ(access.GetCount(), 3) << id;
    EXPECT_STREQ(access.GetItemString(0).GetCString(), "Text 1") << id;
    EXPECT_STREQ(access.GetItemString(1).GetCString(), "Text 2 auto selected") << id;
    EXPECT_STREQ(access.GetItemString(2).GetCString(), "Text 3") << id;
    // The accessor selects items in choices, list boxes and combo boxes, not in list controls.
    if (id != VowxAccessTestDialog::IdListCtrl) {
      EXPECT_EQ(access.GetInt(), 1) << id;
    }
  }
  // Inserting at 1 gives "Text 1", "Inserted", "Text 2 auto selected", "Text 3"; deleting row 0
  // then leaves three rows with "Inserted" first.
  VowxControlAccess(dialog, VowxAccessTestDialog::IdIndex).SetString("1");
  VowxControlAccess(dialog, VowxAccessTestDialog::IdText).SetString("Inserted");
  Click(dialog, VowxAccessTestDialog::IdInsertItem);
  VowxControlAccess(dialog, VowxAccessTestDialog::IdIndex).SetString("0");
  Click(dialog, VowxAccessTestDialog::IdDeleteItem);
  for (int id : {10070, 10071, 10072, 10073}) {
    VowxControlAccess access(dialog, id);
    ASSERT_EQ(access.GetCount(), 3) << id;
    EXPECT_STREQ(access.GetItemString(0).GetCString(), "Inserted") << id;
  }
  FillTestItems(dialog, 2);
  EXPECT_STREQ(VowxControlAccess(dialog, 10071).GetItemString(0).GetCString(), "Text 1 edited");
}

TEST_F(SmallDialogs, ImageBandLeavesTheBottomBand) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "band");
  wxImage image(10, 10);
  image.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
  VowxImageBandPane* pane = new VowxImageBandPane(frame, wxID_ANY, image, wxDefaultPosition, wxSize(60, 100));
  wxBitmap bitmap(60, 100, 24);
  wxMemoryDC dc(bitmap);
  // White marks the pixels that the pane leaves undrawn.
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  pane->Draw(dc, wxSize(60, 100));
  // The bitmap must be released from the DC before its pixels are read.
  dc.SelectObject(wxNullBitmap);
  wxImage drawn = bitmap.ConvertToImage();
  // Each channel may be off by up to 7, so an expected 43 accepts 36 to 50.
  auto near = [&](int x, int y, int r, int g, int b) {
    return std::abs(drawn.GetRed(x, y) - r) < 8 && std::abs(drawn.GetGreen(x, y) - g) < 8 &&
           std::abs(drawn.GetBlue(x, y) - b) < 8;
  };
  EXPECT_TRUE(near(5, 5, 255, 0, 0)) << "the image at the top left";
  EXPECT_TRUE(near(30, 50, 0, 43, 71));
  // Rows 0 to 77 are dark; the remaining 100 - 78 = 22 rows, 78 to 99, keep the white background.
  EXPECT_TRUE(near(30, 77, 0, 43, 71)) << "the dark part is 78 pixels high";
  EXPECT_TRUE(near(30, 78, 255, 255, 255));
  EXPECT_TRUE(near(30, 99, 255, 255, 255));
}

}  // namespace
