// VowxTavik3ToolsTopPane: the thin strip at the top of the task tools' dialogs, 20 pixels high,
// filled with the banner colour ("BannerColor1") and showing the skin picture "Rainbow.png"
// stretched across it less 10 pixels at each end.
#pragma once

#include <wx/image.h>
#include <wx/window.h>

class VowxTavik3ToolsTopPane : public wxWindow {
public:
  // The picture is read from the working directory (the program folder); without it the pane is
  // a plain bar.
  VowxTavik3ToolsTopPane(wxWindow* parent, wxWindowID id);
  ~VowxTavik3ToolsTopPane() override;

  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  // The pane's picture at a size, as the paint handler draws it.
  void Draw(wxDC& dc, const wxSize& size);

  const wxImage& GetBannerImage() const { return bannerImage; }
  bool AcceptsFocus() const override { return false; }

private:
  wxImage bannerImage;

  wxDECLARE_EVENT_TABLE();
};
