// VowxCustomBlackPointControl: placeholder with the constructor the page layouts use; the widget itself is being built.
#pragma once

#include <wx/wx.h>

class VowxCustomBlackPointControl : public wxControl {
public:
  VowxCustomBlackPointControl(wxWindow* parent, int channelCount, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
     const wxSize& size = wxDefaultSize, long style = 0)
      : wxControl(parent, id, pos, size, style | wxBORDER_NONE), channels(channelCount) {}

  int GetChannelCount() const { return channels; }

private:
  int channels;
};
