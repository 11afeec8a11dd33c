// VowxModalDialog: a modal dialog that is a message object (see VowxWinBase).
#pragma once

#include <wx/wx.h>

#include "VowxWinBase.h"

class VowxModalDialog : public wxDialog, public VowxWinBase {
public:
  VO_DECLARE_CLASS(VowxModalDialog, VowxWinBase)

  // Without a comm id.
  VowxModalDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);
  // A resizable style gets the minimise and maximise boxes; F1 raises the help command.
  VowxModalDialog(VoCommId commId, wxWindow* parent, wxWindowID id, const wxString& title,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr);
  ~VowxModalDialog() override;

  using wxDialog::GetName;
  using wxDialog::SetName;
  // The toolkit's own geometry serialisation has these names too; ours are meant.
  using VowxWinBase::SaveGeometry;
  using VowxWinBase::RestoreGeometry;

  wxWindow* GetWindow() override { return this; }
  // Ends the modal loop with the return code (wxID_CLOSE when none was set); a dialog that
  // is not modal is hidden.
  void Close() override;
  void HandleMessage(const VoCommMessage& message) override;

  virtual void OnClose(wxCloseEvent& event);
  virtual void OnMenu(wxCommandEvent& event);
  void OnMove(wxMoveEvent& event) override;
  void OnSize(wxSizeEvent& event) override;


protected:
  wxDECLARE_EVENT_TABLE();
};
