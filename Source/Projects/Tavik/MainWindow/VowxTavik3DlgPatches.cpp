// The patch panes and patch information bands that the printer, edit-link and linearisation
// pages share: what the library's patch messages do to them and what their view boxes do; and
// what a file shown on any task's page does to the status line.
#include <wx/wupdlock.h>

#include "VoLinkTaskMessageIds.h"
#include "VoPrinterMessageIds.h"
#include "VoPrinterRules.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxPrefs.h"
#include "VowxTavik3Dlg.h"

namespace {

// The message that shows a task's page the file the task has just taken (its patches, the image
// to match): once the page shows a new file, what the status line said of the one before no
// longer holds.
struct FileShown {
  VoTavikTask task;
  int id;
};
const FileShown kFilesShown[] = {
    {VoTavikTask::Printer, MsgPrinterPatchData},
    {VoTavikTask::Linearisation, MsgLinearisationPatchData},
    {VoTavikTask::EditLink, MsgViewData},
    {VoTavikTask::Optimiser, MsgOptimiserPatchData},
    {VoTavikTask::ColorMatch, MsgColorMatchImage},
};

VowxCmpColorPatchesPane* FindPane(wxWindow* window, int id) {
  return dynamic_cast<VowxCmpColorPatchesPane*>(window->FindWindow(id));
}

} // namespace

bool VowxTavik3Dlg::ShowsTakenFile(const VoCommMessage& message) const {
  const VoTavikTask page = GetPageTask(GetCurrentPage());
  for (const FileShown& file : kFilesShown)
    if (file.id == message.GetId() && file.task == page) return GetTargetTask(message.GetTarget()) == page;
  return false;
}

bool VowxTavik3Dlg::ShowPatchMessage(const PatchView& view, const VoCommMessage& message, bool compare) {
  VowxCmpColorPatchesPane* pane = FindPane(this, view.pane);
  if (!pane) return false;
  wxWindowUpdateLocker frozen(pane);
  pane->SetDisplayMode(VowxControlAccess(this, view.fit).GetBool() ? 1 : 0);
  if (compare) {
    const bool reference = view.reference == 0 || VowxControlAccess(this, view.reference).GetBool();
    pane->ShowCompare(message.GetParam() != 0 && reference);
    pane->SetCompareData(message.GetText());
  } else {
    pane->SetPatchData(message.GetText(), message.GetParam());
  }
  return true;
}

void VowxTavik3Dlg::SetPatchFitWidth(const PatchView& view, const char* preference) {
  const bool fit = VowxControlAccess(this, view.fit).GetBool();
  if (VowxCmpColorPatchesPane* pane = FindPane(this, view.pane)) {
    pane->SetDisplayMode(fit ? 1 : 0);
    pane->Refresh(true);
  }
  VowxPrefs().SetBool(preference, fit);
}

void VowxTavik3Dlg::SetPatchShowReference(const PatchView& view, const char* preference) {
  const bool shown = VowxControlAccess(this, view.reference).GetBool();
  if (VowxCmpColorPatchesPane* pane = FindPane(this, view.pane)) {
    pane->SetCompareShown(shown);
    pane->Refresh(true);
  }
  VowxPrefs().SetBool(preference, shown);
}

void VowxTavik3Dlg::ShowTaskInfoText(int countId, const VoCommMessage& message, wxSizer* grid) {
  const VoString text = message.GetText();
  const VoTaskInfoLine line = GetTaskInfoLine(message.GetParam());
  if (line.offset >= 0) {
    VowxControlAccess label(this, countId + line.offset);
    if (line.append) {
      // Only a count that is there gets its total.
      if (!label.GetString().IsEmpty()) label.SetString(label.GetString() + " / " + text);
    } else {
      label.SetString(line.colon ? text + ":" : text);
    }
  }
  if (!text.IsEmpty() && grid) grid->Layout();
}

void ApplyFreezeText(wxWindow* choice, const VoString& text, bool& frozeHere) {
  if (!choice) return;
  if (text == "Freeze" && !choice->IsFrozen()) {
    choice->Freeze();
    frozeHere = true;
  } else if (text == "Thaw" && frozeHere) {
    if (choice->IsFrozen()) choice->Thaw();
    frozeHere = false;
  }
}
