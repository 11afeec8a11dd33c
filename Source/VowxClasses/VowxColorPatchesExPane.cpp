/*
 * Adds interaction to the patch grid: mouse events are turned into patch indices and reported
 * through SendPatchMessage, while messages coming in through HandleMessage change the current
 * patch, the marks, the scroll position or the spectrum menu entry. Frame colours are worked out
 * at drawing time from currentPatch and marks, so a change to either calls for a redraw. A right
 * click stores its position, which OnMenuCommand needs later to find the patch. With mouseActions
 * off, the mouse handlers skip their events.
 */
#include "VowxColorPatchesExPane.h"

#include "VoLanguage.h"
#include "VowxUIHelpers.h"

#include <wx/dcclient.h>
#include <wx/menu.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

wxBEGIN_EVENT_TABLE(VowxColorPatchesExPane, VowxColorPatchesPane)
  EVT_LEFT_DCLICK(VowxColorPatchesExPane::OnLeftDClick)
  EVT_LEFT_DOWN(VowxColorPatchesExPane::OnLeftDown)
  EVT_MENU_RANGE(VowxColorPatchesExPane::MenuEdit, VowxColorPatchesExPane::MenuSpectrum,
                 VowxColorPatchesExPane::OnMenuCommand)
  EVT_MOUSEWHEEL(VowxColorPatchesExPane::OnMouseWheel)
  EVT_MOTION(VowxColorPatchesExPane::OnMouseMotion)
  EVT_RIGHT_DOWN(VowxColorPatchesExPane::OnRightDown)
wxEND_EVENT_TABLE()

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Returns at most the given number of words as views into the text, which must therefore outlive
// them.
std::vector<std::string_view> Words(std::string_view text, size_t most) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size() && words.size() < most) {
    while (i < text.size() && IsSeparator(text[i])) {
      ++i;
    }
    const size_t start = i;
    while (i < text.size() && !IsSeparator(text[i])) {
      ++i;
    }
    if (i > start) {
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

} // namespace

VowxColorPatchesExPane::VowxColorPatchesExPane(wxWindow* parent, wxWindowID id, const wxSize& size,
                                               VoCommId commId, int style)
    : VowxColorPatchesPane(parent, id, size, style), VoCommObject(commId) {}

VowxColorPatchesExPane::~VowxColorPatchesExPane() = default;

void VowxColorPatchesExPane::RedrawCell(wxDC& dc, int index, const wxSize& cell) {
  // The old or new index may be -1 for no patch, or lie past the end; there is no cell to redraw
  // then.
  if (index < 0 || index >= GetShownCount()) {
    return;
  }
  int x = 0;
  int y = 0;
  GetPatchOrigin(index, x, y);
  DrawPatch(dc, index, wxRect(x, y, cell.GetWidth(), cell.GetHeight()));
}

void VowxColorPatchesExPane::SetCurrentPatch(int index) {
  if (index == currentPatch) {
    return;
  }
  int w = 0;
  int h = 0;
  GetPatchSize(w, h, GetVirtualSize());
  const int old = currentPatch;
  currentPatch = index;
  // The index is already stored at this point, so a hidden pane shows the right patch at its next
  // full paint.
  if (!IsShownOnScreen()) {
    return;
  }
  wxClientDC dc(this);
  DoPrepareDC(dc); // logical origins, moved by the scroll offset
  RedrawCell(dc, old, wxSize(w, h));
  RedrawCell(dc, currentPatch, wxSize(w, h));
}

void VowxColorPatchesExPane::SetMarks(std::string_view text) {
  marks.Apply(text);
  UpdateScrolling();
  Refresh(false);
}

void VowxColorPatchesExPane::GetFrameColour(int index, wxColour& colour) const {
  colour = ToColour(VoPatchMarks::FrameColour(grid.GetPatchColour(index), index == currentPatch,
                                              marks.Find(index)));
}

void VowxColorPatchesExPane::GetPatchColours(int index, wxColour& patch, wxColour& frame) const {
  GetPatchColour(index, patch);
  GetFrameColour(index, frame);
}

wxColour VowxColorPatchesExPane::ShadeFrameColour(const wxColour& patch, const wxColour& frame) const {
  if (frame == patch) {
    return frame;
  }
  // 384 is three times 128, the middle of the range: a frame of (255, 0, 0) sums to 255 and gets
  // lighter, (255, 255, 0) sums to 510 and gets darker.
  const int sum = frame.Red() + frame.Green() + frame.Blue();
  return frame.ChangeLightness(sum < 384 ? 110 : 90);
}

void VowxColorPatchesExPane::DrawPatch(wxDC& dc, int index, const wxRect& cell) {
  wxColour patch;
  wxColour frame;
  GetPatchColours(index, patch, frame);
  FillCell(dc, patch, cell);
  // An outline in the patch colour would not show, shaded or not: skip it.
  if (frame == patch) {
    return;
  }
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(frame, 1, wxPENSTYLE_SOLID));
  dc.DrawRectangle(cell);
  if (frameShading == 1) {
    dc.SetPen(wxPen(ShadeFrameColour(patch, frame), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(cell);
  }
}

int VowxColorPatchesExPane::HitTestEvent(const wxMouseEvent& event) const {
  return HitTest(CalcUnscrolledPosition(event.GetPosition()), GetVirtualSize());
}

void VowxColorPatchesExPane::OnMouseMotion(wxMouseEvent& event) {
  if (!mouseActions || event.AltDown()) {
    event.Skip();
    return;
  }
  const int index = HitTestEvent(event);
  // Messages go out only when the pointer reaches another patch, not for every motion inside one
  // cell.
  if (index == currentPatch) {
    return;
  }
  SetCurrentPatch(index);
  SendPatchMessage(MsgCurrentPatch, index, event.ButtonIsDown(wxMOUSE_BTN_ANY) ? 1 : 0);
}

void VowxColorPatchesExPane::OnLeftDown(wxMouseEvent& event) {
  if (!mouseActions) {
    event.Skip();
    return;
  }
  const int index = HitTestEvent(event);
  // A press reports the patch but does not set currentPatch here; that happens on motion or
  // through an incoming MsgCurrentPatch.
  targetPatch = index;
  SendPatchMessage(MsgCurrentPatch, index, 1);
  SendPatchMessage(MsgPatchSelectionDone, index, 0);
  SetFocus();
}

void VowxColorPatchesExPane::OnLeftDClick(wxMouseEvent& event) {
  if (!mouseActions) {
    event.Skip();
    return;
  }
  // Value 2 tells a double click from a press (1) and from movement with no button down (0).
  SendPatchMessage(MsgCurrentPatch, HitTestEvent(event), 2);
  SetFocus();
}

void VowxColorPatchesExPane::OnMouseWheel(wxMouseEvent& event) {
  if (!mouseActions || event.AltDown()) {
    event.Skip();
    return;
  }
  int step = event.GetLinesPerAction();
  if (event.GetWheelRotation() >= 0) {
    step = -step; // away from the user scrolls up
  }
  const bool horizontal = event.ControlDown();
  int x = 0;
  int y = 0;
  GetViewStart(&x, &y);
  const wxSize virt = GetVirtualSize();
  const wxSize client = GetClientSize();
  const int limit = horizontal ? std::max(virt.GetWidth() - client.GetWidth(), 0)
                               : std::max(virt.GetHeight() - client.GetHeight(), 0);
  // Only the chosen axis changes; Scroll gets the other one back as GetViewStart gave it. The sum
  // is formed in 64 bits so that it cannot overflow before the clamp.
  int& pos = horizontal ? x : y;
  pos = static_cast<int>(std::clamp<int64_t>(int64_t{pos} + step, 0, limit));
  Scroll(x, y);
}

wxMenu* VowxColorPatchesExPane::BuildContextMenu() const {
  struct Item {
    int flag;
    const char* label;
    int id;
  };
  static const Item items[] = {{0x2, "Edit...", MenuEdit}, {0x4, "Add", MenuAdd},
                               {0x8, "Delete", MenuDelete}, {0x10, "Cut", MenuCut},
                               {0x20, "Copy", MenuCopy},    {0x40, "Paste", MenuPaste}};
  auto* menu = new wxMenu;
  for (const Item& item : items) {
    // Flags of 0x22, for example, give Edit and Copy. The menu order follows the table, not the
    // ids.
    if (menuFlags & item.flag) {
      menu->Append(item.id, LookUpLabel(item.label));
    }
  }
  // The spectrum entry needs both its own switch, set by MsgElementState, and the Edit flag.
  if ((menuFlags & 0x2) && spectrumEntry) {
    menu->AppendSeparator();
    menu->Append(MenuSpectrum, LookUpLabel("Spectrum Dialog"));
  }
  return menu;
}

void VowxColorPatchesExPane::ShowContextMenu(wxMenu& menu, const wxPoint& position) {
  PopupMenu(&menu, position);
}

void VowxColorPatchesExPane::OnRightDown(wxMouseEvent& event) {
  if (!mouseActions || !(menuFlags & 0x1)) {
    event.Skip();
    return;
  }
  // A menu command event carries no mouse position, so the click is kept here for OnMenuCommand.
  rightClick = event.GetPosition();
  std::unique_ptr<wxMenu> menu(BuildContextMenu());
  ShowContextMenu(*menu, rightClick);
}

void VowxColorPatchesExPane::OnMenuCommand(wxCommandEvent& event) {
  if (rightClick.x < 0 || rightClick.y < 0) {
    return;
  }
  const int index = HitTest(CalcUnscrolledPosition(rightClick), GetVirtualSize());
  // Copy, id 20004, is sent as 3 + 20004 - 20000 = 7, so the menu values start above the mouse
  // values 0 to 2.
  SendPatchMessage(MsgCurrentPatch, index, 3 + event.GetId() - MenuEdit);
  SetFocus();
  // Clears the stored click so that a further command without a new right click does nothing.
  rightClick = wxPoint(-1, -1);
}

wxString VowxColorPatchesExPane::LookUpLabel(const char* english) {
  const VoString text = VoLanguage::Instance()->GetString(english, english);
  return ToWxString(text);
}

void VowxColorPatchesExPane::SendPatchMessage(int id, int param, int value) {
  SendToApp(VoCommMessage(id, GetCommId(), param, VoString(), value));
}

void VowxColorPatchesExPane::HandleMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  HandlePatchMessage(message.GetId(), message.GetParam64(), View(text));
}

void VowxColorPatchesExPane::HandlePatchMessage(int id, int64_t param64, std::string_view text) {
  // Keeps the low 32 bits as a signed number, so 0xFFFFFFFF arrives as -1.
  const int param = static_cast<int32_t>(param64);
  switch (id) {
  case MsgElementState:
    if (param == SpectrumElement) {
      spectrumEntry = VoString(text.data(), static_cast<int>(std::min<size_t>(text.size(), INT_MAX))).ToBool();
    }
    break;
  case MsgTextCommand: {
    const auto words = Words(text, 2);
    if (!words.empty() && words[0] == "ScrollToPatch") {
      // A bare "ScrollToPatch" goes to patch 0; words after the second are ignored.
      targetPatch = words.size() > 1 ? VoPatchMarks::ReadInt(words[1]) : 0;
      ScrollToPatch(targetPatch);
    }
    break;
  }
  case MsgCurrentPatch:
    // SetCurrentPatch sends no message itself, so obeying the library does not echo back to it.
    SetCurrentPatch(param);
    break;
  case MsgPatchMarks:
    SetMarks(text);
    break;
  default:
    break;
  }
}
