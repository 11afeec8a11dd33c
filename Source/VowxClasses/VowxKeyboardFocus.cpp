#include "VowxKeyboardFocus.h"

#include <dlfcn.h>

#include <utility>
#include <vector>

#include <wx/utils.h>
#include <wx/window.h>

#include "VowxUIHelpers.h"

// After the toolkit's headers: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

Window FocusWindow(Display* display) {
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus;
}

// Whether the X server gives the keyboard to a window of this program (one of its own windows or
// a child of one). A pop-up that grabs the keyboard leaves the focus where it was, in the program.
bool IsKeyboardInProgram(Display* display) {
  const GdkX11& gdk = Gdk();
  Window window = FocusWindow(display);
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

// The root's children the screen shows (frames, or windows no manager holds), top to bottom, with
// where they lie. The server's stacking is what the screen shows; a window manager's lists may not
// be (matchbox's keep an order its screen does not).
std::vector<std::pair<Window, XWindowAttributes>> ShownTopDown(Display* display) {
  std::vector<std::pair<Window, XWindowAttributes>> shown;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return shown;
  for (unsigned int i = count; i-- > 0;) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        attributes.c_class != InputOnly)
      shown.emplace_back(children[i], attributes);
  }
  if (children) XFree(children);
  return shown;
}

// Whether the server shows the window on top at its own centre: the top-most shown window there
// is its own frame.
bool IsShownOnTop(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                             &x, &y, &child))
    return false;
  const Window own = TopLevelOf(display, window);
  for (const auto& [top, at] : ShownTopDown(display)) {
    const int border = 2 * at.border_width;
    if (x >= at.x && y >= at.y && x < at.x + at.width + border && y < at.y + at.height + border) return top == own;
  }
  return false;
}

// The program's own window at or inside the root's child `frame`; None where it holds none.
Window OwnWindowIn(Display* display, Window frame) {
  void* gdkDisplay = Gdk().displayOf();
  std::vector<Window> inside{frame};
  while (!inside.empty()) {
    const Window candidate = inside.back();
    inside.pop_back();
    if (Gdk().lookup(gdkDisplay, candidate)) return candidate;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, candidate, &root, &parent, &children, &count)) continue;
    inside.insert(inside.end(), children, children + count);
    if (children) XFree(children);
  }
  return None;
}

// The program's own top-level window whose frame lies over the whole of the window's frame (matchbox
// fills the screen with each window it shows); None where no window of the program hides it whole.
Window OwnWindowHiding(Display* display, Window window) {
  const Window own = TopLevelOf(display, window);
  XWindowAttributes hidden{};
  if (own == None || !XGetWindowAttributes(display, own, &hidden)) return None;
  for (const auto& [above, at] : ShownTopDown(display)) {
    if (above == own) break;
    const bool whole = at.x <= hidden.x && at.y <= hidden.y && at.x + at.width >= hidden.x + hidden.width &&
                       at.y + at.height >= hidden.y + hidden.height;
    if (const Window hiding = whole ? OwnWindowIn(display, above) : None; hiding != None) return hiding;
  }
  return None;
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

// A window given the keyboard while the window manager had it off the screen (a window it
// restores after the one it floats over, which it activates first), with the window that had the
// keyboard then: the window takes it once it is mapped, unless the keyboard has moved meanwhile.
struct KeyboardOnMap {
  Window window = None;
  Window from = None;
};
KeyboardOnMap pendingOnMap;

}  // namespace

bool IsKeyboardElsewhere() {
  Display* display = XDisplay();
  return !display || !IsKeyboardInProgram(display);
}

bool IsMinimisedByManager(wxWindow* window) {
  Display* display = XDisplay();
  void* own = display ? GdkWindowOf(window) : nullptr;
  if (!own) return false;
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  void* gdkDisplay = Gdk().displayOf();
  Gdk().trapPush(gdkDisplay);
  const bool read = XGetWindowProperty(display, Gdk().windowId(own), wmState, 0, 2, False, wmState, &type, &format, &count,
                                       &after, &data) == Success;
  Gdk().trapPop(gdkDisplay);
  const bool iconic = read && data && format == 32 && count >= 1 && reinterpret_cast<long*>(data)[0] == IconicState;
  if (data) XFree(data);
  return iconic;
}

namespace {

struct PropertyWatch {
  void (*changed)(void*);
  void* data;
};

int OnPropertyNotify(void*, void*, void* watch) {
  const auto* property = static_cast<const PropertyWatch*>(watch);
  property->changed(property->data);
  return 0;  // the toolkit's own handlers go on
}

void DeletePropertyWatch(void* watch, void*) { delete static_cast<PropertyWatch*>(watch); }

}  // namespace

unsigned long WatchPropertyChanges(wxWindow* window, void (*changed)(void*), void* data) {
  using Connect = unsigned long (*)(void*, const char*, void*, void*, void (*)(void*, void*), int);
  static const auto connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
  if (!connect || !window || !window->GetHandle()) return 0;
  return connect(window->GetHandle(), "property-notify-event", reinterpret_cast<void*>(&OnPropertyNotify),
                 new PropertyWatch{changed, data}, &DeletePropertyWatch, 0);
}

void ForgetPropertyChanges(wxWindow* window, unsigned long watch) {
  using Disconnect = void (*)(void*, unsigned long);
  static const auto disconnect = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
  if (disconnect && watch && window && window->GetHandle()) disconnect(window->GetHandle(), watch);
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
  pendingOnMap = {};
  if (!IsKeyboardInProgram(display)) return;
  // Only to a window the user sees: a window manager may keep it under another of the program's
  // windows (matchbox, once the user brought its parent forward), and keys typed into it would
  // work what nobody sees. A window the window manager has meanwhile taken off the screen is no
  // longer viewable either.
  const Window xid = Gdk().windowId(own);
  if (FocusIfShownOnTop(display, xid)) return;
  void* gdkDisplay = Gdk().displayOf();
  Gdk().trapPush(gdkDisplay);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, xid, &attributes) && attributes.map_state != IsViewable)
    pendingOnMap = {xid, FocusWindow(display)};
  Gdk().trapPop(gdkDisplay);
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

// A window of the program that comes on the screen over another one. A window manager that gives
// a new window the keyboard only when the window it belongs over is active (icewm, while the
// keyboard is in the task slider) leaves it behind: a window opened with a title bar takes the
// keyboard within the program once the screen shows it on top. One without (the task slider,
// shown again with its restored window) takes it only where it now covers the window that has it
// (matchbox puts it over everything).
int OnWindowMapped(void*, unsigned int, const void* values, void*) {
  const GtkWindows& gtk = Gtk();
  void* window = EmittingWidget(values);
  if (!gtk.IsTopLevel(window) || !gtk.transientFor(window) || !gtk.acceptsFocus(window)) return 1;
  Display* display = XDisplay();
  void* own = gtk.gdkWindow(window);
  if (!display || !own || !IsKeyboardInProgram(display)) return 1;
  const Window xid = Gdk().windowId(own);
  const Window focus = FocusWindow(display);
  if (focus == xid) return 1;
  if (pendingOnMap.window == xid) {
    if (std::exchange(pendingOnMap, {}).from == focus) FocusIfShownOnTop(display, xid);
    return 1;
  }
  void* gdkDisplay = Gdk().displayOf();
  Gdk().trapPush(gdkDisplay);
  XWindowAttributes attributes{};
  // A pop-up of the program's own (the slider's information) only informs.
  const bool popup = !XGetWindowAttributes(display, xid, &attributes) || attributes.override_redirect;
  const bool focusCovered = !IsShownOnTop(display, focus);
  Gdk().trapPop(gdkDisplay);
  if (!popup && (gtk.decorated(window) || focusCovered)) FocusIfShownOnTop(display, xid);
  return 1;
}

// Another window of the program given the keyboard while a modal window holds the program's
// input (metacity gives it to the task slider the user clicks, and raises the slider): the modal
// window looks inactive and, covered, takes no clicks, so the program looks frozen. The modal
// window goes back over the others and has the keyboard again, or, where the screen does not show
// it on top, asks the window manager for both; its own activation starts nothing further.
//
// Without a modal window: a window given the keyboard that another window of the program hides
// whole (matchbox brings a restored window forward while the slider it shows over everything comes
// back over it) passes it on to the window the user sees.
int OnWindowFocused(void*, unsigned int, const void* values, void*) {
  const GtkWindows& gtk = Gtk();
  void* window = EmittingWidget(values);
  if (!gtk.IsTopLevel(window)) return 1;
  void* modal = gtk.HoldingModal();
  Display* display = XDisplay();
  if (!modal) {
    void* focused = gtk.gdkWindow(window);
    if (!display || !focused) return 1;
    void* gdkDisplay = Gdk().displayOf();
    Gdk().trapPush(gdkDisplay);
    const Window hiding = OwnWindowHiding(display, Gdk().windowId(focused));
    Gdk().trapPop(gdkDisplay);
    if (hiding != None) FocusIfShownOnTop(display, hiding);
    return 1;
  }
  if (gtk.BelongsOver(window, modal)) return 1;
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
