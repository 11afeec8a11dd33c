// VowxDialog: a modeless dialog that is a message object (see VowxWinBase).
#pragma once

#include <wx/wx.h>

#include "VowxWinBase.h"

class VowxDialog : public wxDialog, public VowxWinBase {
public:
  VO_DECLARE_CLASS(VowxDialog, VowxWinBase)

  // A resizable style gets the minimise and maximise boxes; F1 raises the help command.
  VowxDialog(VoCommId commId, wxWindow* parent, wxWindowID id, const wxString& title,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);
  ~VowxDialog() override;

  using wxDialog::GetName;
  using wxDialog::SetName;
  // The toolkit's own geometry serialisation has these names too; ours are meant.
  using VowxWinBase::SaveGeometry;
  using VowxWinBase::RestoreGeometry;

  wxWindow* GetWindow() override { return this; }
  // Saves the geometry when remembered and destroys the dialog.
  void Close() override;
  void HandleMessage(const VoCommMessage& message) override;

  virtual void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  virtual void OnMenu(wxCommandEvent& event);
  void OnMove(wxMoveEvent& event) override;
  void OnSize(wxSizeEvent& event) override;


protected:
  wxDECLARE_EVENT_TABLE();
};
