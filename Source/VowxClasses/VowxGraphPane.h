// The chart window: draws its graph script into a picture it keeps, and reports left clicks in
// data coordinates. A paint shows the picture; a text added since draws on it, and only a new
// size, a cleared script, the grid switch or the background image draw it all again. A paint
// draws a bounded share of what is new and the next paints the rest, so that no paint holds the
// window for long, whatever the library sent.
#pragma once

#include <wx/dcmemory.h>
#include <wx/wx.h>

#include <string>
#include <string_view>
#include <vector>

#include "VoCommMessage.h"
#include "VoCommObject.h"
#include "VoGraphScript.h"
#include "VoString.h"

class VowxGraphPane : public wxWindow, public VoCommObject {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VO_DECLARE_CLASS(VowxGraphPane, VoCommObject)

  VowxGraphPane(wxWindow* parent, wxWindowID id, const wxSize& size, intptr_t commId);
  ~VowxGraphPane() override;

  // What a chart keeps between two clears, each text counted with its place in the script:
  // many times what the largest real chart draws, and redrawn at a new size within a second or
  // two. A text that would pass it is left out, and the chart shows a mark for it.
  static constexpr size_t kMaxScriptBytes = 8 * 1024 * 1024;
  // What keeping a text costs beside its bytes, counted with it: a flood of tiny texts meets the
  // bound as well.
  static constexpr size_t kCostPerText = 64;
  // What one paint draws of it at most (and a command): the most a paint once replayed.
  static constexpr size_t kBytesDrawnPerPaint = 256 * 1024;

  // Appends a blank and the text; the text "show" repaints at once, "clear" clears. Each text is
  // a whole piece of script: a command does not take its arguments from the next text.
  void AddScript(const VoString& text);
  // Data range 0..1, grid range zeros, empty script, no mark for a left-out text. No repaint.
  void Clear();
  void SetRange(double xmin, double ymin, double xmax, double ymax);
  void AddMoveTo(double x, double y);
  void AddLineTo(double x, double y);
  void AddFilledRect(double x1, double y1, double x2, double y2);
  void AddColour(int r, int g, int b);
  void AddBackgroundColour(int r, int g, int b, int a);
  void AddText(const VoString& text, double x, double y);
  void ShowGrid(bool on);
  void Redraw();
  // Throws VoError 20 when the file does not exist (the old picture is gone by then).
  void SetBackgroundImage(const VoString& path);
  void RemoveBackgroundImage();

  // 4331: the text goes to AddScript; false for any other id.
  bool HandleGraphMessage(int id, const VoString& text);
  void HandleMessage(const VoCommMessage& message) override;

  // The script since the last clear: each text after a blank.
  std::string GetScript() const;
  const VoGraphScript& GetState() const { return m_state; }
  // A text was left out since the last clear.
  bool IsPartLeftOut() const { return m_leftOut; }
  // The picture holds all the script; else the next paints draw the rest.
  bool IsPictureComplete() const;

  // The chart as a paint shows it, in a bitmap of the window's size.
  wxBitmap RenderBitmap();

  virtual void DrawBackground(VoGraphCanvas& canvas) { m_state.VoGraphScript::DrawBackground(canvas); }
  virtual void DrawGrid(VoGraphCanvas& canvas) { m_state.VoGraphScript::DrawGrid(canvas); }

protected:
  void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
  // Reports a press to the library: 4332 with the data point as "%f %f".
  virtual void SendClick(double x, double y);

private:
  // Routes the chart's background and grid through the window's virtuals.
  class State : public VoGraphScript {
  public:
    explicit State(VowxGraphPane* pane) : m_pane(pane) {}
    void DrawBackground(VoGraphCanvas& canvas) override { m_pane->DrawBackground(canvas); }
    void DrawGrid(VoGraphCanvas& canvas) override { m_pane->DrawGrid(canvas); }

  private:
    VowxGraphPane* m_pane;
  };

  wxSize PixelSize() const;
  void UpdatePixelBox();
  void Append(const VoString& text);
  // Brings the picture up to date, up to the limit of script drawn: draws the texts added
  // since, or all of them from the start when the picture no longer holds what the script drew.
  void UpdatePicture(size_t limit);
  void DrawPieces(wxMemoryDC& dc, bool all, size_t limit);
  void DrawLeftOutMark(wxDC& dc) const;
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);

  // The texts since the last clear, sharing the library's bytes: one message can bring a
  // megabyte to every chart at once.
  std::vector<VoString> m_pieces;
  size_t m_scriptBytes = 0;        // what kMaxScriptBytes counts of them
  size_t m_drawnPieces = 0;        // the texts the picture holds
  size_t m_drawnBytes = 0;         // of the next text
  bool m_pictureStale = true;      // it must be drawn from the start
  VoGraphScript::GridState m_gridDrawn;  // the grid the picture's start was cleared with
  bool m_leftOut = false;
  wxBitmap m_picture;
  State m_state{this};
  wxImage m_image;
  wxBitmap m_scaledImage;

  wxDECLARE_EVENT_TABLE();
};
