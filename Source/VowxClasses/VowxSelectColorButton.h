// VowxSelectColorButton: the colour button of one ink channel. Value 0 is an active channel
// (the plain colour), value 1 an inactive one, shown with a crossed-out picture whose key area
// takes the ink colour darkened. Also the swatch of the custom black-point inputs, which may
// not be toggled and take no focus.
#pragma once

#include "VoString.h"
#include "VowxColorButton.h"

class VowxSelectColorButton : public VowxColorButton {
public:
  // image: the crossed-out picture (a PNG whose transparent area is the key area), looked up
  // beside the program; without it the pressed look is the darker normal picture.
  VowxSelectColorButton(wxWindow* parent, wxWindowID id, const wxColour& colour, const wxSize& size,
                        const wxString& image, bool acceptsFocus);

  bool AcceptsFocus() const override { return acceptsFocus; }
  void Draw(wxDC& dc) override;
  void UpdateBitmaps() override;

  // 0 active, 1 inactive; updates the tool tip. Sends no event.
  virtual void SetChannelState(int newValue);
  // Recolours all four pictures with the ink colour (the crossed-out one darkened).
  virtual void SetChannelColour(const wxColour& colour);

  void SetChannelName(const VoString& name);
  const VoString& GetChannelName() const { return channelName; }
  const wxColour& GetChannelColour() const { return channelColour; }
  const wxString& GetImageFile() const { return imageFile; }
  // "name - Enabled" / "name - Disabled" (translated); no tool tip without a name.
  void UpdateToolTip();

protected:
  void OnClick(wxCommandEvent& event);

  wxColour channelColour;
  VowxTintBitmap tintPressedLook;
  VoString channelName;
  wxString imageFile;
  bool acceptsFocus = true;
};
