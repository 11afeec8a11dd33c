#include "VowxKeyboardFocus.h"

#include <dlfcn.h>

#include <wx/utils.h>
#include <wx/window.h>

#include "VowxUIHelpers.h"

// After the toolkit's headers: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>

namespace {

// The toolkit's window look-up and error trap, found at run time: the program does not compile
// against the toolkit's own headers.
struct GdkX11 {
  using DisplayOf = void* (*)();
  using Lookup = void* (*)(void*, unsigned long);
  using Trap = void (*)(void*);
  using WindowId = unsigned long (*)(void*);
  DisplayOf displayOf = reinterpret_cast<DisplayOf>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
  Lookup lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "gdk_x11_window_lookup_for_display"));
  Trap trapPush = reinterpret_cast<Trap>(dlsym(RTLD_DEFAULT, "gdk_x11_display_error_trap_push"));
  Trap trapPop = reinterpret_cast<Trap>(dlsym(RTLD_DEFAULT, "gdk_x11_display_error_trap_pop_ignored"));
  WindowId windowId = reinterpret_cast<WindowId>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));

  bool IsComplete() const { return displayOf && lookup && trapPush && trapPop && windowId; }
};

const GdkX11& Gdk() {
  static const GdkX11 gdk;
  return gdk;
}

// The X display when the program runs on one the toolkit can be asked about.
Display* XDisplay() {
  const wxDisplayInfo info = wxGetDisplayInfo();
  return info.type == wxDisplayX11 && info.dpy && Gdk().IsComplete() ? static_cast<Display*>(info.dpy) : nullptr;
}

// Whether the X server gives the keyboard to a window of this program (one of its own windows or
// a child of one). A pop-up that grabs the keyboard leaves the focus where it was, in the program.
bool IsKeyboardInProgram(Display* display) {
  const GdkX11& gdk = Gdk();
  Window window = 0;
  int revert = 0;
  XGetInputFocus(display, &window, &revert);
  void* gdkDisplay = gdk.displayOf();
  bool own = false;
  // Another program's window may go while it is looked at: its X error must not end this one.
  gdk.trapPush(gdkDisplay);
  while (window != None && window != PointerRoot && !own) {
    own = gdk.lookup(gdkDisplay, window) != nullptr;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (own || !XQueryTree(display, window, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    window = parent == root ? Window(None) : parent;
  }
  gdk.trapPop(gdkDisplay);
  return own;
}

}  // namespace

bool IsKeyboardElsewhere() {
  Display* display = XDisplay();
  return !display || !IsKeyboardInProgram(display);
}

void GiveKeyboardWithinProgram(wxWindow* window) {
  if (!window) return;
  Display* display = XDisplay();
  void* own = display ? GdkWindowOf(window) : nullptr;
  if (!own) {
    window->Raise();
    return;
  }
  RaiseWithoutActivating(window);
  if (!IsKeyboardInProgram(display)) return;
  // A window the window manager has meanwhile taken off the screen refuses the focus: the error
  // only says so.
  void* gdkDisplay = Gdk().displayOf();
  Gdk().trapPush(gdkDisplay);
  XSetInputFocus(display, Gdk().windowId(own), RevertToParent, CurrentTime);
  Gdk().trapPop(gdkDisplay);
}

void RefuseKeyboard(wxWindow* window) {
  using SetAcceptFocus = void (*)(void*, int);
  static const auto setAcceptFocus = reinterpret_cast<SetAcceptFocus>(dlsym(RTLD_DEFAULT, "gtk_window_set_accept_focus"));
  if (setAcceptFocus && window && window->IsTopLevel() && window->GetHandle()) setAcceptFocus(window->GetHandle(), 0);
}
