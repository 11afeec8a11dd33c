// VowxFrame: a top-level frame that is a message object (see VowxWinBase).
#pragma once

#include <wx/weakref.h>
#include <wx/wx.h>

#include <unordered_map>

#include "VowxWinBase.h"

class VowxFrame : public wxFrame, public VowxWinBase {
public:
  VO_DECLARE_CLASS(VowxFrame, VowxWinBase)

  // A resizable style gets the minimise and maximise boxes; F1 raises the help command.
  VowxFrame(VoCommId commId, wxWindow* parent, wxWindowID id, const wxString& title,
            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
            long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxFrameNameStr);
  ~VowxFrame() override;

  using wxFrame::GetName;
  using wxFrame::SetName;
  // The toolkit's own geometry serialisation has these names too; ours are meant.
  using VowxWinBase::SaveGeometry;
  using VowxWinBase::RestoreGeometry;

  wxWindow* GetWindow() override { return this; }
  bool Show(bool show = true) override;
  void Close() override;
  void HandleMessage(const VoCommMessage& message) override;
  // Asked of the theme once (see RememberedDefaultAttributes).
  wxVisualAttributes GetDefaultAttributes() const override;

  virtual void OnClose(wxCloseEvent& event);
  virtual void OnMenu(wxCommandEvent& event);
  virtual void OnMove(wxMoveEvent& event) override;
  virtual void OnSize(wxSizeEvent& event) override;


  // Style with the minimise and maximise boxes added to a resizable one.
  static long AdjustStyle(long style);

  // FindWindow with its answers remembered: a frame of thousands of controls is searched once
  // per id while the control found lives, keeps its id and stays inside the frame. Windows
  // created later whose ids repeat earlier ones call for ForgetControls.
  wxWindow* FindControl(int id);
  void ForgetControls() { controlsById.clear(); }

  // Whether the toolkit's keyboard focus of this window may take a key: it lies on a control the
  // toolkit has realised, or on none. A control built in a hidden page while another window had
  // the keyboard can hold it unrealised, and GTK refuses the next key sent there with a critical
  // message: such a focus is dropped and false returned.
  bool KeepsRealizedFocus();

protected:
  wxDECLARE_EVENT_TABLE();

private:
  std::unordered_map<int, wxWeakRef<wxWindow>> controlsById;
};
