// The ink-saving task's pages (11 profiles, 12 mode, 13 save): the library's messages to them and
// the commands of their controls.
#include "VoDeviceLinkMessageIds.h"
#include "VoDeviceLinkRules.h"
#include "VoPrinterRules.h"
#include "VoTavikTexts.h"
#include "VoError.h"
#include "VowxControlAccess.h"
#include "VowxRegExValidator.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxTavik3CustomExceptionsDlg.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUserEvents.h"

namespace {

// Keeps the ink-saving pages and the library's ink-saving task in step in both directions.
// HandleInkSavingMessage writes incoming values into the controls and hands element states to
// HandleInkSavingElementState, while OnInkSavingCommand turns control events into messages for the
// task. The tables of pairs and preserve options serve both directions, so a changed entry affects
// reading and sending alike. The total limit takes its own path through SendInkSavingLimit, where
// the texts remembered by HasTextChanged keep a value from bouncing back. customExceptionsText
// holds the exceptions between message, check box and editor.
constexpr int kNextId = 10233;
constexpr int kLimitMode = 10577, kLimitSlider = 10579, kLimitField = 10580;
constexpr int kPreserveSecondaries = 10597;

// Element states that only enable or disable controls.
const std::initializer_list<VoControlRow> kEnableRows = {
    {MsgBlackStart, {10586, 10587}},  {MsgBlackWidth, {10589, 10590}},
    {MsgDeviceLinkSave, {10607, 10571, 10608, kNextId}}, {MsgInkSaving, {10583, 10584}},
    {MsgTotalInkLimit, {kLimitSlider, kLimitField}},     {MsgSharedSetting, {10574}},
    {MsgTolerance, {10592, 10595, 10593, 10594}},
};

// Slider and number field pairs mirrored into each other; each change sends the value as param.
struct Pair {
  int slider, field, message;
};
const Pair kPairs[] = {{10583, 10584, MsgInkSaving}, {10586, 10587, MsgBlackStart}, {10589, 10590, MsgBlackWidth}};

// The preserve options and their bits in 4282.
struct PreserveOption {
  int id, bit;
};
// The ids do not follow the bit order: 10598 has bit 1 and 10597 bit 2. A param of 5 (bits 0 and
// 2) therefore ticks 10596 and 10597 and clears 10598.
const PreserveOption kPreserveOptions[] = {{10596, 0}, {10598, 1}, {kPreserveSecondaries, 2}};

VoString Number(int value) { return VoString().SetNumber(value); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Library messages

void VowxTavik3Dlg::HandleInkSavingMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const int param = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  // The pair messages are dealt with here; they have no case in the switch below and end in its
  // default.
  for (const Pair& pair : kPairs) {
    if (pair.message != message.GetId()) continue;
    // Written without a text event: the page has no guard of its own for these.
    control(pair.slider).SetInt(param);
    control(pair.field).ChangeString(Number(param));
  }

  switch (message.GetId()) {
  case MsgElementState: HandleInkSavingElementState(message); break;
  case MsgTextCommand: {
    // Only a freeze made here is undone here.
    static bool frozeChoice = false;
    // The cast gives null when 10571 is missing or is not a wxChoice. The flag is static, so it
    // survives between messages and is shared by all instances of the dialog.
    ApplyFreezeText(dynamic_cast<wxChoice*>(FindControl(10571)), text, frozeChoice);
    break;
  }
  case MsgSourceProfile:
  case MsgDestinationProfile: control(10605).SetItemString(param, text, VoString()); break;
  case MsgProfileSize:
    // GetProfileSizeEntry turns the library's value into a list entry; GetProfileSizeParam does
    // the reverse when the user picks one.
    SelectIfPresent(this, 10614, GetProfileSizeEntry(param));
    break;
  case MsgProfileFormat:
    SelectIfPresent(this, 10612, GetProfileFormatEntry(param));
    break;
  case MsgInkLimitLock:
    // Other params of this message are not shown on this page.
    if (param != 1) break;
    control(10581).SetString(text);
    control(10581).Layout(0);
    break;
  case MsgSettingsPreset:
    for (int id : {10607, 10571}) FillSettingsChoice(id, message);
    break;
  case MsgTotalInkLimit: {
    // The text holds mode and limit together. GetInkSavingLimitText builds the same kind of text
    // on the way back.
    const VoInkSavingLimit limit = ReadInkSavingLimit(text);
    control(kLimitMode).SetInt(limit.mode);
    const VoString number = Number(limit.limit);
    // Remembered as sent: the same value coming back from the page is not sent again.
    HasTextChanged(kLimitSlider, number);
    control(kLimitSlider).SetInt(limit.limit);
    HasTextChanged(kLimitField, number);
    control(kLimitField).ChangeString(number);
    // At 199 the option is enabled, at 200 it is disabled. A MsgPreserveOptions element state
    // enables or disables the same box by bit 2, so the later message wins.
    control(kPreserveSecondaries).Enable(limit.limit < 200);
    break;
  }
  case MsgSaveName: control(10610).ChangeString(FitProposedFileName(text)); break;
  case MsgCustomExceptions:
    if (param != 1) break;
    // Kept for the editor and for the check box, which sends this text again when it is clicked.
    customExceptionsText = text;
    control(10599).SetInt(static_cast<int>(value != 0));
    break;
  case MsgSharedSetting: control(10574).SetInt(param); break;
  // Any positive param selects entry 1; zero and negative ones select entry 0.
  case MsgInkSavingMethod: control(10575).SetInt(param > 0 ? 1 : 0); break;
  case MsgPreserveOptions: {
    for (const PreserveOption& option : kPreserveOptions) control(option.id).SetBool((param >> option.bit) & 1);
    if (auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10601))) {
      // The grid is hidden before the picture is loaded, so that the catch block alone brings it
      // back. Bit 0 of param chooses the picture.
      chart->ShowGrid(false);
      try {
        chart->SetBackgroundImage((param & 1) ? "SampleSaveInk2.png" : "SampleSaveInk.png");
      } catch (const VoError&) {
        // Without its picture the preview shows its grid.
        chart->ShowGrid(true);
      }
      chart->Redraw();
    }
    break;
  }
  case MsgTolerance:
    control(10592).SetInt(GetToleranceSlider(text));
    control(10595).ChangeString(GetToleranceText(text.ToDouble()));
    break;
  default: break;
  }
}

// The message's text is the state, its param names the element, and its value says which part of
// the element is meant.
void VowxTavik3Dlg::HandleInkSavingElementState(const VoCommMessage& message) {
  const bool state = message.GetText().ToInt() != 0;
  const int element = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  // The table covers elements that need nothing more. A MsgTotalInkLimit element with state 0, for
  // example, disables the limit slider and its field here and matches no case below.
  EnableElementRows(this, kEnableRows, element, state);

  switch (element) {
  case MsgSettingsPreset:
    // Here value picks one control or menu item of the preset group; -2 is no control but passes
    // the state on to SetPageBusy.
    switch (value) {
    case 0: control(10608).Enable(state); break;
    case 2: control(10573).Enable(state); break;
    case 3: control(10572).Enable(state); break;
    case 4: EnableMenuItem(5052, state); break;
    case 5: EnableMenuItem(5051, state); break;
    case -2: SetPageBusy(state, VoString()); break;
    default: break;
    }
    break;
  case MsgCustomExceptions:
    for (int id : {10599, 10600}) control(id).Enable(state);
    // The tick is removed but customExceptionsText stays, so a later tick sends the same
    // exceptions again.
    if (!state) control(10599).SetBool(false);
    break;
  case MsgPreserveOptions:
    // The value's bits, not the state, say which options are offered.
    for (const PreserveOption& option : kPreserveOptions) {
      // A value of 6 offers bits 1 and 2: 10598 and 10597 are enabled, while 10596 is disabled and
      // unticked.
      const bool offered = (value >> option.bit) & 1;
      control(option.id).Enable(offered);
      if (!offered) control(option.id).SetBool(false);
    }
    break;
  default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands

void VowxTavik3Dlg::OnInkSavingCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  const VoCommId target = taskHandles[InkSavingTask];
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  // This helper takes value before text, whereas the VoCommMessage constructor takes text before
  // value.
  auto send = [this, target](int message, int64_t param = 0, int64_t value = 0, const VoString& text = VoString()) {
    SendToApp(VoCommMessage(message, target, param, text, value));
  };

  // The control that raised the event leads and its partner follows: typing 40 in 10584 moves
  // slider 10583 to 40 and sends MsgInkSaving with param 40.
  for (const Pair& pair : kPairs) {
    if (id != pair.slider && id != pair.field) continue;
    const int amount = id == pair.slider ? control(pair.slider).GetInt() : control(pair.field).GetString().ToInt();
    if (id == pair.slider)
      control(pair.field).ChangeString(Number(amount));
    else
      control(pair.slider).SetInt(amount);
    send(pair.message, amount);
    return;
  }

  switch (id) {
  case kNextId:
    // The same button leads to the save page from the other pages and starts the save once that
    // page is shown.
    if (GetCurrentPage() != TavikPage::SISave) {
      ShowPage(TavikPage::SISave, pageFlags);
      return;
    }
    {
      VowxControlAccess report = control(10615);
      // A report option that is shown and ticked gives 2 + 8 = 10; shown but unticked it gives 2.
      const int flags = (report.IsShown() ? 2 : 0) + (report.GetBool() ? 8 : 0);
      // The signature call comes ahead of the save message; keep that order.
      SendOEMSignature(target);
      send(MsgDeviceLinkSave, 0, flags, control(10610).GetString());
    }
    return;
  case 10571:
  case 10607: {
    const int data = control(id).GetSelectionData();
    // Entries with negative data, such as a list without a usable selection, send nothing.
    if (data >= 0) send(MsgSettingsPreset, data, 0);
    return;
  }
  case 10572: {
    const VoString name = AskConfigurationName(this, control(10571).GetString());
    // An empty name ends the rename without a message. The 3 is the number that the preset's
    // element state also uses for the rename button.
    if (!name.IsEmpty()) send(MsgSettingsPreset, 0, 3, name);
    return;
  }
  case 10573: DeletePreset(10571, MsgSettingsPreset, target); return;
  case 10574: send(MsgSharedSetting, control(10574).GetInt()); return;
  case 10575: send(MsgInkSavingMethod, control(10575).GetInt()); return;
  case kLimitMode:
  case kLimitSlider:
  case kLimitField: SendInkSavingLimit(id); return;
  case 10592: {
    // The slider counts in half steps: position 3 stands for a tolerance of 1.5.
    const VoString tolerance = GetToleranceText(control(10592).GetInt() * 0.5);
    send(MsgTolerance, 0, 0, tolerance);
    control(10595).ChangeString(tolerance);
    return;
  }
  case 10595:
    // The field stays as typed here; the slider alone follows, by way of GetToleranceSlider.
    send(MsgTolerance, 0, 0, VowxRegExValidator::GetNumberText(control(10595).GetString()));
    control(10592).SetInt(GetToleranceSlider(control(10595).GetString()));
    return;
  case 10596:
  case 10597:
  case 10598: {
    // The mask is rebuilt from all three boxes, whichever was clicked: 10596 and 10597 ticked give
    // 1 | 4 = 5.
    int options = 0;
    for (const PreserveOption& option : kPreserveOptions)
      if (control(option.id).GetBool()) options |= 1 << option.bit;
    send(MsgPreserveOptions, options);
    return;
  }
  // Same layout as the incoming message: param 1, the tick as value and the exceptions as text.
  case 10599: send(MsgCustomExceptions, 1, control(10599).GetInt(), customExceptionsText); return;
  case 10600: EditCustomExceptions(); return;
  case 10605:
    // One printer profile for both ends of the link.
    if (const std::optional<VoProfileChoice> choice = GetProfileChoice(this, event)) {
      send(MsgSourceProfile, choice->entry);
      send(MsgDestinationProfile, choice->entry);
    }
    return;
  case 10608: ShowPage(TavikPage::SIMode, pageFlags); return;
  case 10610: send(MsgSaveName, 0, 0, control(10610).GetString()); return;
  case 10612: send(MsgProfileFormat, GetProfileFormatParam(control(10612).GetInt())); return;
  case 10614: send(MsgProfileSize, GetProfileSizeParam(control(10614).GetInt())); return;
  case 10616: send(MsgOutputOption, 3, control(10616).GetBool() ? 3 : 0); return;
  default: return;
  }
}

// Serves the mode list, the slider and the field. When the call is put off, the lambda keeps the
// id alone, so the controls are read again at the time it runs.
void VowxTavik3Dlg::SendInkSavingLimit(int id) {
  // The library's own settings of these controls are not sent back; the user's are, once the
  // program is free.
  if (!ActNowOrWhenFree(this, [this, id] { SendInkSavingLimit(id); })) return;
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  VowxControlAccess mode = control(kLimitMode);
  int limit = control(kLimitSlider).GetInt();
  if (id == kLimitField) {
    limit = control(kLimitField).GetString().ToInt();
    control(kLimitSlider).SetInt(limit);
  } else if (id == kLimitSlider) {
    control(kLimitField).ChangeString(Number(limit));
  }
  // A mode change skips the comparison and is sent in any case, with the limit the slider shows.
  if (id != kLimitMode) {
    // The slider and its field show one value: what one sent, the other has sent too.
    const bool changed = HasTextChanged(id, Number(limit));
    // After a move of the slider to 280, "280" is remembered for both controls, so an event from
    // the field with 280 finds no change and returns.
    HasTextChanged(id == kLimitSlider ? kLimitField : kLimitSlider, Number(limit));
    if (!changed) return;
    // A limit of the user's own is no longer the profile's.
    if (mode.GetInt() == 2) mode.SetInt(1);
  }
  // The mode is read here, after the block above may have moved it from 2 to 1, so the text
  // carries the new mode.
  SendToApp(VoCommMessage(MsgTotalInkLimit, taskHandles[InkSavingTask], 0, GetInkSavingLimitText(limit, mode.GetInt())));
}

void VowxTavik3Dlg::EditCustomExceptions() {
  // When Edit returns false, neither the check box nor the library is touched.
  if (!VowxTavik3CustomExceptionsDlg::Edit(this, customExceptionsText, !IsOEM())) return;
  // The tick follows the text: no exceptions left means no tick.
  VowxControlAccess(this, 10599).SetBool(!customExceptionsText.IsEmpty());
  SendToApp(MakeCustomExceptionsMessage(taskHandles[InkSavingTask], customExceptionsText));
}
