// The task handlers: each task's own messages while one of its pages is shown, or routed to it by
// target, and the commands of its pages. Their work comes with each task's pages.
#include "VowxTavik3Dlg.h"

#include "VoDataBase.h"
#include "VoTavikMessageIds.h"
#include "VoTavikTexts.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"

void VowxTavik3Dlg::SendOEMSignature(VoCommId target) {
  if (!IsOEM()) return;
  VoDataBase* settings = VowxApp::Instance()->GetDataBase();
  SendToApp(VoCommMessage(MsgOutputOption, target, 1, settings->GetString("ProfileCreator", "rVHL")));
  SendToApp(VoCommMessage(MsgOutputOption, target, 2, settings->GetString("ProfileCopyright", GetAppInfoText(true))));
}

void VowxTavik3Dlg::DeletePreset(int listId, int32_t presetMessage, VoCommId target) {
  VowxControlAccess list(this, listId);
  const int32_t index = list.GetInt();
  const int32_t data = list.GetSelectionData();
  if (data >= 0) SendToApp(VoCommMessage(presetMessage, target, data, VoString(), 2));
  // Only an entry that still exists is selected: never the one just deleted.
  for (int32_t i = index - 1; i >= 0; --i) {
    const int32_t earlier = list.GetItemData(i);
    if (earlier < 0) continue;
    SendToApp(VoCommMessage(presetMessage, target, earlier, VoString(), 0));
    return;
  }
}

