// VowxColorSelectControl: the row of ink channel buttons with which the user switches the inks
// of the current printer on and off. It keeps the active channels as a bit mask, never lets the
// last active channel go off, tells the library of every change (1112 "ChannelsActive") and
// follows the same message from the library. Its comm id starts as its own address; the main
// window gives it the task's handle.
#pragma once

#include <wx/wx.h>

#include <cstdint>

#include "VoArray.h"
#include "VowxCommObject.h"

class VowxSelectColorButton;

class VowxColorSelectControl : public wxPanel, public VowxCommObject {
public:
  VO_DECLARE_CLASS(VowxColorSelectControl, VowxCommObject)

  // Channel buttons, all made at once; the channel count only shows and hides them.
  static constexpr int kFirstIndex = 0;
  static constexpr int kLastIndex = 15;

  VowxColorSelectControl(wxWindow* parent, int channelCount, wxWindowID id,
                         const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0);
  ~VowxColorSelectControl() override;

  using wxPanel::GetName;
  using wxPanel::SetName;

  wxWindow* GetWindow() override { return this; }
  void HandleMessage(const VoCommMessage& message) override;

  // Button i is shown when i < n.
  void SetChannelCount(int n);
  int GetChannelCount() const { return channelCount; }
  // One button per blank-separated word, shown and enabled; the rest hidden and disabled.
  void ShowChannels(const VoString& text);
  // "R G B<TAB>name": colour and name of that button; an index outside the buttons is ignored.
  void SetChannel(int index, const VoString& text);
  bool IsChannelActive(int index) const;
  bool HasActiveChannel() const;
  uint32_t GetActiveMask() const { return activeMask; }
  // Null for an index outside the buttons.
  VowxSelectColorButton* GetButton(int index) const;

protected:
  virtual void BuildButtons();
  void OnButtonClick(wxCommandEvent& event);
  // Active channels among the first channel-count bits of the mask.
  int CountActiveChannels() const;

  VoArray<VowxSelectColorButton*> buttons;
  uint32_t activeMask = 0xFFFF;
  int channelCount = 0;
};
