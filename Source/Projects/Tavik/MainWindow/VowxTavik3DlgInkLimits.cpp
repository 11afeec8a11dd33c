// The ink-limit groups of the device-link mode page and the printer settings page: their fields
// are committed on focus loss and Enter, the group is reconciled (VoInkLimits) and the limits go
// to the task context when they changed for it.
#include <algorithm>
#include <optional>

#include "VoError.h"
#include "VoPrinterMessageIds.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxTavik3Dlg.h"

namespace {

// Takes an edited ink-limit field, rebuilds its whole group of mode, total, black and
// maximum-black values, and has SyncInkLimitValues reconcile them. BindCommitHandlers attaches the
// focus, key and text-enter handlers; all three go through CommitInkLimitField, which sends an id
// either to the illuminant text or to SyncInkLimits. The controls flagged in the result are
// rewritten, then the group's send method asks its memo whether the task needs the new limits. The
// adapter class lets the reconciliation work on a black-point panel through the VoInkBlackPoint
// interface.
class BlackPointControl : public VoInkBlackPoint {
public:
  explicit BlackPointControl(VowxCustomBlackPointControl* control) : control(control) {}
  void SetMode(int mode) override { control->SetMode(mode); }
  void SetInputValue(int index, int value) override { control->SetInputValue(index, value); }
  VoString GetValueText() const override { return control->GetValueText(false); }
  VoString GetBalancedValue(int limit) const override { return control->GetBalancedValue(limit); }

private:
  // Not owned; the adapter lives for one SyncInkLimits call and the panel must outlast it.
  VowxCustomBlackPointControl* control;
};

// The fields committed on focus loss and Enter; the viewing-condition value fields with the list
// whose text they complete.
constexpr int kInkLimitFields[] = {10328, 10331, 10334, 10336, 10535, 10538, 10541, 10543};
struct IlluminantField {
  int field;
  int choice;
};
// Leaving field 10493, for example, calls SetIlluminantText(10492, 10493).
constexpr IlluminantField kIlluminantFields[] = {{10493, 10492}, {10509, 10508}};
// Enter reaches these controls too: their own inputs act on it.
constexpr int kEnterContinues[] = {10336, 10543};

template <size_t N>
bool Contains(const int (&ids)[N], int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool IsEnter(int keyCode) { return keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER; }

} // namespace

// The id names the control that changed and must belong to one of the two groups, otherwise this
// throws; CommitInkLimitField filters ids before calling.
void VowxTavik3Dlg::SyncInkLimits(int id) {
  VoInkGroup group;
  VoInkRole role;
  if (!FindInkLimitControl(id, group, role)) throw VoError(ErrBadArgument, nullptr, __FILE__, __LINE__);
  const VoInkLimitIds& ids = GetInkLimitIds(group);
  // The edited text field is the one source read as text; every other value comes from its slider.
  // After typing in blackText, black is parsed from the text while total still comes from
  // totalSlider.
  auto read = [this, id](int slider, int text) {
    return id == text ? VowxControlAccess(this, text).GetString().ToInt() : VowxControlAccess(this, slider).GetInt();
  };
  VoInkLimitValues values;
  values.mode = VowxControlAccess(this, ids.mode).GetInt();
  values.total = read(ids.totalSlider, ids.totalText);
  values.black = read(ids.blackSlider, ids.blackText);
  values.maxBlack = read(ids.maxBlackSlider, ids.maxBlackText);

  // Either panel pointer may be null. SyncInkLimitValues then gets a null black point or an empty
  // channelActive function.
  VowxCustomBlackPointControl* blackPointControl = group == VoInkGroup::DeviceLink ? panel10336 : panel10543;
  VowxColorSelectControl* channels = group == VoInkGroup::DeviceLink ? panel10320 : panel10530;
  std::optional<BlackPointControl> blackPoint;
  if (blackPointControl) blackPoint.emplace(blackPointControl);
  std::function<bool(int)> channelActive;
  if (channels) channelActive = [channels](int index) { return channels->IsChannelActive(index); };

  const VoInkLimitResult result =
      SyncInkLimitValues(role, values, blackPoint ? &*blackPoint : nullptr, channelActive);
  auto number = [](int value) { return VoString().SetNumber(value); };
  if (result.writeTotalSlider) VowxControlAccess(this, ids.totalSlider).SetInt(result.total);
  if (result.writeTotalText) VowxControlAccess(this, ids.totalText).ChangeString(number(result.total));
  if (result.writeBlackSlider) VowxControlAccess(this, ids.blackSlider).SetInt(result.black);
  if (result.writeBlackText) VowxControlAccess(this, ids.blackText).ChangeString(number(result.black));
  if (result.writeMaxBlackText) VowxControlAccess(this, ids.maxBlackText).ChangeString(number(values.maxBlack));

  // This runs even when no control was rewritten; the memo in the send method decides whether
  // messages go out.
  if (group == VoInkGroup::DeviceLink)
    SendDeviceLinkInkLimits(result.modeText, result.total, result.black);
  else
    SendPrinterInkLimits(result.modeText, result.total, result.black);
}

// The three messages go out together or not at all, depending on what Take answers for this target
// and these values.
void VowxTavik3Dlg::SendDeviceLinkInkLimits(const VoString& modeText, int maxInk, int maxBlackInk) {
  const VoCommId target = taskHandles[DeviceLinkTask];
  if (!deviceLinkInkMemo.Take(target, modeText, maxInk, maxBlackInk)) return;
  SendToApp(VoCommMessage(MsgTotalInkLimit, target, 0, VoString().SetNumber(maxInk)));
  SendToApp(VoCommMessage(MsgBlackInkLimit, target, 0, VoString().SetNumber(maxBlackInk)));
  SendToApp(VoCommMessage(MsgInkLimitLock, target, 0, modeText));
}

// Printer counterpart with its own memo and message ids; keep the argument order of Take the same
// in both.
void VowxTavik3Dlg::SendPrinterInkLimits(const VoString& modeText, int maxInk, int maxBlackInk) {
  const VoCommId target = taskHandles[PrinterTask];
  if (!printerInkMemo.Take(target, modeText, maxInk, maxBlackInk)) return;
  SendToApp(VoCommMessage(MsgPrinterMaxInk, target, 0, VoString().SetNumber(maxInk)));
  SendToApp(VoCommMessage(MsgPrinterMaxBlackInk, target, 0, VoString().SetNumber(maxBlackInk)));
  SendToApp(VoCommMessage(MsgPrinterBlackPoint, target, 0, modeText));
}

void VowxTavik3Dlg::BindCommitHandlers() {
  for (int id : kInkLimitFields) BindInkLimitField(id);
  for (const IlluminantField& f : kIlluminantFields) BindInkLimitField(f.field);
}

// Key and focus events do not travel up to the parent window, so the handlers are bound on the
// field itself. A second call for the same field would bind them twice.
void VowxTavik3Dlg::BindInkLimitField(int id) {
  wxWindow* field = FindForSetup(id);
  if (!field) return;
  field->Bind(wxEVT_KILL_FOCUS, &VowxTavik3Dlg::OnInkLimitFocusLost, this);
  field->Bind(wxEVT_KEY_DOWN, &VowxTavik3Dlg::OnInkLimitKey, this);
  field->Bind(wxEVT_TEXT_ENTER, &VowxTavik3Dlg::OnInkLimitEnter, this);
}

// Returns true when the event is used up. Enter in 10328 gives true, Enter in 10336 commits but
// gives false so that the panel still sees the key, and an unknown id gives false with nothing
// done.
bool VowxTavik3Dlg::CommitInkLimitField(int id, bool enter) {
  for (const IlluminantField& f : kIlluminantFields) {
    if (f.field != id) continue;
    SetIlluminantText(f.choice, f.field);
    return true;
  }
  if (!Contains(kInkLimitFields, id)) return false;
  SyncInkLimits(id);
  return !(enter && Contains(kEnterContinues, id));
}

void VowxTavik3Dlg::OnInkLimitFocusLost(wxFocusEvent& event) {
  // The focus change itself always goes on.
  event.Skip();
  CommitInkLimitField(event.GetId(), false);
}

void VowxTavik3Dlg::OnInkLimitKey(wxKeyEvent& event) {
  // The commit runs for Enter alone because of the short circuit. Other keys must be skipped, or
  // typing in the field would stop working.
  if (!IsEnter(event.GetKeyCode()) || !CommitInkLimitField(event.GetId(), true)) event.Skip();
}

void VowxTavik3Dlg::OnInkLimitEnter(wxCommandEvent& event) {
  if (!CommitInkLimitField(event.GetId(), true)) event.Skip();
}
