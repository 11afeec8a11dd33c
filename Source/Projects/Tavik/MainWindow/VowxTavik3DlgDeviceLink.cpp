// The device-link task's pages (1 profiles, 2 mode with its rendering, exceptions and
// black-generation tabs, 3 save): the library's messages to them and the commands of their
// controls.
#include <wx/bookctrl.h>

#include "VoDeviceLinkMessageIds.h"
#include "VoColorSpace.h"
#include "VoDeviceLinkRules.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VoPrinterRules.h"
#include "VoTavikTexts.h"
#include "VowxBook.h"
#include "VowxColorPatchesExPane.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxFilteredComboBox.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUserEvents.h"

namespace {

// Clicks on 10233 walk the task forward: OnDeviceLinkCommand decides from the page shown whether
// to change page, change tab or send the save. Its enabled state goes through FilterEnableState
// wherever this code sets it.
constexpr int kNextId = 10233;
constexpr int kStrategyList = 10304;
constexpr int kBlackPointList = 10325;
constexpr int kProfileEntry = 3;  // "Profile" of the black-point list
// Written in place of a text for an entry of kMoreStrategies whose strategy has no key.
// GetBlackStrategyEntryAt answers -1 for such an item, so choosing it selects no strategy.
constexpr const char* kRule = "-----------------";

// Element states that only enable or disable controls.
const std::initializer_list<VoControlRow> kEnableRows = {
    {MsgBlackStart, {10309, 10310}},        {MsgBlackWidth, {10312, 10313}},
    {MsgRenderingMode, {10252}},            {MsgAdvancedRendering, {10253, 10255, 10256}},
    {MsgInkSaving, {10315, 10316}},         {MsgBlackControl, {10321, 10322, 10323}},
    {MsgTotalInkLimit, {10327, 10328}},     {MsgBlackInkLimit, {10330, 10331}},
    {MsgExceptionRange, {10295, 10296}},    {MsgCompensateTAC, {10318}},
    {MsgAdvancedPerceptual, {10258, 10259, 10260}}, {MsgMultiColorMode, {10302}},
    {MsgSharedSetting, {10345}},            {MsgGrayBalance, {10262, 10265}},
};

// Messages whose param every listed control takes.
const VoControlRow kParamRows[] = {
    {MsgBlackStart, {10309, 10310}},     {MsgBlackWidth, {10312, 10313}}, {MsgInkSaving, {10315, 10316}},
    {MsgExceptionRange, {10295, 10296}}, {MsgGrayBalance, {10262, 10265}}, {MsgCompensateTAC, {10318}},
    {MsgSharedSetting, {10345}},
};

// Slider and number field pairs mirrored into each other; each change sends the value as param.
struct Pair {
  int slider, field, message;
};
// The same five messages stand in kParamRows for the opposite direction. A pair added here needs
// its row there too, or the library's value will not reach the two controls.
const Pair kPairs[] = {
    {10309, 10310, MsgBlackStart},     {10312, 10313, MsgBlackWidth}, {10315, 10316, MsgInkSaving},
    {10295, 10296, MsgExceptionRange}, {10262, 10265, MsgGrayBalance},
};

// The filtered profile boxes and the message a choice in each sends with the entry as param.
struct ProfileBox {
  int id, message;
};
const ProfileBox kProfileBoxes[] = {
    {10238, MsgSourceProfile}, {10241, MsgDestinationProfile}, {10266, MsgCorrectionProfile}};

// The save page's output check boxes: what each adds when offered, and when also checked.
const VoSaveFlag kSaveFlags[] = {{10359, 1, 4, false}, {10357, 2, 8, false}, {10358, 16, 32, true}};

// Element state 4146: the value names the output check box shown or hidden.
struct OutputRow {
  int value, id;
};
const OutputRow kOutputRows[] = {{3, 10360}, {4, 10359}, {6, 10358}};

// The items of 10304 from index 6 on that the library may allow.
const int kMoreStrategies[] = {6, kStrategyPreserveSeparation, kStrategyPreserveBlack, 9, kStrategySaveInk};

VoString Number(int value) { return VoString().SetNumber(value); }

// The key doubles as the fallback, so a text the language lacks still yields something to show and
// to compare with in GetBlackStrategyEntryAt.
VoString Translate(const char* key) { return VoLanguage::Instance()->GetString(key, key); }

// The colour-space name of a signature, empty for one that is no colour space.
VoString ColorSpaceText(int64_t signature) {
  // The range is checked before the narrowing cast. Without it 0x152474220 would be cut down to
  // 0x52474220, the signature of RGB, and an invalid value would be shown as a real colour space.
  if (signature <= 0 || signature > UINT32_MAX) return VoString();
  const uint32_t space = static_cast<uint32_t>(signature);
  return IsKnownColorSpace(space) ? GetColorSpaceName(space) : VoString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Library messages

void VowxTavik3Dlg::HandleDeviceLinkMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const int param = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  // The messages of this table have no case in the switch below, so this loop is their whole
  // handling. MsgBlackStart with param 30, for example, sets both 10309 and 10310 to 30.
  for (const VoControlRow& row : kParamRows)
    if (row.message == message.GetId())
      for (int id : row.ids) control(id).SetInt(param);

  switch (message.GetId()) {
  case MsgElementState: HandleDeviceLinkElementState(message); break;
  case MsgTextCommand:
    // For this text the param is a bit mask of channels and the value goes into the range of the
    // ink limits. Any other text of the message is tried as a freeze or release of the preset
    // choice 10342.
    if (text == "ChannelsActive") {
      if (panel10336) panel10336->SetActiveMask(static_cast<uint32_t>(param));
      if (panel10320) panel10320->HandleOnce(message);
      SetDLInkLimitRange(this, static_cast<int>(value));
      VowxControlAccess next = control(kNextId);
      // The button's present state is the filter's input, as no separate record of it is kept
      // here.
      next.Enable(FilterEnableState(kNextId, next.IsEnabled()));
    } else {
      // Only a freeze made here is undone here.
      static bool frozeChoice = false;
      // The flag is static because a freeze and its release come in separate messages, so it has
      // to outlive the call.
      ApplyFreezeText(dynamic_cast<wxChoice*>(FindControl(10342)), text, frozeChoice);
    }
    break;
  // UCR and GCR move the list only while the strategy code is 6. Under another code the entry
  // stays -1, FindBlackStrategyItem finds nothing and the selection is kept. GCR with amount 50
  // under code 2 thus leaves the list alone but still puts 50 into 10306 and 10307.
  case MsgBlackGeneration: {
    const VoBlackGeneration generation = ReadBlackGeneration(text);
    int entry = -1;
    switch (generation.kind) {
    case VoBlackGeneration::UCR: entry = blackStrategyCode == 6 ? kStrategyUCR : -1; break;
    case VoBlackGeneration::GCR: entry = blackStrategyCode == 6 ? kStrategyGCR : -1; break;
    case VoBlackGeneration::MinK: entry = kStrategyMinK; break;
    case VoBlackGeneration::MaxK: entry = kStrategyMaxK; break;
    default: entry = kStrategyDestination; break;
    }
    // An entry is a strategy's number, an item its position in the list. The two need not agree,
    // so the entry is looked up before it is selected.
    if (const int item = FindBlackStrategyItem(entry); item >= 0) control(kStrategyList).SetInt(item);
    const bool gcr = generation.kind == VoBlackGeneration::GCR;
    for (int id : {10306, 10307}) {
      if (gcr) control(id).SetInt(generation.amount);
      // Both conditions count: the amount belongs to GCR alone, and the message's value can still
      // keep it disabled.
      control(id).Enable(gcr && value != 0);
    }
    break;
  }
  case MsgBlackStrategy:
    // The code is stored even if the list has no item for it, because the MsgBlackGeneration case
    // tests it and SendBlackStrategy sends it again when the selection has no code of its own.
    blackStrategyCode = param;
    if (const int item = FindBlackStrategyItem(GetBlackStrategyEntryOfCode(param)); item >= 0)
      control(kStrategyList).SetInt(item);
    break;
  case MsgSourceProfile:
  case MsgDestinationProfile: {
    const bool source = message.GetId() == MsgSourceProfile;
    // The param is the position in the box that receives the profile's name. The value carries the
    // signature of its colour space, shown beside the box.
    control(source ? 10238 : 10241).SetItemString(param, text, VoString());
    VowxControlAccess info = control(source ? 10239 : 10242);
    const VoString space = ColorSpaceText(value);
    // Text and layout are touched only on a change. A value that is no colour space gives an empty
    // text, which clears the name of the profile before.
    if (info.GetString() != space) {
      info.SetString(space);
      info.Layout(0);
    }
    break;
  }
  case MsgCorrectionProfile:
    // Both tests are needed: a profile that happens to be called None at another position must
    // keep its name as written.
    if (param == 0 && text == "None")
      control(10266).SetItemString(0, "None", "DLNoCorrection");
    else
      control(10266).SetItemString(param, text, VoString());
    break;
  case MsgProfileSize:
    // The library's number is turned into a list entry here. The command of 10356 goes the other
    // way through GetProfileSizeParam, so the two conversions have to stay inverse; the same holds
    // for the format in 10354.
    SelectIfPresent(this, 10356, GetProfileSizeEntry(param));
    break;
  case MsgProfileFormat:
    SelectIfPresent(this, 10354, GetProfileFormatEntry(param));
    break;
  case MsgRenderingMode:
    // A code without an index, or an index past the end of the list, leaves the selection as it
    // was.
    if (const int index = GetRenderingModeIndex(param); index >= 0 && index < control(10252).GetCount())
      control(10252).SetInt(index);
    break;
  case MsgAdvancedRendering:
    // The index is checked as for the rendering mode, but the amount below is taken over even when
    // the mode is not. The slider gets the text as a number and the field gets the text itself.
    if (const int index = GetCompressionIndex(param); index >= 0 && index < control(10253).GetCount())
      control(10253).SetInt(index);
    control(10255).SetInt(text.ToInt());
    control(10256).ChangeString(text);
    break;
  case MsgExceptions:
    // The param is a bit mask that GetExceptionChecks spreads over the boxes. SendExceptions
    // builds the mask for the way back.
    for (const auto& [id, on] : GetExceptionChecks(static_cast<uint32_t>(param))) control(id).SetBool(on);
    break;
  case MsgInkLimitLock: HandleDeviceLinkBlackPoint(message); break;
  case MsgAdvancedPerceptual:
    // The value belongs to 10258 and the param to the slider and field. The command of these
    // controls sends them in the same places.
    control(10258).SetInt(static_cast<int>(value));
    control(10259).SetInt(param);
    control(10260).ChangeString(Number(param));
    break;
  case MsgTotalInkLimit:
  case MsgBlackInkLimit: {
    const bool total = message.GetId() == MsgTotalInkLimit;
    const int limit = ReadInkAmount(text);
    control(total ? 10327 : 10330).SetInt(limit);
    control(total ? 10328 : 10331).ChangeString(Number(limit));
    // The limit just received is noted under the task's handle, with total and black kept apart.
    if (total)
      deviceLinkInkMemo.SetTotal(taskHandles[DeviceLinkTask], limit);
    else
      deviceLinkInkMemo.SetBlack(taskHandles[DeviceLinkTask], limit);
    break;
  }
  case MsgBlackControl: {
    VowxControlAccess autoBox = control(10321);
    // A negative param means automatic. Otherwise, for param 80, the box is cleared and slider and
    // field show 80, but they are enabled only if the box itself is, so that a disabled group
    // stays disabled.
    if (param >= 0) {
      autoBox.SetBool(false);
      for (int id : {10322, 10323}) control(id).Enable(autoBox.IsEnabled());
      control(10322).SetInt(param);
      control(10323).ChangeString(Number(param));
    } else {
      autoBox.SetBool(true);
      for (int id : {10322, 10323}) control(id).Enable(false);
      // Only the field is blanked. The slider keeps its position, from which the command of 10321
      // restores the number when the user leaves automatic.
      control(10323).ChangeString(VoString());
    }
    break;
  }
  case MsgOutputOption: {
    const int channel = GetOutputChannel(message);
    // Just param 10 with a valid channel is used, and both panels get the same text so that they
    // agree on the channel.
    if (param != 10 || channel < 0) break;
    if (panel10336) panel10336->SetChannel(channel, text);
    if (panel10320) panel10320->SetChannel(channel, text);
    break;
  }
  case MsgSettingsPreset:
    for (int id : {10244, 10342}) FillSettingsChoice(id, message);
    break;
  case MsgSaveName: control(10349).ChangeString(FitProposedFileName(text)); break;
  case MsgPreviewChoice: ShowBlackGenerationPreview(text); break;
  case MsgDeviceLinkPatchData: {
    // Without the pane the whole message is dropped, including the text for 10299. The value tells
    // what the text is: 0 patch data, 1 marks, 2 the text for 10299.
    auto* pane = dynamic_cast<VowxColorPatchesExPane*>(FindControl(10300));
    if (!pane) break;
    // The pane takes the task's own messages for its patches from now on.
    pane->SetCommId(taskHandles[DeviceLinkTask]);
    if (value == 0)
      pane->SetPatchData(text, param);
    else if (value == 1)
      pane->SetMarks(text);
    else if (value == 2)
      control(10299).SetString(text);
    break;
  }
  case MsgDeviceLinkGraphScript:
    if (auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10267))) chart->AddScript(text);
    break;
  case MsgMultiColorMode:
    SetSeparationModes(this, 10302, param, text,
                       {"Strong", "Smooth", "SparseInks", "OnlyCMYK", "Preserve", "StrongPlus", "SmoothPlus"});
    break;
  case MsgHighlights:
    control(10298).SetInt(param);
    // Value 0 or less hides 10298, and the sizer must be laid out again after that. A negative
    // value or one past the list's end leaves the selection of 10297 alone.
    control(10298).Show(value > 0);
    if (value >= 0 && value < control(10297).GetCount()) control(10297).SetInt(static_cast<int>(value));
    VoLayoutSizer(gDLHighlightsBoxSizer);
    break;
  default: break;
  }
}

// In this message the param names the element by its own message id, the text holds the state as a
// number and the value narrows down which part is meant. Elements of kEnableRows are finished by
// the table, as none of them has a case in the switch; the others need more than enabling.
void VowxTavik3Dlg::HandleDeviceLinkElementState(const VoCommMessage& message) {
  const bool state = message.GetText().ToInt() != 0;
  const int element = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  EnableElementRows(this, kEnableRows, element, state);

  switch (element) {
  case MsgBlackGeneration: {
    // Permission from the library is not enough: the amount is enabled only if the selected
    // strategy uses one.
    const bool gcr = state && UsesGCRAmount(GetBlackStrategyEntryAt(control(kStrategyList).GetInt()));
    for (int id : {10306, 10307}) control(id).Enable(gcr);
    break;
  }
  case MsgOutputOption:
    // The state shows or hides the box instead of enabling it. Value 4 with text 1, for example,
    // shows 10359. Both sizers are then laid out to fit the changed row.
    for (const OutputRow& row : kOutputRows)
      if (row.value == value) control(row.id).Show(state);
    VoLayoutSizer(gDLSaveOptionsRowSizer);
    VoLayoutSizer(gDLSaveTopSizer);
    break;
  case MsgBlackStrategy:
    control(kStrategyList).Enable(state);
    // The value, not the state, decides whether the additional strategies are in the list, so they
    // can be present while the list is disabled.
    OfferMoreBlackStrategies(value >= 1);
    break;
  case MsgDeviceLinkSave: {
    // The filter is asked about 10233, yet its answer applies to the four controls together. It is
    // not asked when the library itself disables the saving.
    const bool enable = state && FilterEnableState(kNextId, state);
    for (int id : {10244, 10342, 10245, kNextId}) control(id).Enable(enable);
    break;
  }
  // The text is read again as a number because it is a mask here; the boolean state would lose the
  // bits.
  case MsgExceptions: EnableExceptionOptions(message.GetText().ToInt()); break;
  case MsgInkLimitLock: {
    VowxControlAccess mode = control(kBlackPointList);
    mode.Enable(state);
    const int index = mode.GetInt();
    if (panel10320) {
      // With index 3, the profile's own black point, the channel panel, 10319 and the limit in
      // 10333 and 10334 are disabled whatever the state. Indexes 0 to 2 follow the state, and at
      // another index, such as -1 for no selection, 10333 and 10334 stay as they are.
      const bool channels = state && index != kProfileEntry;
      panel10320->Enable(channels);
      control(10319).Enable(channels);
    }
    if (panel10336) panel10336->SetMode(index);
    if (index >= 0 && index <= 2)
      for (int id : {10333, 10334}) control(id).Enable(state);
    else if (index == kProfileEntry)
      for (int id : {10333, 10334}) control(id).Enable(false);
    break;
  }
  case MsgSettingsPreset:
    // The value picks the target of the state: a single control, a menu item, both preset choices
    // for -1, or the busy display of the page for -2.
    switch (value) {
    case 0: control(10245).Enable(state); break;
    case 2: control(10344).Enable(state); break;
    case 3: control(10343).Enable(state); break;
    case -1: for (int id : {10244, 10342}) control(id).Enable(state); break;
    case 4: EnableMenuItem(5052, state); break;
    case 5: EnableMenuItem(5051, state); break;
    case -2: SetPageBusy(state, VoString()); break;
    default: break;
    }
    break;
  default: break;
  }
}

void VowxTavik3Dlg::OfferMoreBlackStrategies(bool more) {
  VowxControlAccess list(this, kStrategyList);
  constexpr int first = 6;
  if (!more) {
    // Deleting from the end keeps the indexes of the items still to be deleted valid.
    for (int i = list.GetCount() - 1; i >= first; --i) list.DeleteItem(i);
    return;
  }
  // The five additional strategies fill indexes 6 to 10, so a list with eleven items is complete.
  // A shorter one is written again from index 6.
  if (list.GetCount() - 1 > 9) return;
  // Each item is written with its English text as the fallback and carries its entry, so that
  // what the user sees and what is sent agree whatever the list held before.
  int index = first;
  for (int entry : kMoreStrategies) {
    const VoBlackStrategy* strategy = GetBlackStrategy(entry);
    if (strategy && strategy->key)
      list.SetItemString(index, strategy->key, strategy->key);
    else
      list.SetItemString(index, kRule, VoString());
    // One is added so that 0 can mean an item without a tag: entry 6 is stored as 7.
    // GetBlackStrategyEntryAt subtracts it again, so both places must change together.
    list.SetItemData(index, entry + 1);
    ++index;
  }
}

// The answer is a strategy entry, or -1 for no selection, an index out of range or a separator.
// The const_cast is there because the accessor takes a non-const window; only reading calls
// follow.
int VowxTavik3Dlg::GetBlackStrategyEntryAt(int index) const {
  VowxControlAccess list(const_cast<VowxTavik3Dlg*>(this), kStrategyList);
  if (index < 0 || index >= list.GetCount()) return -1;
  // Items written here carry their entry plus one; the others are known by their text.
  if (const int tag = list.GetItemData(index); tag > 0) {
    const VoBlackStrategy* strategy = GetBlackStrategy(tag - 1);
    return strategy && strategy->key ? tag - 1 : -1;
  }
  // Untagged items show a translated text, so the comparison has to translate the keys in the same
  // way.
  return FindBlackStrategyEntry(list.GetItemString(index), [](const char* key) { return Translate(key); });
}

int VowxTavik3Dlg::FindBlackStrategyItem(int entry) const {
  // This must come before the search: separators also report -1, and looking for -1 would find and
  // select one of them.
  if (entry < 0) return -1;
  const int count = VowxControlAccess(const_cast<VowxTavik3Dlg*>(this), kStrategyList).GetCount();
  for (int i = 0; i < count; ++i)
    if (GetBlackStrategyEntryAt(i) == entry) return i;
  return -1;
}

// Params 1 to 3 each deliver one text and end there. With another param the text describes the
// whole black point, which is parsed and spread over the list, the limit controls and both channel
// panels.
void VowxTavik3Dlg::HandleDeviceLinkBlackPoint(const VoCommMessage& message) {
  const VoString text = message.GetText();
  switch (message.GetParam()) {
  case 1: VowxControlAccess(this, 10337).SetString(text); return;
  case 2:
    if (panel10336) panel10336->SetCMYChannels(text);
    return;
  case 3:
    if (panel10336) panel10336->SetExtraText(text);
    return;
  default: break;
  }
  const VoBlackPointText point = ReadBlackPointText(text, true);
  // Mode -1 stands for no recognised mode: the list keeps its selection, while the limit and the
  // channel values are still taken over.
  if (point.mode != -1) VowxControlAccess(this, kBlackPointList).SetInt(point.mode);
  VowxControlAccess(this, 10333).SetInt(point.maxBlack);
  VowxControlAccess(this, 10334).ChangeString(Number(point.maxBlack));
  const VoString values = point.ValueText();
  if (panel10336) {
    panel10336->SetValues(values);
    panel10336->SetMode(point.mode);
  }
  if (panel10320) panel10320->ShowChannels(values);
  // Modes 0 to 2 allow the limit to be edited. Mode 3, the profile's own, and -1 disable it.
  const bool limited = point.mode >= 0 && point.mode <= 2;
  for (int id : {10333, 10334}) VowxControlAccess(this, id).Enable(limited);
}

void VowxTavik3Dlg::ShowBlackGenerationPreview(const VoString& text) {
  auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10338));
  if (!chart) return;
  // This text first prepares the background for the selected strategy. Other texts go straight to
  // the chart as script.
  if (text == "show") {
    auto checked = [this](int id) { return VowxControlAccess(this, id).GetBool(); };
    VoString picture;
    switch (GetBlackStrategyEntryAt(VowxControlAccess(this, kStrategyList).GetInt())) {
    case kStrategyPreserveSeparation:
      // The picture follows the two check boxes. With 10318 off it is SamplePreserveSep.png
      // whatever 10317 says; with 10318 on, 10317 chooses between the pictures ending in 2 and 3.
      picture = checked(10318) ? (checked(10317) ? "SamplePreserveSep3.png" : "SamplePreserveSep2.png")
                               : "SamplePreserveSep.png";
      break;
    case kStrategyPreserveBlack: picture = "SamplePreserveBlack.png"; break;
    case kStrategySaveInk: picture = checked(10317) ? "SampleSaveInk2.png" : "SampleSaveInk.png"; break;
    default: break;
    }
    bool shown = false;
    if (!picture.IsEmpty()) {
      // A missing picture only loses the picture: the chart is still drawn, on its grid.
      try {
        chart->SetBackgroundImage(picture);
        shown = true;
      } catch (const VoError&) {
        chart->RemoveBackgroundImage();
      }
    } else {
      // A strategy without a picture must clear the background, or the one of the strategy shown
      // before would remain.
      chart->RemoveBackgroundImage();
    }
    chart->ShowGrid(!shown);
  }
  // The text show is passed on as well, after background and grid have been set.
  chart->AddScript(text);
}

// ---------------------------------------------------------------------------------------------
// Commands

void VowxTavik3Dlg::OnDeviceLinkCommand(wxCommandEvent& event) {
  // A control changed by a library message is not echoed back to the library; the user's change
  // made meanwhile is sent once the program is free.
  if (!ActNowOrWhenFree(this, this, &VowxTavik3Dlg::OnDeviceLinkCommand, event)) return;
  const int id = event.GetId();
  const VoCommId target = taskHandles[DeviceLinkTask];
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  // Value and text change places between this helper and the message: callers give param, value,
  // text, while VoCommMessage takes param, text, value. Keep that in mind when adding a call.
  auto send = [this, target](int message, int64_t param = 0, int64_t value = 0, const VoString& text = VoString()) {
    SendToApp(VoCommMessage(message, target, param, text, value));
  };

  for (const Pair& pair : kPairs) {
    if (id != pair.slider && id != pair.field) continue;
    // The control the user touched is the source and only its partner is written. Moving 10309 to
    // 40 puts 40 into 10310 and sends MsgBlackStart with 40.
    const int amount = id == pair.slider ? control(pair.slider).GetInt() : control(pair.field).GetString().ToInt();
    if (id == pair.slider)
      control(pair.field).ChangeString(Number(amount));
    else
      control(pair.slider).SetInt(amount);
    send(pair.message, amount);
    return;
  }
  if (IsExceptionSwitch(id)) {
    SendExceptions(id);
    return;
  }
  for (const ProfileBox& box : kProfileBoxes) {
    if (box.id != id) continue;
    // No result means there is no choice to report. The event still counts as handled.
    if (const std::optional<VoProfileChoice> choice = GetProfileChoice(this, event)) send(box.message, choice->entry);
    return;
  }

  switch (id) {
  case kNextId: {
    const int page = GetCurrentPage();
    // From the profiles the button goes directly to the save page; the mode page is opened by
    // 10245.
    if (page == TavikPage::DLProfiles) {
      ShowPage(TavikPage::DLSave, pageFlags);
    } else if (page == TavikPage::DLMode) {
      auto* notebook = dynamic_cast<wxBookCtrlBase*>(FindControl(10347));
      const int tab = notebook ? notebook->GetSelection() : -1;
      // On the mode page the button first visits the remaining tabs. With three tabs it goes from
      // 0 to 1 to 2 and then to the save page, which is also where it goes if there is no notebook
      // or no selected tab.
      if (notebook && tab >= 0 && tab + 1 < static_cast<int>(notebook->GetPageCount()))
        notebook->SetSelection(tab + 1);
      else
        ShowPage(TavikPage::DLSave, pageFlags);
    } else if (page == TavikPage::DLSave) {
      SendDeviceLinkSave();
    }
    return;
  }
  case 10244:
  case 10342: {
    const int data = control(id).GetSelectionData();
    // Value 0 chooses an existing preset by its item data, while value 3, sent for 10343, carries
    // a name. Negative data sends nothing.
    if (data >= 0) send(MsgSettingsPreset, data, 0);
    return;
  }
  case 10245: ShowPage(TavikPage::DLMode, pageFlags); return;
  case 10248:
    if (auto* combo = dynamic_cast<VowxFilteredComboBox*>(FindControl(10238))) combo->ResetFilter();
    return;
  case 10252:
    if (const int code = GetRenderingModeCode(control(10252).GetInt()); code >= 0) send(MsgRenderingMode, code);
    return;
  case 10253:
  case 10255:
  case 10256: {
    // The amount comes from the slider only if the slider was moved. A changed mode in 10253 sends
    // the field's text as it stands.
    const VoString amount = id == 10255 ? Number(control(10255).GetInt()) : control(10256).GetString();
    // Without a valid mode nothing is sent, but slider and field are still matched below.
    if (const int code = GetCompressionCode(control(10253).GetInt()); code >= 0) send(MsgAdvancedRendering, code, 0, amount);
    if (id == 10255) control(10256).ChangeString(amount);
    if (id == 10256) control(10255).SetInt(amount.ToInt());
    return;
  }
  case 10258:
  case 10259:
  case 10260: {
    // A change of 10258 alone sends the present amount of the slider along, since one message
    // holds both settings.
    const int amount = id == 10260 ? control(10260).GetString().ToInt() : control(10259).GetInt();
    if (id == 10260) control(10259).SetInt(amount);
    if (id == 10259) control(10260).ChangeString(Number(amount));
    send(MsgAdvancedPerceptual, amount, control(10258).GetInt());
    return;
  }
  case 10297:
  case 10298: {
    const int index = control(10297).GetInt();
    // The first entry needs no amount, so 10298 is hidden for it, as in the handling of the
    // library's message.
    control(10298).Show(index > 0);
    VoLayoutSizer(gDLHighlightsBoxSizer);
    send(MsgHighlights, control(10298).GetInt(), index);
    return;
  }
  case 10302: send(MsgMultiColorMode, control(10302).GetInt()); return;
  case kStrategyList: SendBlackStrategy(); return;
  case 10306:
  case 10307: {
    // The text sent below is made from the slider, so a typed amount has to be written into 10306
    // before the send.
    const int amount = id == 10307 ? control(10307).GetString().ToInt() : control(10306).GetInt();
    if (id == 10307)
      control(10306).SetInt(amount);
    else
      control(10307).ChangeString(Number(amount));
    send(MsgBlackGeneration, 0, 0, GetGCRText(control(10306).GetInt()));
    return;
  }
  case 10318: send(MsgCompensateTAC, control(10318).GetInt()); return;
  case 10320: SyncInkLimits(10320); return;
  case 10321:
    if (control(10321).GetBool()) {
      // Automatic is sent as -1. The slider is left alone so that its position can serve again
      // when the box is cleared.
      send(MsgBlackControl, -1);
      for (int cid : {10322, 10323}) control(cid).Enable(false);
      control(10323).ChangeString(VoString());
    } else {
      for (int cid : {10322, 10323}) control(cid).Enable(true);
      control(10323).ChangeString(Number(control(10322).GetInt()));
      send(MsgBlackControl, control(10322).GetInt());
    }
    return;
  case 10322:
  case 10323: {
    // In automatic mode both controls are disabled and the field is blank. An event arriving then
    // must not send an amount that would replace the -1.
    if (!control(id).IsEnabled()) return;
    const int amount = id == 10323 ? control(10323).GetString().ToInt() : control(10322).GetInt();
    if (id == 10323)
      control(10322).SetInt(amount);
    else
      control(10323).ChangeString(Number(amount));
    send(MsgBlackControl, amount);
    return;
  }
  case kBlackPointList:
  case 10327:
  case 10330:
  case 10333: SyncInkLimits(id); return;
  case 10343: {
    const VoString name = AskConfigurationName(this, control(10342).GetString());
    // An empty name means there is nothing to store, so no message goes out.
    if (!name.IsEmpty()) send(MsgSettingsPreset, 0, 3, name);
    return;
  }
  case 10344: DeletePreset(10342, MsgSettingsPreset, target); return;
  case 10345: send(MsgSharedSetting, control(10345).GetInt()); return;
  case 10349: send(MsgSaveName, 0, 0, control(10349).GetString()); return;
  case 10354: send(MsgProfileFormat, GetProfileFormatParam(control(10354).GetInt())); return;
  case 10356: send(MsgProfileSize, GetProfileSizeParam(control(10356).GetInt())); return;
  case 10360: send(MsgOutputOption, 3, control(10360).GetBool() ? 3 : 0); return;
  default: return;
  }
}

void VowxTavik3Dlg::SendExceptions(int id) {
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  // Boxes linked to the changed one are set before the mask is read. The message carries the state
  // of the whole group, so the order decides whether the linked changes are included.
  for (const auto& [linked, on] : GetLinkedExceptionBoxes(id, control(id).GetBool())) control(linked).SetBool(on);
  const uint32_t mask = GetExceptionsMask([&control](int cid) { return control(cid).GetBool(); });
  SendToApp(VoCommMessage(MsgExceptions, taskHandles[DeviceLinkTask], mask));
}

// Up to three messages go out in a fixed order: the generation if the strategy has one, the
// strategy code, then the preset for the black control. The amount controls are enabled to suit
// the new entry beforehand.
void VowxTavik3Dlg::SendBlackStrategy() {
  auto control = [this](int id) { return VowxControlAccess(this, id); };
  const VoCommId target = taskHandles[DeviceLinkTask];
  const int entry = GetBlackStrategyEntryAt(control(kStrategyList).GetInt());
  for (int id : {10306, 10307}) control(id).Enable(UsesGCRAmount(entry));
  const VoBlackStrategy* strategy = entry >= 0 ? GetBlackStrategy(entry) : nullptr;
  if (strategy && strategy->generation == VoBlackStrategy::UCRGeneration)
    SendToApp(VoCommMessage(MsgBlackGeneration, target, 0, "UCRSmooth"));
  else if (strategy && strategy->generation == VoBlackStrategy::GCRGeneration)
    SendToApp(VoCommMessage(MsgBlackGeneration, target, 0, GetGCRText(control(10306).GetInt())));
  // A separator or a strategy without a code leaves the former code in place, and that one is sent
  // again. The member is updated before the send so that a MsgBlackGeneration handled later is
  // judged by the new strategy.
  if (strategy && strategy->code >= 0) blackStrategyCode = strategy->code;
  SendToApp(VoCommMessage(MsgBlackStrategy, target, blackStrategyCode));
  // A preset must not override automatic, so it is skipped while 10321 is checked. Otherwise
  // slider and field are set to the value sent.
  if (!strategy || strategy->preset < 0 || control(10321).GetBool()) return;
  SendToApp(VoCommMessage(MsgBlackControl, target, strategy->preset));
  control(10323).ChangeString(Number(strategy->preset));
  control(10322).SetInt(strategy->preset);
}

void VowxTavik3Dlg::SendDeviceLinkSave() {
  auto control = [this](int id) { return VowxControlAccess(this, id); };
  const int flags = GetSaveFlags(kSaveFlags, [this](int id) { return GetOptionState(this, id); });
  const VoCommId target = taskHandles[DeviceLinkTask];
  // The signature goes to the same task ahead of the save request.
  SendOEMSignature(target);
  VoLayoutSizer(gDLSaveTopSizer);
  // Update repaints at once. Without it the new layout would be drawn only when the event loop
  // gets its turn after the save message.
  if (book) book->Update();
  SendToApp(VoCommMessage(MsgDeviceLinkSave, target, 0, control(10349).GetString(), flags));
}

// This mask tells which boxes can be changed, not which are checked; the latter comes with the
// MsgExceptions message itself.
void VowxTavik3Dlg::EnableExceptionOptions(int mask) {
  for (const auto& [id, on] : GetExceptionEnables(static_cast<uint32_t>(mask))) VowxControlAccess(this, id).Enable(on);
}
