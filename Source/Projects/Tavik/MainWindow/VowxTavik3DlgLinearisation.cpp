// The linearisation task's pages (15 measurement data, 16 settings, 17 save): the library's
// messages to them and the commands of their controls.
#include <wx/choice.h>
#include <wx/filedlg.h>

#include "VoLanguage.h"
#include "VoLinkTaskMessageIds.h"
#include "VoPrinterRules.h"
#include "VoTavikTexts.h"
#include "VowxBook.h"
#include "VowxControlAccess.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

// Connects the linearisation pages to the library's linearisation task. HandleLinearizationMessage
// fills lists, fields, graphs and patch views from incoming messages, and OnLinearisationCommand
// sends the user's choices, or changes pages and views without sending. Commands arriving while
// the program is busy with a library message are held back by ActNowOrWhenFree. The save goes
// through SendLinearisationSave, which is reached from the Next button when the save page is
// showing. Measuring is handed to the printer task instead of this one.
constexpr int kNextId = 10233;
constexpr int kPresetId = 10364;       // page 15
constexpr int kModePresetId = 10378;   // page 16
constexpr int kFileNameId = 10367;
constexpr int kCalculationId = 10382;
constexpr int kLightsSliderId = 10384;
constexpr int kLightsFieldId = 10385;
constexpr int kNameId = 10393;
constexpr int kFormatId = 10395;
constexpr int kSizeId = 10397;
constexpr int kReportId = 10398;
constexpr int kExportConfigurationId = 5052;
constexpr int kImportConfigurationId = 5051;
// The options message: its param names the option.
constexpr int kCalculationModes = 1;
// With this param an incoming message's value says what its text holds: 0 for the index in the
// calculation list, 1 for the number shown by the lights slider and field.
constexpr int kCalculationSetting = 2;

const VowxTavik3Dlg::PatchView kPatchView = {10376, 10374, 10375};

// "Create Linearization Report" counts whenever it is shown.
constexpr VoSaveFlag kSaveFlags[] = {{kReportId, 2, 8, false}};

} // namespace

// ---------------------------------------------------------------------------------------------
// Library messages

void VowxTavik3Dlg::HandleLinearizationMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const int param = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  switch (message.GetId()) {
  case MsgElementState: {
    const bool state = text.ToInt() != 0;
    // The save state governs the data page's view options, its preset controls and the Next button
    // as one set.
    if (param == MsgLinearisationSave) {
      for (int id : {10374, 10375, kPresetId, 10365, kNextId}) control(id).Enable(state);
    } else if (param == MsgSettingsPreset) {
      // Value picks the control: 0 edit, 2 delete, 3 rename, 4 and 5 the configuration menu items;
      // -2 passes the state to SetPageBusy.
      switch (value) {
      case 0: control(10365).Enable(state); break;
      case 2: control(10380).Enable(state); break;
      case 3: control(10379).Enable(state); break;
      case 4: EnableMenuItem(kExportConfigurationId, state); break;
      case 5: EnableMenuItem(kImportConfigurationId, state); break;
      case -2: SetPageBusy(state, VoString()); break;
      default: break;
      }
    }
    break;
  }
  case MsgTextCommand: {
    // Only a freeze made here is undone here.
    static bool frozeChoice = false;
    // The freeze text goes to the list of the page now showing: 10378 on the settings page, 10364
    // otherwise. One flag serves both lists.
    const int preset = GetCurrentPage() == TavikPage::LINSettings ? kModePresetId : kPresetId;
    ApplyFreezeText(dynamic_cast<wxChoice*>(FindControl(preset)), text, frozeChoice);
    break;
  }
  case MsgTaskInfoText: ShowTaskInfoText(10369, message, gLINSelectInfoGridSizer); break;
  case MsgTaskFilePath:
    control(kFileNameId).SetStringFit(text, 2);
    // Button 10366 needs a file to work on, so it follows whether a path came with the message.
    control(10366).Enable(!text.IsEmpty());
    break;
  case MsgLinearisationGraphScript:
    // Param 1 addresses graph 10391, any other value 10390. A missing control or one of another
    // type gives null, and the script is dropped.
    if (auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(param == 1 ? 10391 : 10390))) {
      chart->AddScript(text);
      chart->Redraw();
    }
    break;
  case MsgProfileSize: SelectIfPresent(this, kSizeId, GetProfileSizeEntry(param)); break;
  case MsgProfileFormat: SelectIfPresent(this, kFormatId, GetProfileFormatEntry(param)); break;
  case MsgSettingsPreset:
    // Both pages show the same presets, so a message always updates the two lists together.
    for (int id : {kPresetId, kModePresetId}) FillPresetList(id, message);
    break;
  case MsgSaveName: control(kNameId).ChangeString(FitProposedFileName(text)); break;
  case MsgLinearisationData:
    // Only param 1 proposes a file name; other uses of this message leave the name field alone.
    if (param == 1) control(kNameId).ChangeString(FitProposedFileName(text));
    break;
  case MsgLinearisationCompareData:
  case MsgLinearisationPatchData:
    // The two messages share one path; the last argument tells comparison data from plain patch
    // data.
    ShowPatchMessage(kPatchView, message, message.GetId() == MsgLinearisationCompareData);
    break;
  case MsgLinearisationOptions:
    if (param == kCalculationModes) {
      // Here value is the position in the list and text its caption.
      control(kCalculationId).SetItemString(static_cast<int32_t>(value), text);
    } else if (param == kCalculationSetting && value == 0) {
      // The library's index may lie beyond the list.
      SelectIfPresent(this, kCalculationId, text.ToInt());
    } else if (param == kCalculationSetting && value == 1) {
      control(kLightsSliderId).SetInt(text.ToInt());
      control(kLightsFieldId).ChangeString(text);
    }
    break;
  default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands

void VowxTavik3Dlg::OnLinearisationCommand(wxCommandEvent& event) {
  // A control changed by a library message is not echoed back to the library; the user's change
  // made meanwhile is sent once the program is free.
  if (!ActNowOrWhenFree(this, this, &VowxTavik3Dlg::OnLinearisationCommand, event)) return;
  const int id = event.GetId();
  const VoCommId target = taskHandles[LinearisationTask];
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  // Value comes before text in this helper, the other way round from the VoCommMessage
  // constructor.
  auto send = [this, target](int message, int64_t param = 0, int64_t value = 0, const VoString& text = VoString()) {
    SendToApp(VoCommMessage(message, target, param, text, value));
  };

  switch (id) {
  case kNextId:
    if (GetCurrentPage() == TavikPage::LINSave)
      SendLinearisationSave();
    else
      ShowPage(TavikPage::LINSave, pageFlags);
    return;
  case 10361: {
    VoLanguage* language = VoLanguage::Instance();
    const VoString path = ChooseFileToOpen(this, "measurement data",
                                           ToWxString(language->GetString("Select a file", "Select a file")),
                                           ToWxString(language->GetString("*.*", "*.*")));
    // An empty path means that no file was chosen, and nothing is sent.
    if (!path.IsEmpty()) send(MsgLinearisationData, 0, 0, path);
    return;
  }
  // Measuring belongs to the printer-profiling context.
  case 10362:
    // Measuring is the printer context's, which this page may not have asked for yet.
    if (!taskHandles[PrinterTask]) RequestContext(MsgPrinterTask);
    // Read after the possible request, so that a handle obtained by RequestContext is the one
    // used. It is stored before MsgMeasure goes out.
    measureContext = taskHandles[PrinterTask];
    SendToApp(VoCommMessage(MsgMeasure, taskHandles[PrinterTask]));
    return;
  case kPresetId:
  case kModePresetId: {
    const int data = control(id).GetSelectionData();
    // A negative value marks an entry without a preset behind it.
    if (data >= 0) send(MsgSettingsPreset, data, 0);
    return;
  }
  case 10365: ShowPage(TavikPage::LINSettings, pageFlags); return;
  // The same message as for 10361 but without a path; MsgTaskFilePath enables this button once a
  // path is known.
  case 10366: send(MsgLinearisationData); return;
  case 10374: SetPatchFitWidth(kPatchView, "PrefsViewOptions/LINFitWidthCheck"); return;
  case 10375: SetPatchShowReference(kPatchView, "PrefsViewOptions/LINShowReferenceCheck"); return;
  case 10379: {
    const VoString name = AskConfigurationName(this, control(kModePresetId).GetString());
    // An empty name cancels the rename.
    if (!name.IsEmpty()) send(MsgSettingsPreset, 0, 3, name);
    return;
  }
  case 10380: DeletePreset(kModePresetId, MsgSettingsPreset, target); return;
  // Outgoing params mean something else than incoming ones: 1 sends the chosen calculation mode
  // and 2 the lights amount, both in value. The library's own settings arrive with param 2 and the
  // number in text.
  case kCalculationId: send(MsgLinearisationOptions, kCalculationModes, control(kCalculationId).GetInt()); return;
  // The library's answer brings the slider and its field into step.
  case kLightsSliderId: send(MsgLinearisationOptions, kCalculationSetting, control(id).GetInt()); return;
  case kLightsFieldId: send(MsgLinearisationOptions, kCalculationSetting, control(id).GetString().ToInt()); return;
  case 10386:
  case 10387:
    // The choice switches between two pages of the book; the library is not told.
    if (auto* curves = dynamic_cast<VowxBook*>(FindControl(10388))) curves->SetSelection(id == 10386 ? 0 : 1);
    return;
  case kNameId: send(MsgSaveName, 0, 0, control(kNameId).GetString()); return;
  case kFormatId: send(MsgProfileFormat, GetProfileFormatParam(control(kFormatId).GetInt())); return;
  case kSizeId: send(MsgProfileSize, GetProfileSizeParam(control(kSizeId).GetInt())); return;
  default: return;
  }
}

// kSaveFlags with the state of the report option gives the flags. The signature goes first, then
// the save message with the name as text and the flags as value.
void VowxTavik3Dlg::SendLinearisationSave() {
  const int flags = GetSaveFlags(kSaveFlags, [this](int id) { return GetOptionState(this, id); });
  const VoCommId target = taskHandles[LinearisationTask];
  SendOEMSignature(target);
  SendToApp(VoCommMessage(MsgLinearisationSave, target, 0, VowxControlAccess(this, kNameId).GetString(), flags));
}
