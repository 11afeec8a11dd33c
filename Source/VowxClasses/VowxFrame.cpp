#include "VowxFrame.h"

#include <dlfcn.h>

#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxFrame, wxFrame)
  EVT_CLOSE(VowxFrame::OnClose)
  EVT_MENU(wxID_ANY, VowxFrame::OnMenu)
  EVT_MOVE(VowxFrame::OnMove)
  EVT_SIZE(VowxFrame::OnSize)
wxEND_EVENT_TABLE()

long VowxFrame::AdjustStyle(long style) {
  return style & wxRESIZE_BORDER ? style | wxMINIMIZE_BOX | wxMAXIMIZE_BOX : style;
}

VowxFrame::VowxFrame(VoCommId commId, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style,
                     const wxString& name)
    : wxFrame(parent, id, title, position, size, AdjustStyle(style), name), VowxWinBase(commId) {
  SetHelpAccelerator(this);
}

VowxFrame::~VowxFrame() { Unregister(this); }

namespace {

// Shown for the first time under a window manager that tells the frame extents, the toolkit
// creates the native window 2 x 1 pixels large and lays the menu bar out in that before the
// real size arrives, which GTK rejects with a critical message. Given the frame's own size
// first, the native window starts at that size.
void StartNativeWindowAtItsSize(wxTopLevelWindow* window) {
#ifdef __WXGTK__
  // GTK's own calls, looked up at run time, so that building needs no GTK headers.
  struct Allocation {
    int x, y, width, height;
  };
  using IsRealized = int (*)(void*);
  using GetAllocation = void (*)(void*, Allocation*);
  using SetAllocation = void (*)(void*, const Allocation*);
  const auto isRealized = reinterpret_cast<IsRealized>(dlsym(RTLD_DEFAULT, "gtk_widget_get_realized"));
  const auto getAllocation = reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
  const auto setAllocation = reinterpret_cast<SetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_set_allocation"));
  void* widget = window->GetHandle();
  if (!isRealized || !getAllocation || !setAllocation || !widget || isRealized(widget)) return;
  Allocation allocation{};
  getAllocation(widget, &allocation);
  const wxSize size = window->GetSize();
  // Only the toolkit's placeholder of a window never laid out is replaced.
  if (allocation.width > 1 || allocation.height > 1 || size.x < 1 || size.y < 1) return;
  const Allocation own{0, 0, size.x, size.y};
  setAllocation(widget, &own);
#else
  (void)window;
#endif
}

}  // namespace

bool VowxFrame::KeepsRealizedFocus() {
#ifdef __WXGTK__
  using GetFocus = void* (*)(void*);
  using SetFocus = void (*)(void*, void*);
  using IsRealized = int (*)(void*);
  static const auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
  static const auto setFocus = reinterpret_cast<SetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_set_focus"));
  static const auto isRealized = reinterpret_cast<IsRealized>(dlsym(RTLD_DEFAULT, "gtk_widget_get_realized"));
  void* window = GetHandle();
  if (!getFocus || !setFocus || !isRealized || !window) return true;
  void* focus = getFocus(window);
  if (!focus || isRealized(focus)) return true;
  setFocus(window, nullptr);
  return false;
#else
  return true;
#endif
}

bool VowxFrame::Show(bool show) {
  if (show && !IsShown()) StartNativeWindowAtItsSize(this);
  return wxFrame::Show(show);
}

wxWindow* VowxFrame::FindControl(int id) {
  if (auto known = controlsById.find(id); known != controlsById.end()) {
    wxWindow* window = known->second.get();
    wxWindow* inside = window && window->GetId() == id ? window->GetParent() : nullptr;
    while (inside && inside != this) inside = inside->GetParent();
    if (inside) return window;
    controlsById.erase(known);
  }
  wxWindow* window = FindWindow(id);
  if (window) controlsById[id] = window;
  return window;
}

void VowxFrame::Close() {
  if (rememberGeometry) SaveGeometry();
  Destroy();
  // The toolkit deletes the window at its next idle time, which a yield inside a later message's
  // handler can reach: a closed window takes no more messages.
  Unregister(this);
}

void VowxFrame::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == MsgTextCommand) {
    const VoString command = message.GetText();
    // Through these messages the freeze count never goes above 1.
    if (command == "Freeze" && !IsFrozen())
      Freeze();
    else if (command == "Thaw" && IsFrozen())
      Thaw();
    return;
  }
  HandleWindowMessage(message, true);
}

void VowxFrame::OnClose(wxCloseEvent& event) { RequestClose(event); }

void VowxFrame::OnMenu(wxCommandEvent& event) {
  if (event.GetId() == wxID_HELP)
    SendHelpRequest(FromWxString(GetTitle()));
  else
    OnCloseCommand(event);
}

void VowxFrame::OnMove(wxMoveEvent& event) { VowxWinBase::OnMove(event); }
void VowxFrame::OnSize(wxSizeEvent& event) { VowxWinBase::OnSize(event); }

wxVisualAttributes VowxFrame::GetDefaultAttributes() const { return RememberedDefaultAttributes<wxFrame>(this); }
