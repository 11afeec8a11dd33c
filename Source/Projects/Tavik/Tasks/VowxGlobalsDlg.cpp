#include "VowxGlobalsDlg.h"

#include <wx/notebook.h>

#include "VoGlobalsOptions.h"
#include "VowxControlAccess.h"
#include "VowxGlobals_wdr.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

wxBEGIN_EVENT_TABLE(VowxGlobalsDlg, VowxDialog)
  EVT_BUTTON(wxID_ANY, VowxGlobalsDlg::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxGlobalsDlg::OnCommand)
  EVT_TEXT(wxID_ANY, VowxGlobalsDlg::OnCommand)
  EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, VowxGlobalsDlg::OnPageChanged)
wxEND_EVENT_TABLE()

namespace {

// The page controls of the dialog, found by id at each use.
class DialogControls : public VoGlobalsControls {
public:
  explicit DialogControls(wxWindow* dialog) : dialog(dialog) {}
  bool IsChecked(int id) const override { return VowxControlAccess(dialog, id).GetBool(); }
  void SetChecked(int id, bool on) override { VowxControlAccess(dialog, id).SetBool(on); }
  VoString GetText(int id) const override { return VowxControlAccess(dialog, id).GetString(); }
  void SetText(int id, const VoString& text) override { VowxControlAccess(dialog, id).ChangeString(text); }

private:
  wxWindow* dialog;
};

// Sets the flag for its lifetime.
struct Updating {
  explicit Updating(bool& flag) : flag(flag) { flag = true; }
  ~Updating() { flag = false; }
  bool& flag;
};

// The layout gives the notebook a small fixed size; the pages need more. The notebook gets room
// for its largest page and for its row of tabs, so that no page is squeezed and no tab hidden
// when the dialog opens.
void FitNotebook(wxBookCtrlBase* book) {
  if (!book) return;
  wxSize page(0, 0);
  int tabs = 0;
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    page.IncTo(book->GetPage(i)->GetBestSize());
    // A tab is its caption and the theme's padding, which comes to about three line heights.
    tabs += book->GetTextExtent(book->GetPageText(i)).x + 3 * book->GetCharHeight();
  }
  wxSize size = book->CalcSizeFromPage(page);
  size.IncTo(wxSize(tabs, 0));
  size.IncTo(book->GetMinSize());
  book->SetMinSize(size);
}

}  // namespace

VowxGlobalsDlg::VowxGlobalsDlg(wxWindow* parent, VoCommId commId)
    : VowxDialog(commId, parent, wxID_ANY, "Globals", wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog") {
  GlobalsDialogFunc(this, true, true);
  FitNotebook(wxDynamicCast(FindWindow(IdNotebook), wxBookCtrlBase));
  GetSizer()->SetSizeHints(this);
  textControl = wxDynamicCast(FindWindow(IdText), wxTextCtrl);
  if (textControl) SetMonospaceFont(textControl, 0);
  MakeUniqueName("GlobalsDlg");
  RestoreGeometry(VoString());
}

VowxGlobalsDlg::~VowxGlobalsDlg() = default;

void VowxGlobalsDlg::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == MsgGlobalsText && textControl) {
    globalsText.Show(textControl, message.GetText(), true);
    TextToControls();
    return;
  }
  VowxDialog::HandleMessage(message);
}

void VowxGlobalsDlg::OnCommand(wxCommandEvent& event) {
  // Controls changed while a library message is handled are not the user's changes.
  if (!ActNowOrWhenFree(this, this, &VowxGlobalsDlg::OnCommand, event)) return;
  const struct {
    int id;
    int message;
    bool withText;
  } buttons[] = {{IdApply, MsgGlobalsApply, true},
                 {IdRefresh, MsgGlobalsRefresh, false},
                 {IdReload, MsgGlobalsReload, false},
                 {IdReset, MsgGlobalsReset, false},
                 {IdSave, MsgGlobalsSave, true}};
  const int id = event.GetId();
  if (id == IdText) return;
  for (const auto& button : buttons) {
    if (button.id != id) continue;
    const VoString text = button.withText ? GetText() : VoString();
    SendToApp(VoCommMessage(button.message, GetCommId(), 0, text));
    return;
  }
  ControlsToText(id);
}

void VowxGlobalsDlg::OnPageChanged(wxBookCtrlEvent& event) {
  wxWindow* source = wxDynamicCast(event.GetEventObject(), wxWindow);
  if (source && source->GetId() == IdNotebook) TextToControls();
  event.Skip();
}

void VowxGlobalsDlg::TextToControls() {
  if (!textControl || updating) return;
  Updating guard(updating);
  DialogControls controls(this);
  VoGlobalsOptions::TextToControls(GetText(), controls);
}

void VowxGlobalsDlg::ControlsToText(int id) {
  if (!textControl || updating) return;
  Updating guard(updating);
  VoString rewritten = GetText();
  DialogControls controls(this);
  if (VoGlobalsOptions::ControlsToText(rewritten, id, controls)) globalsText.Show(textControl, rewritten, false);
}

VoString VowxGlobalsDlg::GetText() const { return globalsText.Get(textControl); }
