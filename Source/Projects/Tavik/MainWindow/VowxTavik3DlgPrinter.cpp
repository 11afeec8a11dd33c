// The printer-profiling task's pages (6 data, 7 CMYK settings, 8 RGB settings, 9 reprofiler,
// 10 save): the library's messages to them and the commands of their controls.
#include <wx/bookctrl.h>
#include <wx/filedlg.h>
#include <wx/statbmp.h>

#include "VoLanguage.h"
#include "VoPrinterMessageIds.h"
#include "VoPrinterRules.h"
#include "VoTavikTexts.h"
#include "VoDataBase.h"
#include "Vowx3DColorPane.h"
#include "VowxApp.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxFilteredComboBox.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

constexpr int kNextId = 10233;
constexpr int kRGBSignature = 0x52474220;  // 'RGB '
constexpr int kWarningPicture = 4;
constexpr int kInformationPicture = 6;

// Element states whose rows only enable or disable controls.
struct EnableRow {
  // In kEnableRows the element is matched with the param of MsgElementState, in kParamRows with
  // the id of the message itself.
  int element;
  std::initializer_list<int> ids;
};
const EnableRow kEnableRows[] = {
    {MsgBlackStart, {10522, 10523}},     {MsgBlackWidth, {10525, 10526}},  {MsgPrinterOption, {10506}},
    {MsgPrinterMaxInk, {10534, 10535}},  {MsgPrinterMaxBlackInk, {10537, 10538}},
    {MsgSeparationMode, {10515}},        {MsgPrinterMaxBlack, {10540, 10541}},
};

// Messages whose param every listed control takes.
const EnableRow kParamRows[] = {
    {MsgBlackStart, {10522, 10523}},
    {MsgBlackWidth, {10525, 10526}},
    {MsgPrinterMaxBlack, {10540, 10541}},
    {MsgPrinterGrayBalance, {10501, 10504, 10485, 10486}},
    {MsgPrinterOption, {10506, 10490}},
};

// Slider and number field pairs mirrored into each other, and what they send.
struct Pair {
  int slider, field, message;
  const char* sliderName;  // checked for a disabled slider; null: none
};
const Pair kPairs[] = {
    {10522, 10523, MsgBlackStart, "ICCBlackStartItem"},
    {10525, 10526, MsgBlackWidth, "ICCBlackWidthItem"},
    {10501, 10504, MsgPrinterGrayBalance, nullptr},
    {10485, 10486, MsgPrinterGrayBalance, nullptr},
};

// The rendering option rows of the two settings pages: list, strength slider, field.
struct RenderingOption {
  // The list entry and the strength travel in one message, so a change of any of the three
  // controls sends both.
  int list, slider, field;
};
const RenderingOption kRenderingOptions[] = {{10481, 10482, 10483}, {10497, 10498, 10499}};

// The two settings pages' copies of the same options.
struct Twin {
  int cmyk, rgb;
};
// The first pair stands for bit 1 and the second for bit 4 of output option 5, both when the
// library reports it and when a click sends it.
const Twin kPureOptions[] = {{10527, 10487}, {10528, 10488}};

const VoSaveFlag kSaveFlags[] = {
    {10563, 1, 4, true}, {10559, 2, 8, true}, {10560, 64, 128, true}, {10561, 256, 512, true}};
const VowxTavik3Dlg::PatchView kPatchView = {10458, 10456, 10457};
// SendPrinterSave adds this to the flags with a plus, so it must stay a bit that no row of
// kSaveFlags uses.
constexpr int kCalculateCMYK = 16;

VoString Number(int value) { return VoString().SetNumber(value); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Library messages

void VowxTavik3Dlg::HandlePrinterMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const int param = message.GetParam();
  const int64_t value = message.GetValue();
  auto control = [this](int id) { return VowxControlAccess(this, id); };

  // None of the ids in kParamRows has a case of its own in the switch below, so this loop is all
  // that shows these messages on the pages.
  for (const EnableRow& row : kParamRows) {
    if (row.element != message.GetId()) continue;
    for (int id : row.ids) control(id).SetInt(param);
  }

  switch (message.GetId()) {
  // Here param names the element, text holds its state as a number, and value picks a part of
  // those elements that have several.
  case MsgElementState: {
    const bool state = text.ToInt() != 0;
    // The table is applied before the inner switch. An element can be in both: MsgBlackWidth
    // enables its two controls here and its panel below.
    for (const EnableRow& row : kEnableRows)
      if (row.element == param)
        for (int id : row.ids) control(id).Enable(state);
    switch (param) {
    case MsgBlackGeneration: {
      control(10517).Enable(state);
      // The amount controls need both the state and GCR as the chosen kind. With state 1 and
      // another kind in 10517 they stay disabled, as they do when the user picks that kind.
      const bool gcr = state && control(10517).GetInt() == VoBlackGeneration::GCR;
      for (int id : {10519, 10520}) control(id).Enable(gcr);
      break;
    }
    case MsgBlackWidth:
      if (panel10530) panel10530->Enable(state);
      break;
    case MsgPrinterBlackPoint:
      control(10532).Enable(state);
      if (panel10530) {
        panel10530->Enable(state);
        control(10529).Enable(state);
      }
      if (panel10543) panel10543->SetMode(control(10532).GetInt());
      break;
    case MsgPrinterSave: {
      // Next is switched together with the save options, which is why EnterPage leaves its state
      // alone on the printer pages. The filter is asked only when the library allows saving; it
      // can then still hold the controls back.
      const bool enable = state && FilterEnableState(kNextId, state);
      for (int id : {10456, 10457, 10446, 10467, 10447, 10468, kNextId}) control(id).Enable(enable);
      break;
    }
    case MsgPrinterPreset:
      switch (value) {
      case 0: for (int id : {10447, 10468}) control(id).Enable(state); break;
      case 2: for (int id : {10551, 10479}) control(id).Enable(state); break;
      case 3: control(10550).Enable(state); break;
      // These two menu items are switched on only by the library's state messages:
      // EnableConfigurationMenus turns them off on pages without configurations, but on the others
      // enables only 25004.
      case 4: EnableMenuItem(5052, state); break;
      case 5: EnableMenuItem(5051, state); break;
      case -2: SetPageBusy(state, VoString()); break;
      default: break;
      }
      break;
    case MsgOutputOption:
      if (value == 4) for (int id : {10562, 10563}) control(id).Show(state);
      if (value == 5) for (int id : {10527, 10487, 10528, 10488}) control(id).Enable(state);
      if (value == 6) for (int id : {10560, 10561}) control(id).Show(state);
      // Options 4 and 6 show or hide controls, which changes the room their rows need, so both
      // sizers are laid out again.
      VoLayoutSizer(gICCSaveOptionsRowSizer);
      VoLayoutSizer(gICCSaveTopSizer);
      break;
    case MsgBlackGenerationView: {
      if (value != 0 && value != 3) break;
      // Value 0 is the chart view with button 10545 and pane 10564, value 3 the 3D view with
      // button 10546 and pane 10567. Other values have been dropped above.
      const int radio = value == 0 ? 10545 : 10546;
      control(radio).Enable(state);
      control(value == 0 ? 10564 : 10567).Enable(state);
      // An enabled view is shown if its button is already chosen, or if it is the 3D view and the
      // chart's button is disabled. With value 3, state 1 and 10545 enabled but 10546 not chosen,
      // the button merely becomes available and the view does not change.
      const bool follow = state && (control(radio).GetBool() || (value == 3 && !control(10545).IsEnabled()));
      const int other = radio == 10545 ? 10546 : 10545;
      if (follow) {
        ShowPrinterView(radio);
      } else if (!state && control(radio).GetBool() && control(other).IsEnabled()) {
        // A view switch whose chosen button is disabled takes no keys at all: the view still
        // offered is shown, and keeps the keyboard where the disabled one had it.
        const bool hadFocus = wxWindow::FindFocus() == FindControl(radio);
        ShowPrinterView(other);
        if (wxWindow* shown = FindControl(other); shown && hadFocus) shown->SetFocus();
      } else {
        // A chosen button gets here only if it has just been disabled and the other one is
        // disabled too; then there is no view to switch to and the button is cleared.
        control(radio).SetBool(false);
      }
      break;
    }
    default: break;
    }
    break;
  }
  case MsgTextCommand: HandlePrinterTextCommand(message); break;
  case MsgRefMatchEntry: {
    // An entry with an index of 0 or more gets its match in front, padded to three places: value 7
    // and text "X" give "  7% | X". A negative index gets the bare text.
    VoString entry = text;
    if (param >= 0) entry = VoString().Format("%3d%% | ", static_cast<int>(value)) + text;
    control(10461).SetItemString(param, entry, VoString());
    break;
  }
  case MsgRefMatchSelect:
    // The index is remembered because EnterPage names it to the library again each time a printer
    // page is entered for reprofiling.
    referenceMatchIndex = param;
    SelectIfPresent(this, 10461, param);
    break;
  case MsgRefMatchPercent:
  case MsgRefMatch:
    // Both messages bring a percentage, so value 87 shows as "87%", but only MsgRefMatch also
    // changes the selected reference.
    control(10464).SetString(VoString().SetInt(static_cast<long>(value)) + "%");
    if (message.GetId() == MsgRefMatch) {
      // The library's pick is the reference from now on, as the user's choice would be.
      referenceMatchIndex = param;
      SelectIfPresent(this, 10461, param);
      SendToApp(VoCommMessage(MsgRefMatchSelect, taskHandles[PrinterTask], param, VoString(), IsReprofiling() ? 1 : 0));
    }
    break;
  case MsgTaskInfoText: ShowTaskInfoText(10451, message, gICCDataInfoGridSizer); break;
  case MsgPrinterCompareData:
  case MsgPrinterPatchData:
    ShowPatchMessage(kPatchView, message, message.GetId() == MsgPrinterCompareData);
    break;
  case MsgPrinterMeasurementFile:
    control(10449).SetStringFit(text, 2);
    control(10448).Enable(!text.IsEmpty());
    // The old reference was matched to the previous measurement. With -1, EnterPage asks the
    // library for a new match when the reprofiler page is next entered for reprofiling.
    referenceMatchIndex = -1;
    break;
  case MsgBlackGeneration: {
    const VoBlackGeneration generation = ReadBlackGeneration(text);
    control(10517).SetInt(generation.kind);
    if (generation.kind == VoBlackGeneration::GCR) {
      for (int id : {10519, 10520}) {
        control(id).SetInt(generation.amount);
        // For GCR the library decides through value whether the amount can be edited; it is shown
        // either way. For the other kinds the amount controls are disabled and keep their last
        // number.
        control(id).Enable(value != 0);
      }
    } else {
      for (int id : {10519, 10520}) control(id).Enable(false);
    }
    break;
  }
  case MsgPrinterBlackPoint: HandlePrinterBlackPoint(message); break;
  case MsgPrinterPreset:
    // Each preset list gets the same message, so the copies on the different pages keep the same
    // entries.
    for (int id : {10446, 10549, 10467, 10477}) FillPresetList(id, message);
    break;
  case MsgPrinterProfileSize: SelectIfPresent(this, 10558, GetProfileSizeEntry(param)); break;
  case MsgPrinterProfileFormat: SelectIfPresent(this, 10556, GetProfileFormatEntry(param)); break;
  case MsgPrinterRendering:
    for (int id : {10495, 10480}) SelectIfPresent(this, id, GetRenderingEntry(param));
    break;
  case MsgOutputOption:
    if (param == 4) {
      control(10562).SetBool(value == 1);
      // 10562 and 10563 exclude each other: while one is on, the other is disabled.
      // OnPrinterCommand keeps the same rule for the user's clicks.
      control(10563).Enable(value != 1);
    } else if (param == 5) {
      for (const Twin& twin : kPureOptions) {
        // Value 5 is 1 + 4 and checks both options, value 4 only the second. Both pages' copies
        // are set, so they agree whichever page is shown.
        const bool on = (value & (twin.cmyk == 10527 ? 1 : 4)) != 0;
        control(twin.cmyk).SetBool(on);
        control(twin.rgb).SetBool(on);
      }
    } else if (param == 10) {
      const int channel = GetOutputChannel(message);
      // A message that names no channel is dropped here, before a negative index can reach the
      // panels.
      if (channel < 0) break;
      if (panel10543) panel10543->SetChannel(channel, text);
      if (panel10530) panel10530->SetChannel(channel, text);
    }
    break;
  case MsgPrinterCheckOption:
    // The text is read with its fraction, because the box itself sends "0.5" for on and "0" for
    // off.
    for (int id : {10505, 10489}) control(id).SetBool(text.ToDouble() > 0);
    break;
  case MsgPrinterSaveName: control(10554).ChangeString(FitProposedFileName(text)); break;
  case MsgPrinterRenderingOption:
    for (const RenderingOption& option : kRenderingOptions) {
      SelectIfPresent(this, option.list, static_cast<int>(value));
      control(option.slider).SetInt(param);
      control(option.field).ChangeString(Number(param));
    }
    break;
  case MsgIlluminant: {
    const VoIlluminantView view = ReadIlluminant(text);
    // An illuminant text that brings no change leaves the lists and fields as they are.
    if (!view.changed) break;
    for (int id : {10508, 10492}) SelectIfPresent(this, id, view.entry);
    for (int id : {10509, 10493}) {
      control(id).ChangeString(view.text);
      // The text field can be edited only for list entries above 4: entry 4 shows its text in a
      // disabled field, entry 5 in an enabled one.
      control(id).Enable(view.entry > 4);
    }
    break;
  }
  case MsgPrinterMaxInk: {
    const int limit = ReadInkAmount(text);
    control(10534).SetInt(limit);
    for (int id : {10535, 10470}) control(id).ChangeString(Number(limit));
    // The memo gets the limit together with the task's context, so that the number stays tied to
    // the context it was reported for.
    printerInkMemo.SetTotal(taskHandles[PrinterTask], limit);
    break;
  }
  case MsgPrinterMaxBlackInk: {
    const int limit = ReadInkAmount(text);
    control(10537).SetInt(limit);
    for (int id : {10538, 10472}) control(id).ChangeString(Number(limit));
    printerInkMemo.SetBlack(taskHandles[PrinterTask], limit);
    if (gICCReprofilerInkInfoSizer) {
      // The black ink information belongs to page 7 alone. printerModePage comes from the
      // "TavikPrinterColorSpace" command, so after an RGB profile these items are hidden.
      gICCReprofilerInkInfoSizer->ShowItems(printerModePage == 7);
      VoLayoutSizer(gICCReprofilerInkRowSizer);
    }
    break;
  }
  // The param numbers the views as the value of the element state does: 0 for the chart and 3 for
  // the 3D view, while 1 brings the text of the preview's status row.
  case MsgBlackGenerationView:
    if (param == 0) {
      if (auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10564))) chart->AddScript(text);
    } else if (param == 1) {
      SetPreviewInfo(text, static_cast<int>(value));
    } else if (param == 3) {
      if (auto* view = dynamic_cast<Vowx3DColorPane*>(FindControl(10567))) {
        view->SetDrawFlags(4, 0);
        view->SetScript(text);
      }
    }
    break;
  case MsgPrinterGraphScript:
    for (int id : {10513, 10494})
      if (auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(id))) chart->AddScript(text);
    break;
  case MsgFirstPrintedTone: {
    control(10511).SetInt(param);
    control(10511).Show(value > 0);
    SelectIfPresent(this, 10510, static_cast<int>(value));
    VoString info;
    // The explanation needs both a text and a tone other than 0; otherwise info stays empty and
    // the label is cleared.
    if (!text.IsEmpty() && param != 0)
      info = VoLanguage::Instance()->GetString("FirstPrintedToneInfo", "FirstPrintedToneInfo") + text;
    control(10512).SetString(info);
    VoLayoutSizer(gICCCMYKHighlightsBoxSizer);
    break;
  }
  case MsgSeparationMode:
    SetSeparationModes(this, 10515, param, text,
                       {"Strong", "Smooth", "SparseInks", "OnlyCMYK", "StrongPlus", "SmoothPlus"});
    break;
  case MsgGrayBalanceChart: ShowGrayBalance(text); break;
  case MsgGamutScript: {
    auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10459));
    if (!chart) break;
    // A drawing comes in steps: -1 empties the chart and sets its range, -2 adds a script and
    // redraws. ShowGrayBalance uses the same pane with a range of its own, so -1 has to come
    // before a new gamut drawing.
    if (param == -1) {
      chart->Clear();
      chart->SetRange(-120, -120, 120, 120);
    } else if (param == -2) {
      chart->AddScript(text);
      chart->Redraw();
    }
    break;
  }
  default: break;
  }
}

// Runs the commands the library sends as words. The first two return at once; any other word is
// tried as a freeze or thaw of the preset list and then as a busy cursor command, and an unknown
// one does nothing.
void VowxTavik3Dlg::HandlePrinterTextCommand(const VoCommMessage& message) {
  const VoString text = message.GetText();
  if (text == "ChannelsActive") {
    if (panel10530) panel10530->HandleOnce(message);
    if (panel10543) panel10543->SetActiveMask(static_cast<uint32_t>(message.GetParam()));
    SetPrinterInkLimitRange(this, static_cast<int>(message.GetValue()));
    VowxControlAccess next(this, kNextId);
    // Next keeps its present state as the starting point and goes through the same filter as in
    // the MsgPrinterSave state, now with the new channels in force.
    next.Enable(FilterEnableState(kNextId, next.IsEnabled()));
    return;
  }
  if (text == "TavikPrinterColorSpace") {
    // Only RGB leads to page 8; every other colour space, multi-colour ones included, uses page 7.
    // The settings buttons 10447 and 10468 open the page stored here.
    printerModePage = message.GetParam() == kRGBSignature ? 8 : 7;
    return;
  }
  // Only a freeze made here is undone here.
  static bool frozeChoice = false;
  ApplyFreezeText(dynamic_cast<wxChoice*>(FindControl(GetCurrentPage() == 8 ? 10477 : 10549)), text, frozeChoice);
  // wxWidgets counts the begin calls, so a repeated one would need a second end before the cursor
  // changed back; an end without a begin is not allowed. The two checks drop both.
  if (text == "BeginBusyCursor" && !wxIsBusy()) wxBeginBusyCursor();
  if (text == "EndBusyCursor" && wxIsBusy()) wxEndBusyCursor();
}

// Params 1 to 3 bring single parts of the black point display and return. Any other param carries
// the black point itself, which is spread over the mode list, the black limit and both channel
// panels.
void VowxTavik3Dlg::HandlePrinterBlackPoint(const VoCommMessage& message) {
  const VoString text = message.GetText();
  switch (message.GetParam()) {
  case 1:
    for (int id : {10544, 10475}) VowxControlAccess(this, id).SetString(text);
    return;
  case 2:
    if (panel10543) panel10543->SetCMYChannels(text);
    return;
  case 3:
    if (panel10543) panel10543->SetExtraText(text);
    return;
  default: break;
  }
  const VoBlackPointText point = ReadBlackPointText(text);
  // Mode -1 means that the text names no mode, so the list keeps its selection.
  if (point.mode != -1) VowxControlAccess(this, 10532).SetInt(point.mode);
  VowxControlAccess(this, 10540).SetInt(point.maxBlack);
  for (int id : {10541, 10474}) VowxControlAccess(this, id).ChangeString(Number(point.maxBlack));
  const VoString values = point.ValueText();
  if (panel10543) {
    panel10543->SetValues(values);
    panel10543->SetMode(point.mode);
  }
  if (panel10530) panel10530->ShowChannels(values);
}

// Fills a list step by step, with value as the step: -2 empties it, -1 appends the entry in text
// with param as its data, and 0 selects the entry whose data equals param. The selection therefore
// has to come after the entries.
void VowxTavik3Dlg::FillSettingsChoice(int id, const VoCommMessage& message) {
  VowxControlAccess list(this, id);
  switch (message.GetValue()) {
  case -2: list.Clear(); return;
  case -1: {
    VoString text = message.GetText();
    // Texts that begin with "--[" are language keys as a whole and are translated; other names are
    // shown as they come, with a note added to the two default entries when reprofiling.
    if (text.Find("--[") == 0) {
      text = VoLanguage::Instance()->GetString(text, text);
    } else if (IsReprofiling() && (text == "Default" || text == "Default - MultiColor")) {
      text += " | " + VoLanguage::Instance()->GetString("Use settings from reference profile",
                                                        "Use settings from reference profile");
    }
    // The count before the insertion is the index of the new entry: with three entries it is 3.
    // Text and data both use it, so it must not be read again in between.
    const int index = list.GetCount();
    list.SetItemString(index, text, VoString());
    list.SetItemData(index, message.GetParam());
    return;
  }
  case 0: {
    // If no entry has the wanted data, the first one is selected; if several have it, the first of
    // them. An empty list is left alone.
    int selected = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
      if (list.GetItemData(i) != message.GetParam()) continue;
      selected = i;
      break;
    }
    if (list.GetCount() > 0) list.SetInt(selected);
    return;
  }
  default: return;
  }
}

// Writes to the same row as Set3DStatus, but an empty text leaves the row unchanged instead of
// clearing it.
void VowxTavik3Dlg::SetPreviewInfo(const VoString& text, int kind) {
  if (text.IsEmpty()) return;
  if (auto* icon = wxDynamicCast(FindControl(10568), wxStaticBitmap))
    icon->SetBitmap(TavikBitmapsFunc(kind == 999 ? kInformationPicture : kWarningPicture));
  if (auto* label = wxDynamicCast(FindControl(10569), wxStaticText)) {
    label->SetLabel(ToWxLabel(text));
    // Wrap puts line breaks into the label that is set now, so it has to follow each new text.
    label->Wrap(360);
  }
  VoLayoutSizer(gICCBlackGeneration3DStatusSizer);
}

// Draws two points of the a/b plane, tokens 4 and 5 of the text for the red one and 7 and 8 for
// the green one. An empty text keeps the chart as it is.
void VowxTavik3Dlg::ShowGrayBalance(const VoString& text) {
  if (text.IsEmpty()) return;
  auto* chart = dynamic_cast<VowxGraphPane*>(FindControl(10459));
  if (!chart) return;
  chart->Clear();
  auto token = [&text](int n) { return text.GetToken(n).ToDouble(); };
  // The chart is drawn at half scale: a value of 4 lies at 2, and the frame lines at 5 are
  // labelled 10. The range of 6 thus has room for values up to 12 on either side.
  const double ax = token(4) / 2, ay = token(5) / 2, bx = token(7) / 2, by = token(8) / 2;
  chart->SetRange(-6, -6, 6, 6);
  auto line = [chart](double x1, double y1, double x2, double y2) {
    chart->AddMoveTo(x1, y1);
    chart->AddLineTo(x2, y2);
  };
  line(-6, -5, 6, -5);
  line(5, -6, 5, 6);
  line(6, 5, -6, 5);
  line(-5, 6, -5, -6);
  chart->AddText("-10", 0, -5);
  chart->AddText("+10", 0, 5);
  chart->AddText("-10", -5, 0);
  chart->AddText("+10", 5, 0);
  chart->AddText("-a", -5.9, -0.6);
  chart->AddText("+a", 5.3, -0.6);
  chart->AddText("-b", -0.8, -5.9);
  chart->AddText("+b", -0.8, 5.3);
  auto square = [chart](double x, double y, double half) { chart->AddFilledRect(x - half, y - half, x + half, y + half); };
  // A colour holds for what is added after it. Both black squares go first and the smaller
  // coloured ones on top, which leaves a black rim of 0.045 and keeps one point's rim from
  // covering the other's colour.
  chart->AddColour(0, 0, 0);
  square(ax, ay, 0.17);
  square(bx, by, 0.17);
  chart->AddColour(255, 0, 0);
  square(ax, ay, 0.125);
  chart->AddColour(0, 255, 0);
  square(bx, by, 0.125);
}

// ---------------------------------------------------------------------------------------------
// Commands

void VowxTavik3Dlg::OnPrinterCommand(wxCommandEvent& event) {
  // A control changed by a library message is not echoed back to the library; the user's change
  // made meanwhile is sent once the program is free.
  if (!ActNowOrWhenFree(this, this, &VowxTavik3Dlg::OnPrinterCommand, event)) return;
  const int id = event.GetId();
  const VoCommId target = taskHandles[PrinterTask];
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  auto send = [this, target](int message, int64_t param = 0, int64_t value = 0, const VoString& text = VoString()) {
    SendToApp(VoCommMessage(message, target, param, text, value));
  };

  // The two tables are searched before the switch, and their ids have no case there. A slider that
  // fails its check ends the command with nothing sent.
  for (const Pair& pair : kPairs) {
    if (id != pair.slider && id != pair.field) continue;
    if (id == pair.slider && pair.sliderName && !CheckSliderEnabled(this, id, pair.sliderName)) return;
    const int amount = id == pair.slider ? control(pair.slider).GetInt() : control(pair.field).GetString().ToInt();
    if (id == pair.slider)
      control(pair.field).ChangeString(Number(amount));
    else
      control(pair.slider).SetInt(amount);
    send(pair.message, amount);
    return;
  }
  for (const RenderingOption& option : kRenderingOptions) {
    if (id != option.list && id != option.slider && id != option.field) continue;
    // A change of the list arrives here too and sends the strength the slider already has; only an
    // edit in the field takes the number from there.
    int amount = control(option.slider).GetInt();
    if (id == option.field) {
      amount = control(option.field).GetString().ToInt();
      control(option.slider).SetInt(amount);
    } else {
      control(option.field).ChangeString(Number(amount));
    }
    send(MsgPrinterRenderingOption, amount, control(option.list).GetInt());
    return;
  }

  switch (id) {
  case kNextId: {
    const int page = GetCurrentPage();
    if (page == 6) {
      // ShowPage overwrites pageFlags with its second argument. The current flags are handed on so
      // that the reprofiling flag GetStartPage may have set survives the way through the pages.
      ShowPage(IsReprofiling() ? 9 : 10, pageFlags);
    } else if (page == 7) {
      auto* notebook = dynamic_cast<wxBookCtrlBase*>(FindControl(10552));
      // On page 7 Next walks through the tabs first: with four tabs, 0 to 2 move one on and 3
      // leads to the save page. Without a notebook or a selected tab it goes there directly.
      const int tab = notebook ? notebook->GetSelection() : -1;
      if (notebook && tab >= 0 && tab + 1 < static_cast<int>(notebook->GetPageCount()))
        notebook->SetSelection(tab + 1);
      else
        ShowPage(10, pageFlags);
    } else if (page == 8 || page == 9) {
      ShowPage(10, pageFlags);
    } else if (page == 10) {
      SendPrinterSave();
    }
    return;
  }
  case 10443: {
    VoLanguage* language = VoLanguage::Instance();
    const VoString path = ChooseFileToOpen(this, "measurement data",
                                           ToWxString(language->GetString("Select a file", "Select a file")),
                                           ToWxString(language->GetString("*.*", "*.*")));
    // A cancelled dialog must send nothing: the same message without a path is what the clear
    // command 10448 sends.
    if (path.IsEmpty()) return;
    // The library reads the file inside the call: a large one takes a moment.
    wxBusyCursor busy;
    send(MsgPrinterMeasurementFile, 0, 0, path);
    return;
  }
  case 10444: send(MsgMeasure); return;
  case 10446:
  case 10467:
  case 10477:
  case 10549: {
    const int data = control(id).GetSelectionData();
    // MsgPrinterPreset is told what to do by its value: 0 selects the preset in param, 3 stores
    // the settings under the name in text. An entry with negative data is not sent.
    if (data >= 0) send(MsgPrinterPreset, data, 0);
    return;
  }
  case 10447:
  case 10468: ShowPage(printerModePage, pageFlags); return;
  case 10448:
    send(MsgPrinterClearMeasurement);
    send(MsgPrinterMeasurementFile);
    return;
  case 10456: SetPatchFitWidth(kPatchView, "PrefsViewOptions/ICCFitWidthCheck"); return;
  case 10457: SetPatchShowReference(kPatchView, "PrefsViewOptions/ICCShowReferenceCheck"); return;
  case 10461:
    if (const std::optional<VoProfileChoice> choice = GetProfileChoice(this, event)) {
      // Every later page entry names this reference to the library, the save's too; without it
      // the library would be told "none" and pick its own again.
      referenceMatchIndex = choice->entry;
      send(MsgRefMatchSelect, choice->entry, IsReprofiling() ? 1 : 0, choice->text);
    }
    return;
  case 10462:
    // The filter is removed first, so that the entry the library picks is in the list when its
    // MsgRefMatch answer selects it.
    if (auto* combo = dynamic_cast<VowxFilteredComboBox*>(FindControl(10461))) combo->ClearFilter();
    send(MsgRefMatch);
    return;
  case 10478:
  case 10550: {
    const VoString name = AskConfigurationName(this, control(id == 10478 ? 10477 : 10549).GetString());
    if (!name.IsEmpty()) send(MsgPrinterPreset, 0, 3, name);
    return;
  }
  case 10479:
  case 10551: {
    DeletePreset(id == 10479 ? 10477 : 10549, MsgPrinterPreset, taskHandles[PrinterTask]);
    return;
  }
  case 10480:
  case 10495: send(MsgPrinterRendering, GetRenderingCode(control(id).GetInt())); return;
  case 10487:
  case 10488:
  case 10527:
  case 10528: {
    const bool cmyk = id == 10527 || id == 10528;
    // The boxes are read on the page that was clicked, since the other page's copies still hold
    // the old state. The second option alone gives 4, both give 5.
    const int flags = (control(cmyk ? 10527 : 10487).GetBool() ? 1 : 0) + (control(cmyk ? 10528 : 10488).GetBool() ? 4 : 0);
    send(MsgOutputOption, 5, flags);
    return;
  }
  case 10489:
  case 10505: send(MsgPrinterCheckOption, 0, 0, control(id).GetBool() ? "0.5" : "0"); return;
  case 10490:
  case 10506: send(MsgPrinterOption, control(id).GetBool() ? 3 : 0); return;
  case 10492: SetIlluminantText(10492, 10493); return;
  case 10508: SetIlluminantText(10508, 10509); return;
  case 10510:
  case 10511: {
    const int index = control(10510).GetInt();
    control(10511).Show(index > 0);
    VoLayoutSizer(gICCCMYKHighlightsBoxSizer);
    // Entry 0 sends tone 0 whatever the hidden control 10511 still holds.
    send(MsgFirstPrintedTone, index > 0 ? control(10511).GetInt() : 0, index);
    return;
  }
  case 10515: send(MsgSeparationMode, control(10515).GetInt()); return;
  case 10517:
  case 10519:
  case 10520: SendPrinterBlackGeneration(id); return;
  case 10530: SyncInkLimits(10530); return;
  case 10532:
  case 10534:
  case 10537:
  case 10540: SyncInkLimits(id); return;
  case 10545:
  case 10546: ShowPrinterView(id); return;
  case 10554: send(MsgPrinterSaveName, 0, 0, control(10554).GetString()); return;
  case 10556: send(MsgPrinterProfileFormat, GetProfileFormatParam(control(10556).GetInt())); return;
  case 10558: send(MsgPrinterProfileSize, GetProfileSizeParam(control(10558).GetInt())); return;
  case 10562: {
    const bool on = control(10562).GetBool();
    send(MsgOutputOption, 4, 0, on ? "CMYK" : "");
    control(10563).Enable(!on);
    return;
  }
  case 10563: control(10562).Enable(!control(10563).GetBool()); return;
  default: return;
  }
}

// Sends the black generation as one word or, for GCR, with its amount. The id tells which control
// was changed, and so which one the amount is read from.
void VowxTavik3Dlg::SendPrinterBlackGeneration(int id) {
  auto control = [this](int cid) { return VowxControlAccess(this, cid); };
  if (id == 10517) {
    const bool gcr = control(10517).GetInt() == VoBlackGeneration::GCR;
    // The amount controls follow the new kind before the slider check below, which would otherwise
    // see the state of the previous kind.
    for (int cid : {10519, 10520}) control(cid).Enable(gcr);
  }
  if ((id == 10519 || id == 10517) && !CheckSliderEnabled(this, id, "ICCGCRItem")) return;
  VoString text;
  switch (control(10517).GetInt()) {
  case VoBlackGeneration::UCR: text = "UCRSmooth"; break;
  case VoBlackGeneration::GCR: {
    // Only an edit in the field takes the amount from there; moving the slider or choosing GCR
    // takes the slider's. The other control is then brought to the same number.
    const int amount = id == 10520 ? control(10520).GetString().ToInt() : control(10519).GetInt();
    if (id == 10520)
      control(10519).SetInt(amount);
    else
      control(10520).ChangeString(Number(amount));
    text = GetGCRText(amount);
    break;
  }
  case VoBlackGeneration::MinK: text = "MinK"; break;
  case VoBlackGeneration::MaxK: text = "MaxK"; break;
  default: text = "Auto"; break;
  }
  SendToApp(VoCommMessage(MsgBlackGeneration, taskHandles[PrinterTask], 0, text));
}

// The order matters: the CMYK option and the OEM signature reach the library before
// MsgPrinterSave, so that they are known when the saving starts.
void VowxTavik3Dlg::SendPrinterSave() {
  auto control = [this](int id) { return VowxControlAccess(this, id); };
  // The library can hide or disable an option while its box stays checked, so a check counts only
  // if the user can see and change it.
  auto offered = [&control](int id) { return control(id).IsShown() && control(id).IsEnabled(); };
  int flags = GetSaveFlags(kSaveFlags, [this](int id) { return GetOptionState(this, id); });
  if (offered(10562) && control(10562).GetBool()) flags += kCalculateCMYK;
  const VoCommId target = taskHandles[PrinterTask];
  // The option is sent in both cases, with an empty text when off, so that it agrees with the flag
  // sent below even if box 10562 is checked but hidden.
  SendToApp(VoCommMessage(MsgOutputOption, target, 4, (flags & kCalculateCMYK) ? "CMYK" : ""));
  SendOEMSignature(target);
  SendToApp(VoCommMessage(MsgPrinterSave, target, 0, control(10554).GetString(), flags));
}
