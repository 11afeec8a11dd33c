/*
 * Keeps a chart as a list of script texts and draws them into a bitmap that fills up over several
 * paints. Append, fed by messages and the Add methods, stores texts up to a byte bound and acts at
 * once on "show" and "clear". OnPaint has UpdatePicture run a limited amount of script through
 * m_state, copies the bitmap to the window and asks for another paint until everything is drawn.
 * m_drawnPieces and m_drawnBytes mark the place reached; m_pictureStale forces a start from the
 * first piece. Clicks go to the application in data coordinates.
 */
#include "VowxGraphPane.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <charconv>
#include <memory>

#include "VoError.h"
#include "VowxGraphCanvas.h"
#include "VowxUIHelpers.h"

namespace {

constexpr int kMsgGraphScript = 4331;
constexpr int kMsgGraphClick = 4332;

// "%f" as the script reads it, whatever the user's locale says about decimal separators.
void AppendFixed(std::string& out, double v) {
  // The longest finite double takes a sign, 309 digits, a point and 6 decimals, 317 characters in
  // all, so it fits; 1.5 becomes "1.500000".
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  if (ec != std::errc()) {
    out += "0";
    return;
  }
  out.append(buf, end);
}

VoString Piece(const std::string& text) { return VoString(text.data(), static_cast<int>(text.size())); }

VoString Command(const char* word, std::initializer_list<double> values) {
  std::string s = word;
  for (double v : values) {
    s += ' ';
    AppendFixed(s, v);
  }
  return Piece(s);
}

}  // namespace

wxBEGIN_EVENT_TABLE(VowxGraphPane, wxWindow)
  EVT_SIZE(VowxGraphPane::OnSize)
  EVT_PAINT(VowxGraphPane::OnPaint)
  EVT_LEFT_DOWN(VowxGraphPane::OnLeftDown)
  EVT_MOTION(VowxGraphPane::OnMotion)
wxEND_EVENT_TABLE()

VowxGraphPane::VowxGraphPane(wxWindow* parent, wxWindowID id, const wxSize& size, intptr_t commId)
    : wxWindow(parent, id, wxDefaultPosition, size, 0, "panel"), VoCommObject(commId, true) {
  // Keeps the toolkit from erasing the background before OnPaint, which would show as flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetWindowDoubleBuffered(this, true);
  // wxDefaultSize holds -1 for both extents, which becomes an empty box here.
  m_state.SetPixelBox(size.GetWidth() > 0 ? size.GetWidth() : 0, size.GetHeight() > 0 ? size.GetHeight() : 0);
}

VowxGraphPane::~VowxGraphPane() = default;

void VowxGraphPane::AddScript(const VoString& text) { Append(text); }

void VowxGraphPane::Append(const VoString& text) {
  // The fixed charge per text makes a flood of tiny or empty texts reach the bound too.
  const size_t size = static_cast<size_t>(text.GetLength()) + kCostPerText;
  if (m_scriptBytes + size <= kMaxScriptBytes) {
    m_pieces.push_back(text);
    m_scriptBytes += size;
  } else if (!m_leftOut) {
    // Set once, with one repaint to show the corner mark; later texts that do not fit are dropped
    // without another, while a shorter one may still be stored.
    m_leftOut = true;
    Refresh(false);
  }
  // Tested outside the bound check, so both words act even when the text was not stored; Clear
  // also removes the "clear" entry itself.
  if (text == "show")
    Redraw();
  else if (text == "clear")
    Clear();
}

bool VowxGraphPane::HandleGraphMessage(int id, const VoString& text) {
  if (id != kMsgGraphScript) return false;
  AddScript(text);
  return true;
}

void VowxGraphPane::HandleMessage(const VoCommMessage& message) {
  HandleGraphMessage(message.GetId(), message.GetText());
}

void VowxGraphPane::Clear() {
  m_state.Clear();
  m_pieces.clear();
  m_scriptBytes = 0;
  m_drawnPieces = 0;
  m_drawnBytes = 0;
  m_pictureStale = true;
  m_leftOut = false;
}

void VowxGraphPane::ShowGrid(bool on) {
  // Returns early because a stale picture costs a run through the whole script.
  if (on == m_state.IsGridShown()) return;
  m_state.ShowGrid(on);
  m_pictureStale = true;
}

void VowxGraphPane::SetRange(double xmin, double ymin, double xmax, double ymax) {
  // Set at once so that m_state has the range before the next paint, and appended so that a redraw
  // from the first piece sets it again in its place.
  m_state.SetRange(xmin, ymin, xmax, ymax);
  Append(Command("r", {xmin, ymin, xmax, ymax}));
}

void VowxGraphPane::AddMoveTo(double x, double y) { Append(Command("m", {x, y})); }
void VowxGraphPane::AddLineTo(double x, double y) { Append(Command("l", {x, y})); }

void VowxGraphPane::AddFilledRect(double x1, double y1, double x2, double y2) {
  Append(Command("f", {x1, y1, x2, y2}));
}

void VowxGraphPane::AddColour(int r, int g, int b) {
  Append(Piece("c " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b)));
}

void VowxGraphPane::AddBackgroundColour(int r, int g, int b, int a) {
  Append(Piece("bo " + std::to_string(a)));
  Append(Piece("bc " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b)));
}

void VowxGraphPane::AddText(const VoString& text, double x, double y) {
  // The text Peak at 1, 2 becomes: t "Peak" 1.000000 2.000000
  std::string s = "t \"";
  s.append(text.GetCString(), static_cast<size_t>(text.GetLength()));
  s += "\" ";
  AppendFixed(s, x);
  s += ' ';
  AppendFixed(s, y);
  Append(Piece(s));
}

void VowxGraphPane::Redraw() {
  // Refresh only marks the window; Update paints it before returning, without waiting for the
  // event loop.
  Refresh(false);
  Update();
}

void VowxGraphPane::SetBackgroundImage(const VoString& path) {
  RemoveBackgroundImage();
  const wxString file = ToWxString(path);
  // The previous image is already gone here, so a missing file throws and leaves the chart without
  // one.
  if (path.IsEmpty() || !wxFileExists(file)) VO_THROW_MSG(ErrNullPointer, "Background image not found");
  wxLogNull quiet;  // an unreadable picture draws nothing; no log window for it
  wxImage image;
  if (!image.LoadFile(file)) return;
  m_image = image;
  m_pictureStale = true;
  UpdatePixelBox();
  const wxSize client = GetClientSize();
  // Anchors the image at the data point under pixel 0, 0; the pixel box is updated beforehand so
  // that the conversion uses the present size.
  m_state.SetImage(m_state.DataX(0), m_state.DataY(0), client.GetWidth(), client.GetHeight());
}

void VowxGraphPane::RemoveBackgroundImage() {
  m_image = wxImage();
  m_scaledImage = wxBitmap();
  m_state.RemoveImage();
  m_pictureStale = true;
}

void VowxGraphPane::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  // Measured before and after the call, as the arguments may be wxDefaultCoord; going from 300x200
  // to 350x180 changes the image by +50 and -20.
  const wxSize before = GetClientSize();
  wxWindow::DoSetSize(x, y, width, height, sizeFlags);
  const wxSize after = GetClientSize();
  if (m_state.HasImage())
    m_state.ResizeImage(after.GetWidth() - before.GetWidth(), after.GetHeight() - before.GetHeight());
}

wxSize VowxGraphPane::PixelSize() const {
  wxSize size = GetSize();
  // A window without a size yet falls back on its minimum size, where an unset extent is -1 and is
  // clamped to 0.
  if (size.GetWidth() == 0 && size.GetHeight() == 0) size = GetMinSize();
  return wxSize(std::max(size.GetWidth(), 0), std::max(size.GetHeight(), 0));
}

void VowxGraphPane::UpdatePixelBox() {
  const wxSize size = PixelSize();
  m_state.SetPixelBox(size.GetWidth(), size.GetHeight());
}

std::string VowxGraphPane::GetScript() const {
  std::string script;
  for (const VoString& piece : m_pieces)
    script.append(" ").append(piece.GetCString(), static_cast<size_t>(piece.GetLength()));
  return script;
}

bool VowxGraphPane::IsPictureComplete() const {
  return !m_pictureStale && m_drawnPieces == m_pieces.size();
}

void VowxGraphPane::UpdatePicture(size_t limit) {
  const wxSize size = GetSize();
  if (size.GetWidth() <= 0 || size.GetHeight() <= 0) return;
  // A second pass draws from the start once more when the first began with a grid its script
  // does not hold (the grid is on until a script turns it off); it starts from what the first
  // left, which is what the script says.
  for (int pass = 0; pass < 2; ++pass) {
    const bool all = m_pictureStale || !m_picture.IsOk() || m_picture.GetSize() != size;
    if (!all && m_drawnPieces == m_pieces.size()) return;
    if (all) m_picture = wxBitmap(size.GetWidth(), size.GetHeight(), 24);
    // Lives for one pass only, so the bitmap is no longer selected when the next pass replaces it
    // or the caller draws it.
    wxMemoryDC dc(m_picture);
    DrawPieces(dc, all, limit);
    if (!m_pictureStale) return;
  }
}

void VowxGraphPane::DrawPieces(wxMemoryDC& dc, bool all, size_t limit) {
  wxFont font = dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT;
  font.SetPointSize(6);
  SetFont(font);
  dc.SetFont(font);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!gc) {
    // Nothing can draw here: no paint waits for it.
    m_drawnPieces = m_pieces.size();
    m_drawnBytes = 0;
    m_pictureStale = false;
    return;
  }
  VowxGraphCanvas canvas(gc.get(), font);
  canvas.SetImage(&m_image, &m_scaledImage);
  if (all) {
    m_state.SetPixelBox(m_picture.GetWidth(), m_picture.GetHeight());
    // Kept from before the script runs, for the comparison at the end: a script that turns the
    // grid off makes the two differ.
    m_gridDrawn = m_state.GetGridState();
    m_state.BeginPaint(canvas);
    m_drawnPieces = m_drawnBytes = 0;
    m_pictureStale = false;
  } else {
    m_state.Resume(canvas);
  }
  // A text is drawn in parts where it passes the limit; each part starts at a command.
  while (m_drawnPieces < m_pieces.size() && limit > 0) {
    const VoString& piece = m_pieces[m_drawnPieces];
    const std::string_view rest =
        std::string_view(piece.GetCString(), static_cast<size_t>(piece.GetLength())).substr(m_drawnBytes);
    const size_t size = rest.size();
    const size_t drawn = m_state.Run(canvas, rest, limit);
    if (drawn < size) {
      m_drawnBytes += drawn;
      return;
    }
    // Clamped because the limit is unsigned: a piece longer than what is left, if Run finishes it,
    // would otherwise wrap it to a huge value.
    limit -= std::min(limit, size);
    ++m_drawnPieces;
    m_drawnBytes = 0;
  }
  // Compared only after the last piece, since a later one may still change the grid.
  if (m_drawnPieces == m_pieces.size() && !VoGraphScript::SameGrid(m_gridDrawn, m_state.GetGridState()))
    m_pictureStale = true;
}

void VowxGraphPane::DrawLeftOutMark(wxDC& dc) const {
  // A red corner: the chart lacks what the library sent past the bound.
  const int right = GetSize().GetWidth() - 1, side = FromDIP(12);
  // In a window 200 wide with a side of 12 the corners are (187, 0), (199, 0) and (199, 12).
  const wxPoint corner[] = {{right - side, 0}, {right, 0}, {right, side}};
  dc.SetPen(*wxWHITE_PEN);
  dc.SetBrush(*wxRED_BRUSH);
  dc.DrawPolygon(3, corner);
}

wxBitmap VowxGraphPane::RenderBitmap() {
  const wxSize size = GetSize();
  if (size.GetWidth() <= 0 || size.GetHeight() <= 0) return wxBitmap();
  UpdatePicture(SIZE_MAX);
  // The mark goes on this copy, so m_picture, onto which later pieces are drawn, stays without it.
  wxBitmap shown = m_picture.GetSubBitmap(wxRect(size));
  if (m_leftOut) {
    wxMemoryDC dc(shown);
    DrawLeftOutMark(dc);
  }
  return shown;
}

void VowxGraphPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  UpdatePicture(kBytesDrawnPerPaint);
  if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0);
  if (m_leftOut) DrawLeftOutMark(dc);
  // The rest after the events waiting now.
  if (!IsPictureComplete()) CallAfter([this] { Refresh(false); });
}

void VowxGraphPane::OnSize(wxSizeEvent& event) {
  // Comes first because Update paints before returning; the changed size then makes UpdatePicture
  // create a new bitmap and start from the first piece.
  UpdatePixelBox();
  Refresh(true);
  Update();
  event.Skip();
}

void VowxGraphPane::OnLeftDown(wxMouseEvent& event) {
  const wxSize size = GetSize();
  const int px = event.GetX(), py = event.GetY();
  if (px < 0 || px >= size.GetWidth() || py < 0 || py > size.GetHeight()) return;
  SendClick(m_state.DataX(px), m_state.DataY(py));
}

void VowxGraphPane::OnMotion(wxMouseEvent& event) { event.Skip(); }

void VowxGraphPane::SendClick(double x, double y) {
  std::string text;
  AppendFixed(text, x);
  text += ' ';
  AppendFixed(text, y);
  // The position travels as text: a click at 2.5, 10 sends "2.500000 10.000000".
  SendToApp(VoCommMessage(kMsgGraphClick, GetCommId(), 0, VoString(text.c_str()), 0));
}
