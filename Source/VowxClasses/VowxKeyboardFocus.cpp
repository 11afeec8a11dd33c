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

// The window's ancestor that is a child of the root: its frame, where a window manager gave it one.
Window TopLevelOf(Display* display, Window window) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
    if (children) XFree(children);
    if (parent == root || parent == None) return window;
    window = parent;
  }
}

// Whether the server shows the window on top at its own centre: the top-most viewable window there
// among the root's children is its own frame. The server's stacking is what the screen shows; a
// window manager's lists may not be (matchbox's keep an order its screen does not).
bool IsShownOnTop(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  const Window rootWindow = DefaultRootWindow(display);
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display, window, rootWindow, attributes.width / 2, attributes.height / 2, &x, &y, &child))
    return false;
  const Window own = TopLevelOf(display, window);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (own == None || !XQueryTree(display, rootWindow, &root, &parent, &children, &count)) return false;
  Window top = None;
  // Bottom to top: the last one holding the point is on top there.
  for (unsigned int i = count; i-- > 0 && top == None;) {
    XWindowAttributes above{};
    if (!XGetWindowAttributes(display, children[i], &above) || above.map_state != IsViewable || above.c_class == InputOnly)
      continue;
    const int border = 2 * above.border_width;
    if (x >= above.x && y >= above.y && x < above.x + above.width + border && y < above.y + above.height + border)
      top = children[i];
  }
  if (children) XFree(children);
  return top == own;
}

// Gives the window the keyboard when the screen shows it on top at its centre; whether it did. A
// window gone or unmapped meanwhile only makes an X error, which the trap keeps from ending the
// program.
bool FocusIfShownOnTop(Display* display, Window window) {
  void* gdkDisplay = Gdk().displayOf();
  Gdk().trapPush(gdkDisplay);
  const bool shown = IsShownOnTop(display, window);
  if (shown) XSetInputFocus(display, window, RevertToParent, CurrentTime);
  Gdk().trapPop(gdkDisplay);
  return shown;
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
  // Only to a window the user sees: a window manager may keep it under another of the program's
  // windows (matchbox, once the user brought its parent forward), and keys typed into it would
  // work what nobody sees. A window the window manager has meanwhile taken off the screen is no
  // longer viewable either.
  FocusIfShownOnTop(display, Gdk().windowId(own));
}

namespace {

// GTK's windows and signals, found at run time as above. A signal's arguments come as GValues,
// { type, data[2] }; the first is the window that emits it.
struct GtkWindows {
  using TypeOf = unsigned long (*)();
  using IsA = int (*)(void*, unsigned long);
  using Get = void* (*)(void*);
  using Current = void* (*)();
  using Test = int (*)(void*);
  using ValueObject = void* (*)(const void*);
  using Lookup = unsigned int (*)(const char*, unsigned long);
  using Hook = int (*)(void*, unsigned int, const void*, void*);
  using AddHook = unsigned long (*)(unsigned int, unsigned int, Hook, void*, void (*)(void*));
  using Present = void (*)(void*);
  TypeOf windowType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_window_get_type"));
  TypeOf widgetType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_type"));
  IsA isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
  Test kind = reinterpret_cast<Test>(dlsym(RTLD_DEFAULT, "gtk_window_get_window_type"));
  Get transientFor = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_window_get_transient_for"));
  Current grabbed = reinterpret_cast<Current>(dlsym(RTLD_DEFAULT, "gtk_grab_get_current"));
  Get toplevel = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_widget_get_toplevel"));
  Get gdkWindow = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  Test decorated = reinterpret_cast<Test>(dlsym(RTLD_DEFAULT, "gtk_window_get_decorated"));
  Test acceptsFocus = reinterpret_cast<Test>(dlsym(RTLD_DEFAULT, "gtk_window_get_accept_focus"));
  Test modal = reinterpret_cast<Test>(dlsym(RTLD_DEFAULT, "gtk_window_get_modal"));
  Test visible = reinterpret_cast<Test>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
  ValueObject valueObject = reinterpret_cast<ValueObject>(dlsym(RTLD_DEFAULT, "g_value_get_object"));
  Lookup lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "g_signal_lookup"));
  AddHook addHook = reinterpret_cast<AddHook>(dlsym(RTLD_DEFAULT, "g_signal_add_emission_hook"));
  Present present = reinterpret_cast<Present>(dlsym(RTLD_DEFAULT, "gtk_window_present"));
  Present raise = reinterpret_cast<Present>(dlsym(RTLD_DEFAULT, "gdk_window_raise"));

  bool IsComplete() const {
    return windowType && widgetType && isA && kind && transientFor && grabbed && toplevel && gdkWindow && decorated &&
           acceptsFocus && modal && visible && valueObject && lookup && addHook && present && raise;
  }
  // A window of the program the user works in: not a pop-up (a menu, a dropped list).
  bool IsTopLevel(void* widget) const {
    constexpr int kToplevel = 0;  // GTK_WINDOW_TOPLEVEL
    return widget && isA(widget, windowType()) && kind(widget) == kToplevel;
  }
  // The modal window that holds the program's input now, if any: the newest of nested ones.
  void* HoldingModal() const {
    void* grab = grabbed();
    void* window = grab ? toplevel(grab) : nullptr;
    return IsTopLevel(window) && modal(window) && visible(window) ? window : nullptr;
  }
  // Whether the window belongs over the other one, directly or through windows between.
  bool BelongsOver(void* window, void* other) const {
    for (int depth = 0; window && depth < 16; ++depth, window = transientFor(window))
      if (window == other) return true;
    return false;
  }
};

const GtkWindows& Gtk() {
  static const GtkWindows gtk;
  return gtk;
}

void* EmittingWidget(const void* values) { return Gtk().valueObject(values); }

// A window the program opens over another one, as it comes on the screen. A window manager that
// gives a new window the keyboard only when the window it belongs over is active (icewm, while the
// keyboard is in the task slider) leaves it behind: the keyboard moves within the program to the
// new window, once the screen shows it on top.
int OnWindowMapped(void*, unsigned int, const void* values, void*) {
  const GtkWindows& gtk = Gtk();
  void* window = EmittingWidget(values);
  if (!gtk.IsTopLevel(window) || !gtk.transientFor(window) || !gtk.decorated(window) || !gtk.acceptsFocus(window))
    return 1;
  Display* display = XDisplay();
  void* own = gtk.gdkWindow(window);
  if (!display || !own || !IsKeyboardInProgram(display)) return 1;
  const Window xid = Gdk().windowId(own);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus != xid) FocusIfShownOnTop(display, xid);
  return 1;
}

// Another window of the program given the keyboard while a modal window holds the program's
// input (metacity gives it to the task slider the user clicks, and raises the slider): the modal
// window looks inactive and, covered, takes no clicks, so the program looks frozen. The modal
// window goes back over the others and has the keyboard again, or, where the screen does not show
// it on top, asks the window manager for both; its own activation starts nothing further.
int OnWindowFocused(void*, unsigned int, const void* values, void*) {
  const GtkWindows& gtk = Gtk();
  void* window = EmittingWidget(values);
  void* modal = gtk.IsTopLevel(window) ? gtk.HoldingModal() : nullptr;
  if (!modal || gtk.BelongsOver(window, modal)) return 1;
  Display* display = XDisplay();
  void* own = gtk.gdkWindow(modal);
  if (own) gtk.raise(own);
  if (!display || !own || !FocusIfShownOnTop(display, Gdk().windowId(own))) gtk.present(modal);
  return 1;
}

}  // namespace

void KeepKeyboardWithWhatIsShown() {
  static bool watching = false;
  const GtkWindows& gtk = Gtk();
  if (watching || !XDisplay() || !gtk.IsComplete()) return;
  watching = true;
  gtk.addHook(gtk.lookup("map-event", gtk.widgetType()), 0, &OnWindowMapped, nullptr, nullptr);
  gtk.addHook(gtk.lookup("focus-in-event", gtk.widgetType()), 0, &OnWindowFocused, nullptr, nullptr);
}
