// Enabling rules and small control helpers the page switch, the page handlers and the message
// handler share.
#include <wx/textdlg.h>
#include <wx/valtext.h>

#include "VoLanguage.h"
#include "VoPrinterRules.h"
#include "VoTavikMessageIds.h"
#include "VoTavikTexts.h"
#include "VowxBook.h"
#include "VowxColorPatchesPane.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxFilteredComboBox.h"
#include "VowxFormatXYZValidator.h"
#include "VowxIntegerValidator.h"
#include "VowxRegExValidator.h"
#include "VowxTavik3Dlg.h"
#include "VowxUIHelpers.h"

namespace {

constexpr int kNextId = 10233;

// The slider maximum, the clamp and the typed-text expression share this value, so slider and
// field stop at the same number.
constexpr int kInkLimitMax = 400;

// False also when the control is missing or is no patches grid, so a page without one counts as
// having no patches.
bool HasPatches(wxWindow* parent, int id) {
  auto* grid = dynamic_cast<VowxColorPatchesPane*>(VowxControlAccess::Find(parent, id));
  return grid && grid->GetPatchCount() > 0;
}

bool HasActiveChannel(VowxColorSelectControl* channels) { return channels && channels->HasActiveChannel(); }

// The ink-limit ranges of one black-generation group: total and black ink, slider and text each.
void SetInkLimitRange(wxWindow* window, int enable, const int (&sliders)[2], const int (&texts)[2]) {
  if (!window) return;
  int values[2];
  // Both sliders are read before anything is changed, so the writes below work from the values the
  // window held on entry.
  for (int i = 0; i < 2; ++i) values[i] = VowxControlAccess(window, sliders[i]).GetInt();
  VowxRegExValidator validator(true);
  validator.checkFlags = VowxRegExValidator::CheckText | VowxRegExValidator::CheckPaste;
  // Only a positive enable installs the ink-limit expression; zero and negative values pass an
  // empty one. The maximum and the values are set in either case.
  validator.SetExpression(enable > 0 ? GetInkLimitExpression() : wxString());
  for (int i = 0; i < 2; ++i) {
    VowxControlAccess text(window, texts[i]);
    text.SetValidator(validator);
    VowxControlAccess slider(window, sliders[i]);
    slider.SetMax(kInkLimitMax);
    // A slider holding 420 is brought down to 400; there is no lower bound here. The text field is
    // then rewritten from this number, so the slider wins when the two differ.
    const int value = std::min(values[i], kInkLimitMax);
    slider.SetInt(value);
    text.ChangeString(VoString().SetNumber(value));
  }
}

// What an illuminant choice sends and how its value field behaves.
struct IlluminantKind {
  const char* text;    // sent as it stands; null: the field's number with the suffix
  const char* suffix;
  bool fieldEnabled;
  int validator;       // 0 unchanged, 1 unsigned integer, 2 XYZ, 3 none
};

// The position in the choice picks the row, so the order here must match the entries of the
// choice. Rows 0 and 4 both send an empty text and differ only in whether the field can be edited.
// A row with a null text needs a suffix, because the suffix is then appended.
const IlluminantKind kIlluminants[] = {
    {"", nullptr, false, 0},        {"D65", nullptr, false, 0},       {"A", nullptr, false, 0},
    {"Uniform", nullptr, false, 0}, {"", nullptr, true, 0},           {nullptr, " Kelvin", true, 1},
    {nullptr, " XYZ", true, 2},     {nullptr, " Emission", true, 3},
};
// Used when nothing is selected (a negative index) and for entries past the end of the table.
const IlluminantKind kOtherIlluminant = {"", nullptr, true, 0};

} // namespace

// The facts are read from the controls on each call and not cached, so the answer follows the
// current page and selections.
VoEnableFacts VowxTavik3Dlg::GetEnableFacts() const {
  // The lookup helpers take a non-const window; the cast lets this const method use them.
  auto* self = const_cast<VowxTavik3Dlg*>(this);
  VoEnableFacts facts;
  facts.page = GetCurrentPage();
  facts.dlSourceChosen = HasRealSelection(self, 10238);
  facts.dlDestinationChosen = HasRealSelection(self, 10241);
  facts.dlChannelActive = HasActiveChannel(panel10320);
  facts.printerHasPatches = HasPatches(self, 10458);
  facts.printerChannelActive = HasActiveChannel(panel10530);
  facts.linearisationHasPatches = HasPatches(self, 10376);
  facts.inkSavingProfileChosen = HasRealSelection(self, 10605);
  return facts;
}

bool VowxTavik3Dlg::FilterEnableState(int id, bool requested) {
  // The leading :: is required: inside the class the member of the same name hides the free
  // function that holds the rules.
  return ::FilterEnableState(id, requested, GetEnableFacts());
}

void VowxTavik3Dlg::ShowPrinterView(int buttonId) {
  if (auto* views = dynamic_cast<VowxBook*>(FindControl(10547))) {
    // Button 10545 shows the first view; any other id shows the second.
    const size_t page = buttonId == 10545 ? 0 : 1;
    if (page < views->GetPageCount()) views->SetSelection(page);
  }
  // Set even when the book is not found, so that the button matches the requested view when the
  // call does not come from a click on it.
  VowxControlAccess(this, buttonId).SetBool(true);
}

void VowxTavik3Dlg::SetIlluminantText(int choiceId, int valueId) {
  const int index = VowxControlAccess(this, choiceId).GetInt();
  VowxControlAccess field(this, valueId);
  VoString value = field.GetString();
  // A text starting with "CCT" counts only for entry 7. For the other entries it is treated as
  // empty here, while the field itself is not cleared.
  if (index != 7 && value.Find("CCT") == 0) value = VoString();

  const IlluminantKind& kind = index >= 0 && index < static_cast<int>(std::size(kIlluminants)) ? kIlluminants[index]
                                                                                                 : kOtherIlluminant;
  const VoString shown = value.Trim(" \t");
  // With entry 5 and "5000" in the field this gives "5000 Kelvin"; entry 1 gives "D65" whatever
  // the field holds. For XYZ the text is first reduced by GetNumberText.
  const VoString text = kind.text ? VoString(kind.text) : (kind.validator == 2 ? VowxRegExValidator::GetNumberText(shown) : shown) + kind.suffix;
  // Kinds with validator 0 leave the field with the validator of the kind chosen before.
  switch (kind.validator) {
  case 1: field.SetValidator(VowxIntegerValidator(false)); break;
  case 2: field.SetValidator(VowxFormatXYZValidator()); break;
  case 3: field.SetValidator(wxValidator()); break;
  default: break;
  }
  field.Enable(kind.fieldEnabled);
  // "Kelvin" chosen while the field still holds another kind's numbers waits for the user's
  // temperature: the library would get a value it cannot read.
  if (kind.validator == 1 && !IsKelvinNumber(value)) return;
  // Without a printer task there is nobody to address, but the field has already been set up for
  // the new kind.
  if (taskHandles[PrinterTask]) SendToApp(VoCommMessage(MsgIlluminant, taskHandles[PrinterTask], 0, text));
}

bool HasRealSelection(wxWindow* parent, int id) {
  if (!parent) return false;
  VowxControlAccess control(parent, id);
  // A profile box showing a typed filter shows no choice, whatever entry it remembers.
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(control.GetWindow()); box && box->GetModel().IsFilterActive())
    return false;
  // The decision rests on the text shown, not on the selected index.
  return IsRealSelectionText(control.GetString());
}

void VowxTavik3Dlg::OnProfileFilter(wxCommandEvent& event) {
  event.Skip();
  const int page = GetCurrentPage();
  bool profilesChosen = true;
  switch (GetPageTask(page)) {
  case VoTavikTask::DeviceLink: profilesChosen = HasRealSelection(this, 10238) && HasRealSelection(this, 10241); break;
  case VoTavikTask::InkSaving: profilesChosen = HasRealSelection(this, 10605); break;
  default: return;
  }
  VowxControlAccess next(GetNavigationButton(kNextId));
  // Next waits while the user types a filter, and comes back when they choose or leave the box.
  if (!profilesChosen && next.IsEnabled()) {
    next.Enable(false);
    // Remembers the page only when this method itself disabled Next. A Next that was already
    // disabled for another reason is not recorded, so it is not enabled again below.
    nextHeldByFilter = page;
  } else if (profilesChosen && nextHeldByFilter == page) {
    // Goes through the enabling rules, because a chosen profile alone may not be enough for Next.
    next.Enable(FilterEnableState(kNextId, true));
  }
  // The mark survives only while the same page still lacks a profile. If it was set on page 4 and
  // an event comes from page 6, it is dropped.
  if (profilesChosen || nextHeldByFilter != page) nextHeldByFilter = -1;
}

void SelectIfPresent(wxWindow* parent, int id, int entry) {
  VowxControlAccess list(parent, id);
  // An entry out of range leaves the selection as it is; -1 does not clear it.
  if (entry >= 0 && entry < list.GetCount()) list.SetInt(entry);
}

int GetOutputChannel(const VoCommMessage& message) {
  const int64_t channel = message.GetValue64();
  // Checked before narrowing: 4294967296 cast to 32 bits would become channel 0, a valid-looking
  // index, instead of -1.
  return channel < 0 || channel > INT32_MAX ? -1 : static_cast<int>(channel);
}

void SetSeparationModes(wxWindow* parent, int id, int32_t index, const VoString& text,
                        std::initializer_list<const char*> keys) {
  VowxControlAccess modes(parent, id);
  modes.SetItemString(index, text, VoString());
  // Counted after the write above. With four keys and one entry, positions 0 to 3 all get their
  // key; once four entries exist, a call touches only the one at index.
  if (modes.GetCount() >= static_cast<int>(keys.size())) return;
  int item = 0;
  for (const char* key : keys) modes.SetItemString(item++, VoString(), key);
}

std::optional<VoProfileChoice> GetProfileChoice(wxWindow* parent, const wxCommandEvent& event) {
  // No value means the event was no choice from a list, which differs from a choice whose entry is
  // negative.
  if (event.GetEventType() != wxEVT_COMBOBOX) return std::nullopt;
  // The box is the event's own object: control ids repeat across pages.
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(window)) {
    // The choice names the entry of the whole list the box showed when it was made.
    const std::optional<int> entry = VowxFilteredComboBox::ChosenEntry(event);
    if (!entry) return std::nullopt;
    // A negative entry is passed on with an empty text instead of being looked up.
    return VoProfileChoice{*entry, *entry < 0 ? VoString() : VowxControlAccess(box).GetItemString(*entry)};
  }
  VowxControlAccess list = window ? VowxControlAccess(window) : VowxControlAccess(parent, event.GetId());
  const int entry = list.GetInt();
  return VoProfileChoice{entry, list.GetItemString(entry)};
}

void EnableElementRows(wxWindow* parent, std::initializer_list<VoControlRow> rows, int element, bool state) {
  // Several rows may carry the same message, so the loop does not stop at the first match.
  for (const VoControlRow& row : rows)
    if (row.message == element)
      for (int id : row.ids) VowxControlAccess(parent, id).Enable(state);
}

VoOptionState GetOptionState(wxWindow* parent, int id) {
  VowxControlAccess box(parent, id);
  // A missing control yields the default state instead of being queried.
  if (!box.GetWindow()) return {};
  return {box.IsShown(), box.IsEnabled(), box.GetBool()};
}

namespace {

void SetFitted(wxStaticText* label, const VoString& given, bool withToolTip, VoFittedTexts* memo) {
  const VoString text = ClipLabelText(given);
  // The label's current width decides, so the layout must be done before the call, and a resized
  // label needs a new call.
  const int width = label->GetSize().x;
  const auto fit = [&] {
    return FitTextToWidth(text, width, [label](const VoString& t) { return label->GetTextExtent(ToWxString(t)).x; });
  };
  VoString fitted;
  if (memo) {
    constexpr size_t kMemoTexts = 32;
    // Keeps the memo bounded: once it holds 32 texts it is emptied as a whole before the next
    // lookup.
    if (memo->shown.size() >= kMemoTexts) memo->shown.clear();
    // The key is width and text, not the font, so one memo should serve labels of the same font.
    // Measuring runs only for a pair not seen yet.
    auto [entry, added] = memo->shown.try_emplace({width, text.GetCString()});
    if (added) entry->second = fit();
    fitted = entry->second;
  } else {
    fitted = fit();
  }
  // Setting what the label has already would lay it out and paint it again.
  if (const wxString shown = ToWxString(fitted); label->GetLabel() != shown) label->SetLabel(shown);
  // Without the flag a tooltip set earlier stays. With it, the tooltip carries the text before
  // fitting, so the user can read what the label cuts off.
  if (!withToolTip) return;
  if (text.IsEmpty())
    label->UnsetToolTip();
  else if (const wxString tip = ToWxString(text); label->GetToolTipText() != tip)
    label->SetToolTip(tip);
}

wxStaticText* FindStaticText(wxWindow* parent, int id) {
  return dynamic_cast<wxStaticText*>(VowxControlAccess::Find(parent, id));
}

} // namespace

void SetStaticTextFitted(wxWindow* parent, int id, const VoString& text, bool withToolTip) {
  if (wxStaticText* label = FindStaticText(parent, id)) SetFitted(label, text, withToolTip, nullptr);
}

// The caller owns the memo and has to keep it between calls; a fresh one each time would measure
// again.
void SetStaticTextFitted(wxWindow* window, const VoString& text, bool withToolTip, VoFittedTexts& memo) {
  if (auto* label = dynamic_cast<wxStaticText*>(window)) SetFitted(label, text, withToolTip, &memo);
}

// Expands to ^([0-3]?[0-9]?[0-9]|400)$, which accepts 0 to 399 and 400 itself. The 3 is the
// highest hundreds digit below the maximum and must change together with it.
wxString GetInkLimitExpression() { return wxString::Format("^([0-%d]?[0-9]?[0-9]|%3d)$", 3, kInkLimitMax); }

void SetDLInkLimitRange(wxWindow* window, int enable) {
  // Sliders first, then texts, in the same order: 10327 is paired with 10328, and 10330 with
  // 10331.
  SetInkLimitRange(window, enable, {10327, 10330}, {10328, 10331});
}

void SetPrinterInkLimitRange(wxWindow* window, int enable) {
  SetInkLimitRange(window, enable, {10534, 10537}, {10535, 10538});
}

VoString AskConfigurationName(wxWindow* parent, const VoString& proposed) {
  VoLanguage* language = VoLanguage::Instance();
  wxTextEntryDialog dialog(parent, ToWxString(language->GetString("EnterName", "Enter Name:")),
                           ToWxString(language->GetString("ConfigurationName", "Configuration Name")),
                           ToWxString(CleanConfigurationName(proposed)), wxOK | wxCANCEL | wxCENTRE);
  wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
  validator.SetCharExcludes(kConfigurationNameRefused);
  dialog.SetTextValidator(validator);
  dialog.SetMaxLength(kConfigurationNameMaxLength);
  TranslateStockButtons(&dialog);
  // The toolkit's field is narrower than the longer names the lists offer: it is made as wide as
  // the proposed name needs.
  for (wxWindow* child : dialog.GetChildren()) {
    auto* field = dynamic_cast<wxTextCtrl*>(child);
    if (!field) continue;
    // The two extra letters leave some room behind the name; GetSizeFromTextSize adds the field's
    // own borders.
    const int needed = field->GetSizeFromTextSize(field->GetTextExtent(field->GetValue() + "MM")).x;
    if (needed > field->GetSize().x) field->SetMinSize(wxSize(needed, -1));
    // Only the first text field is widened.
    break;
  }
  // Fitted again for the field and for the buttons' texts in the program's language.
  dialog.GetSizer()->SetSizeHints(&dialog);
  // Centred after the final size is known; done earlier, the growth would leave the dialog off
  // centre.
  dialog.CentreOnParent();
  // Cancel and the close box return an empty name.
  if (dialog.ShowModal() != wxID_OK) return VoString();
  return ToVoPath(dialog.GetValue());
}
