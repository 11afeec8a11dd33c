/*
 * Offers measurement conditions as radio buttons in a modal dialog and hands back the text of the
 * chosen one. The request text is parsed first, then the window is laid out with an empty group
 * box, the box is filled with one button per condition, and the dialog is sized last. The position
 * of a button in the array is what links it to its condition, so both must keep the same order.
 * AnswerRequest wraps the whole run and sends the result as a reply.
 */
#include "VowxColorSpecDlg.h"

#include <algorithm>

#include <wx/statline.h>

#include "VoError.h"
#include "VoLanguage.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxColorSpecDlg, wxDialog)
  EVT_RADIOBUTTON(wxID_ANY, VowxColorSpecDlg::OnCommand)
  EVT_BUTTON(VowxColorSpecDlg::IdOK, VowxColorSpecDlg::OnCommand)
  EVT_CHAR_HOOK(VowxColorSpecDlg::OnCharHook)
wxEND_EVENT_TABLE()

namespace {

VoString Translate(const VoString& text) { return VoLanguage::Instance()->GetString(text, text); }

// Searches depth first and returns the first static box sizer. Items that hold a window or a
// spacer have no sizer, and the null test ends the search there. The constructor needs this
// because the layout function returns only the outermost sizer, two levels above the box.
wxStaticBoxSizer* FindBoxSizer(wxSizer* sizer) {
  if (!sizer) return nullptr;
  if (auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer)) return box;
  for (wxSizerItem* item : sizer->GetChildren())
    if (wxStaticBoxSizer* box = FindBoxSizer(item->GetSizer())) return box;
  return nullptr;
}

// "Name (Illu; Spec; Model)", each part only when it is there.
VoString SpecLabel(const VoString& specText) {
  VoDataBase spec;
  try {
    spec.SetText(specText);
  } catch (const VoError&) {
    // What was read before the fault still names the choice.
  }
  // With "Illu" D50, no "Spec" and "Model" M1 the suffix grows from " (D50" to " (D50; M1" and is
  // closed to " (D50; M1)". With none of the three it stays empty and the label is the bare name.
  // The name itself is not translated.
  VoString suffix;
  for (const char* key : {"Illu", "Spec", "Model"}) {
    const VoString value = spec.GetString(key);
    if (value.IsEmpty()) continue;
    suffix += suffix.IsEmpty() ? " (" : "; ";
    suffix += Translate(value);
  }
  if (!suffix.IsEmpty()) suffix += ")";
  return spec.GetString("Name") + suffix;
}

}  // namespace

// The caption given to the box here is replaced by the constructor, which also adds the choices.
wxSizer* ColorSpecDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* inner = new wxBoxSizer(wxVERTICAL);
  auto* box = new wxStaticBoxSizer(
      new wxStaticBox(parent, wxID_ANY, "AvailableColorSpecs", wxDefaultPosition, wxDefaultSize,
                      0, "groupBox"),
      wxVERTICAL);
  inner->Add(box, 0, wxEXPAND | wxALL, 5);
  auto* ok = new wxButton(parent, VowxColorSpecDlg::IdOK, "OK", wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, "button");
  // Return on a chosen condition presses OK.
  ok->SetDefault();
  inner->Add(ok, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(inner, 0, wxEXPAND | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// Only the first entry counts: its key is the format and its children are the conditions. They go
// into a new VoDataBase held by reference, since the local one ends with this function. Unlike
// SpecLabel, a text that does not read is not caught here, so the error reaches whoever creates
// the dialog.
VowxColorSpecDlg::Input VowxColorSpecDlg::ReadInput(const VoString& text) {
  VoDataBase input;
  input.SetText(text);
  if (input.GetCount() == 0) VO_THROW_MSG(ErrIndex, "No measurement conditions to choose from");
  Input result;
  result.format = input.GetKey(0);
  result.specifications.Attach(new VoDataBase);
  result.specifications->Merge(input.GetChild(0), false, false);
  return result;
}

// ReadInput runs as an argument of the delegated constructor, so it finishes or throws before the
// wxDialog base is built.
VowxColorSpecDlg::VowxColorSpecDlg(wxWindow* parent, wxWindowID id, const VoString& text,
                                   int withAll)
    : VowxColorSpecDlg(parent, id, ReadInput(text), withAll) {}

VowxColorSpecDlg::VowxColorSpecDlg(wxWindow* parent, wxWindowID id, const Input& input,
                                   int withAll)
    : wxDialog(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog"),
      specifications(input.specifications),
      withAll(withAll) {
  box = FindBoxSizer(ColorSpecDialogFunc(this, true, true));
  if (box) box->GetStaticBox()->SetLabel(ToWxString(Translate("Select Measurement Condition")));
  const VoString format = input.format == "0" ? VoString("CxF") : input.format;
  SetTitle(ToWxLabel(Translate("Import %1").Replace("%1", format)));
  AddSpecButtons();
  if (wxSizer* sizer = GetSizer()) {
    // The layout function ran while the box was still empty, so the size is worked out again now
    // that the buttons are in.
    wxSize fitting = sizer->ComputeFittingWindowSize(this);
    if (box) {
      // The box's caption does not count in its size here: the dialog makes room for it, with
      // the margins of the box and the dialog on both sides.
      wxStaticBox* frame = box->GetStaticBox();
      // A caption 300 pixels wide asks for 340, so a computed width of 280 is raised to 340, while
      // one of 400 stays.
      fitting.x = std::max(fitting.x, frame->GetTextExtent(frame->GetLabel()).x + 40);
    }
    SetMinSize(fitting);
    SetSize(GetMinSize());
    Layout();
  }
}

VowxColorSpecDlg::~VowxColorSpecDlg() = default;

// Without conditions nothing is added, not even the choice of all of them. Otherwise button i
// stands for condition i and the choice of all comes last, which GetSelectedSpec relies on.
void VowxColorSpecDlg::AddSpecButtons() {
  if (!box || specifications->GetCount() == 0) return;
  wxStaticBox* parent = box->GetStaticBox();
  auto addButton = [&](const VoString& label, long style) {
    auto* button = new wxRadioButton(parent, wxID_ANY, ToWxString(label), wxDefaultPosition,
                                     wxDefaultSize, style, wxDefaultValidator, "radioButton");
    box->Add(button, 0, wxEXPAND | wxALL, 5);
    buttons.Add(button);
    return button;
  };
  for (int32_t i = 0; i < specifications->GetCount(); ++i) {
    // Only the first button carries wxRB_GROUP; the later ones, the choice of all included, join
    // its group, so checking one clears the others. The first is checked at once, so OK has an
    // answer from the start.
    wxRadioButton* button = addButton(SpecLabel(specifications->GetValue(i)), i == 0 ? wxRB_GROUP : 0);
    if (i == 0) button->SetValue(true);
  }
  if (withAll) {
    box->Add(new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL),
             0, wxEXPAND | wxALIGN_CENTER | wxALL, 5);
    addButton(Translate("All available color specifications"), 0);
  }
}

VoString VowxColorSpecDlg::GetSelectedSpec() const {
  // With three conditions and the choice of all there are four buttons, and only the first three
  // are looked at. If the fourth is checked, the loop ends without a hit and "all" is returned.
  const int32_t specButtons = buttons.GetCount() - (withAll && buttons.GetCount() > 0 ? 1 : 0);
  for (int32_t i = 0; i < specButtons; ++i) {
    if (!buttons.GetAt(i)->GetValue()) continue;
    // The label was taken by position but the answer is found by key, so the two agree only while
    // the keys run "0", "1" and so on in display order.
    VoString key;
    key.Format("%d", i);
    const int32_t found = specifications->FindKey(key);
    return found < 0 ? VoString() : specifications->GetValue(found);
  }
  return "all";
}

void VowxColorSpecDlg::OnCommand(wxCommandEvent& event) {
  if (event.GetEventType() == wxEVT_BUTTON && event.GetId() == IdOK)
    EndModal(wxID_OK);
  else if (event.GetEventType() != wxEVT_RADIOBUTTON)
    event.Skip();
}

void VowxColorSpecDlg::OnCharHook(wxKeyEvent& event) {
  // There is no Cancel button: Escape closes without an answer, as the close box does.
  if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && IsModal()) {
    EndModal(wxID_CANCEL);
    return;
  }
  // Other keys must go on, or Return would not reach the default button.
  event.Skip();
}

void VowxColorSpecDlg::AnswerRequest(wxWindow* parent, const VoCommMessage& request,
                                     const VoCommObject& sender) {
  // withAll is 0 here, so the user picks exactly one condition.
  VowxColorSpecDlg dialog(parent, wxID_ANY, request.GetText(), 0);
  dialog.CentreOnParent(wxBOTH);
  if (dialog.ShowModal() != wxID_OK) return;
  const auto target = static_cast<VoCommId>(static_cast<int32_t>(request.GetParam64()));
  sender.SendToApp(VoCommMessage(MsgReply, target, 0, dialog.GetSelectedSpec(), 0));
}
