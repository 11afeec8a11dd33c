// The edit-link task's pages (4 edited chart, profiles and exceptions, 5 save): the library's
// messages to them and the commands of their controls.
#include <wx/wupdlock.h>

#include "VoEditLinkRules.h"
#include "VoLinkTaskMessageIds.h"
#include "VoTavikTexts.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxControlAccess.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUserEvents.h"

namespace {

constexpr int kNextId = 10233;
constexpr int kChartNameId = 10401;
constexpr int kSourceId = 10403;
constexpr int kTargetId = 10405;
constexpr int kRangeSliderId = 10431;
constexpr int kRangeFieldId = 10432;
constexpr int kNameId = 10434;
constexpr int kFormatId = 10436;
constexpr int kSizeId = 10438;
constexpr int kEmbedId = 10442;

// The id 10400 is also the fit check box whose command OnEditLinkCommand handles, so both places
// must name the same control.
const VowxTavik3Dlg::PatchView kPatchView = {10406, 10400, 0};

// The information texts of page 4 by the param of 3012.
struct InfoText {
  int param;
  int id;
};
// The params have gaps, so HandleEditLinkMessage searches the table instead of indexing it: param
// 5 fills control 10417, while param 3 matches no row and changes nothing.
constexpr InfoText kInfoTexts[] = {{0, 10408}, {1, 10415}, {2, 10416}, {5, 10417}, {7, 10418}, {8, 10419}};

VoString Number(int value) { return VoString().SetNumber(value); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Library messages

void VowxTavik3Dlg::HandleEditLinkMessage(const VoCommMessage& message) {
  // The meaning of text and param depends on the message id. For MsgElementState, param names the
  // element by the id of another message and text carries its state as a number.
  const VoString text = message.GetText();
  const int param = message.GetParam();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  switch (message.GetId()) {
  case MsgElementState: {
    const bool state = text.ToInt() != 0;
    switch (param) {
    case MsgEditLinkSave: control(kNextId).Enable(state); break;
    case MsgEditLinkExceptions: {
      // Here the number is a mask with one answer per box, not a single on or off, so state is not
      // used: it would be true for every box as soon as one bit is set.
      const int enabled = text.ToInt();
      for (const VoExceptionBit& box : GetEditLinkExceptionBits())
        control(box.id).Enable(IsEditLinkExceptionSet(enabled, box.id));
      break;
    }
    case MsgEditLinkExceptionRange:
      for (int id : {10430, kRangeSliderId, kRangeFieldId}) control(id).Enable(state);
      break;
    case MsgOutputOption:
      // The message's value picks the output option. Both sizers are laid out afterwards because a
      // control that appears or disappears changes the space left for its neighbours.
      if (message.GetValue() == 3) control(kEmbedId).Show(state);
      if (message.GetValue() == 6) control(10440).Show(state);
      VoLayoutSizer(gELSaveOptionsRowSizer);
      VoLayoutSizer(gELSaveTopSizer);
      break;
    default: break;
    }
    break;
  }
  case MsgViewData:
  case MsgViewCompareData: ShowPatchMessage(kPatchView, message, message.GetId() == MsgViewCompareData); break;
  case MsgViewData3: {
    auto* pane = dynamic_cast<VowxCmpColorPatchesPane*>(FindControl(kPatchView.pane));
    if (!pane) break;
    // The lock holds back painting until the end of this case, so the new display mode and the new
    // marks appear together.
    wxWindowUpdateLocker frozen(pane);
    pane->SetDisplayMode(control(kPatchView.fit).GetBool() ? 1 : 0);
    pane->SetMarks(text);
    break;
  }
  case MsgTaskInfoText:
    for (const InfoText& info : kInfoTexts)
      if (info.param == param) control(info.id).SetString(text);
    break;
  case MsgEditChart: SetStaticTextFitted(this, kChartNameId, text, true); break;
  // The library's param is not the list's entry number. GetProfileSizeEntry converts it here and
  // GetProfileSizeParam converts back in OnEditLinkCommand; the format list below works in the
  // same way with its own pair.
  case MsgEditLinkProfileSize: SelectIfPresent(this, kSizeId, GetProfileSizeEntry(param)); break;
  case MsgEditLinkProfileFormat: SelectIfPresent(this, kFormatId, GetProfileFormatEntry(param)); break;
  case MsgEditLinkExceptions:
    // The mask arrives in param and sets the ticks. Which boxes can be used comes separately,
    // through MsgElementState.
    for (const VoExceptionBit& box : GetEditLinkExceptionBits())
      control(box.id).SetBool(IsEditLinkExceptionSet(param, box.id));
    break;
  case MsgEditLinkExceptionRange:
    // Slider and field show one value, so both are set from the same param.
    control(kRangeSliderId).SetInt(param);
    control(kRangeFieldId).ChangeString(Number(param));
    break;
  case MsgEditLinkSaveName: control(kNameId).ChangeString(FitProposedFileName(text)); break;
  case MsgEditLinkSource:
  case MsgEditLinkDestination: {
    // Both messages fill a list one entry at a time: param is the entry and text its name. Entry 0
    // with an empty text is not replaced by "Unknown" but passed on as it is.
    VowxControlAccess list = control(message.GetId() == MsgEditLinkSource ? kSourceId : kTargetId);
    // Entry 0 stands for a profile the link does not name.
    if (param == 0 && !text.IsEmpty())
      list.SetItemString(0, "Unknown", "Unknown");
    else
      list.SetItemString(param, text);
    list.EnableIfNotEmpty();
    break;
  }
  default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands

void VowxTavik3Dlg::OnEditLinkCommand(wxCommandEvent& event) {
  // A control changed by a library message is not echoed back to the library; the user's change
  // made meanwhile is sent once the program is free.
  if (!ActNowOrWhenFree(this, this, &VowxTavik3Dlg::OnEditLinkCommand, event)) return;
  const int id = event.GetId();
  const VoCommId target = taskHandles[EditLinkTask];
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  // The argument order differs from that of VoCommMessage: send takes the value before the text. A
  // call with only a text must therefore fill in both numbers, as the one for kNameId does with 0,
  // 0.
  auto send = [this, target](int message, int64_t param = 0, int64_t value = 0, const VoString& text = VoString()) {
    SendToApp(VoCommMessage(message, target, param, text, value));
  };

  // The boxes are tested before the switch because their ids come from the rules and not from
  // constants here. A click on one box sends the state of all of them as one mask, the same form
  // in which HandleEditLinkMessage receives it.
  if (IsEditLinkExceptionBox(id)) {
    send(MsgEditLinkExceptions, GetEditLinkExceptionMask([&control](int box) { return control(box).GetBool(); }));
    return;
  }
  switch (id) {
  // One button serves both pages: on ELSelect it moves on to ELSave, and on ELSave it starts the
  // save. On another page it does nothing.
  case kNextId:
    if (GetCurrentPage() == TavikPage::ELSelect)
      ShowPage(TavikPage::ELSave, pageFlags);
    else if (GetCurrentPage() == TavikPage::ELSave)
      SendEditLinkSave();
    return;
  // The library asks for the file itself.
  case 10399: send(MsgEditChart); return;
  case 10400: SetPatchFitWidth(kPatchView, "PrefsViewOptions/ELFitWidthCheck"); return;
  case kSourceId:
  case kTargetId:
    // Without a choice nothing is sent, so the library keeps the profile it has.
    if (const std::optional<VoProfileChoice> choice = GetProfileChoice(this, event))
      send(id == kSourceId ? MsgEditLinkSource : MsgEditLinkDestination, choice->entry);
    return;
  case kRangeSliderId:
  case kRangeFieldId: {
    // The control the user changed supplies the number and the other one is brought into line
    // before the library hears of it. With the slider at 20, the field is set to "20" and 20 is
    // sent as the param.
    const int range = id == kRangeSliderId ? control(id).GetInt() : control(id).GetString().ToInt();
    if (id == kRangeSliderId)
      control(kRangeFieldId).ChangeString(Number(range));
    else
      control(kRangeSliderId).SetInt(range);
    send(MsgEditLinkExceptionRange, range);
    return;
  }
  case kNameId: send(MsgEditLinkSaveName, 0, 0, control(kNameId).GetString()); return;
  case kFormatId: send(MsgEditLinkProfileFormat, GetProfileFormatParam(control(kFormatId).GetInt())); return;
  case kSizeId: send(MsgEditLinkProfileSize, GetProfileSizeParam(control(kSizeId).GetInt())); return;
  // Param 3 names the option, the same number that arrives as the value of MsgElementState for
  // this box. The value sent is 3 when ticked and 0 when not.
  case kEmbedId: send(MsgOutputOption, 3, control(kEmbedId).GetBool() ? 3 : 0); return;
  default: return;
  }
}

void VowxTavik3Dlg::SendEditLinkSave() {
  // GetSaveFlags asks for each option's state through the callback, so the flags reflect the
  // controls at the moment of saving. They travel as the message's value, with the name as its
  // text.
  const int flags = GetSaveFlags(GetEditLinkSaveFlags(), [this](int id) { return GetOptionState(this, id); });
  const VoCommId target = taskHandles[EditLinkTask];
  // The signature goes to the same task ahead of the save message; keep that order, so that it is
  // there when the save is requested.
  SendOEMSignature(target);
  VoLayoutSizer(gELSaveTopSizer);
  // Pending painting of the book is done now, before the save message is sent.
  if (book) book->Update();
  SendToApp(VoCommMessage(MsgEditLinkSave, target, 0, VowxControlAccess(this, kNameId).GetString(), flags));
}
