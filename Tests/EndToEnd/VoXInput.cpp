#include "VoXInput.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace vo_e2e {

namespace {

// A window asked about can be gone by the time the server answers (a dialog or menu that just
// closed): the question then has no answer, which Xlib's default handler takes for a reason to
// end the whole test program.
int IgnoreGoneWindows(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch) return 0;
  abort();
}

// Generous: a loaded machine starts a server slowly, and nothing here measures it.
constexpr auto kStartDeadline = std::chrono::minutes(3);

// A connection whose server goes (a stall's stop kills it) makes every later call on it return at
// once, where Xlib's default would end the test program.
int KeepOnLostServer(Display*) { return 0; }
void GoOnAfterLostServer(Display*, void*) {}

Display* OpenConnection(const std::string& name) {
  XSetIOErrorHandler(KeepOnLostServer);
  Display* display = XOpenDisplay(name.c_str());
  if (display) XSetIOErrorExitHandler(display, GoOnAfterLostServer, nullptr);
  return display;
}

// What a hands' call waits for while it blocks: a client holding the server grabbed holds every
// other client's answer.
Waiting Asking(const char* call) { return Waiting(std::string("the X server's answer to the hands' ") + call); }

// The window's 32-bit property of that name and type: its items, empty without it.
std::vector<unsigned long> Property(Display* display, unsigned long window, const char* name, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, wanted, &type, &format,
                         &count, &after, &data) == Success &&
      data && type == wanted && format == 32)
    items.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
  if (data) XFree(data);
  return items;
}

// The root window's property of that name: the windows it lists, in its order.
std::vector<unsigned long> RootWindows(Display* display, const char* property) {
  return Property(display, DefaultRootWindow(display), property, XA_WINDOW);
}

// A window's WM_STATE: the window manager's word that the window is a client it manages, normal or
// minimised (IconicState); none on its frames and on unmanaged windows.
std::optional<long> ManagedState(Display* display, unsigned long window) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  const std::vector<unsigned long> state = Property(display, window, "WM_STATE", wmState);
  if (state.empty()) return std::nullopt;
  return static_cast<long>(state[0]);
}

// The client a frame holds: the window with WM_STATE at or below it, the top-most first; 0
// without one.
unsigned long ClientIn(Display* display, unsigned long window) {
  if (ManagedState(display, window)) return window;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  unsigned long client = 0;
  for (unsigned int i = count; i-- > 0 && !client;) client = ClientIn(display, children[i]);
  if (children) XFree(children);
  return client;
}

// The process a window names as its own (_NET_WM_PID); 0 where it names none.
unsigned long Process(Display* display, unsigned long window) {
  const std::vector<unsigned long> pid = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
  return pid.empty() ? 0 : pid[0];
}

bool Viewable(Display* display, unsigned long window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Whether a window manager announces itself on the display's root window.
bool HasWindowManager(Display* display) { return RootWindows(display, "_NET_SUPPORTING_WM_CHECK").size() == 1; }

// The window's UTF-8 title, else its plain one.
std::string Title(Display* display, unsigned long window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    title.assign(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  char* name = nullptr;
  if (title.empty() && XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

// How a user's session starts each window manager on a bare X server: no session manager;
// matchbox with the title bar its users see; metacity without its compositor, so that the root
// window holds what the screen shows (Capture) and the server's stacking is the screen's.
std::vector<const char*> ManagerCommand(WindowManager windowManager) {
  switch (windowManager) {
    case WindowManager::Matchbox: return {"matchbox-window-manager", "-use_titlebar", "yes"};
    case WindowManager::Metacity: return {"metacity", "--sm-disable", "--compositor=none"};
    case WindowManager::Icewm: return {"icewm"};
    case WindowManager::Openbox:
    case WindowManager::NoManager: break;
  }
  return {"openbox", "--sm-disable"};
}

// Whether a window manager holds the root window's redirection: then every map and move of a
// window it does not manage goes to it as a request, and the server carries out none itself.
bool RedirectionHeld(Display* display) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, DefaultRootWindow(display), &attributes) &&
         (attributes.all_event_masks & SubstructureRedirectMask) != 0;
}

// Whether the window manager passes on a move of a fresh unmapped window of the connection, as
// the ICCCM has every manager do for a window it does not manage (matchbox answers no request
// for frame extents). It takes the server's events in order: by then it has handled every event
// the server passed it before. Asked again every second: openbox left one that came while it
// was starting unanswered. Without a manager the server moves the window at once.
bool PassesOnAMove(Display* display, std::chrono::steady_clock::time_point deadline) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  bool moved = false;
  auto asked = std::chrono::steady_clock::time_point();
  while (!moved && std::chrono::steady_clock::now() < deadline && !CaseStalled()) {
    if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(1)) {
      XMoveWindow(display, window, 1, 1);
      XSync(display, False);
      asked = std::chrono::steady_clock::now();
    }
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    moved = XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) && x == 1;
    if (!moved) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XDestroyWindow(display, window);
  XSync(display, False);
  return moved;
}

// The source a pager or the user's own tools name in their requests to the window manager.
constexpr long kSourcePager = 2;

}  // namespace

std::string ShownWindow::Name() const {
  if (!client) return "none";
  char id[32];
  snprintf(id, sizeof id, "0x%lx", client);
  return std::string(id) + " \"" + title + "\"";
}

PrivateDisplay::PrivateDisplay(WindowManager windowManager, const std::string& screen) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    error = "no pipe";
    return;
  }
  const pid_t serverChild = fork();
  if (serverChild == 0) {
    close(pipeEnds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    const std::string fd = std::to_string(pipeEnds[1]);
    const std::string depth = screen + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  server = serverChild;
  close(pipeEnds[1]);
  // The server writes its display number once it takes connections.
  std::string number;
  {
    const Waiting waiting("Xvfb's display number");
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    for (char c = 0; std::chrono::steady_clock::now() < deadline && !CaseStalled() && c != '\n';) {
      pollfd readable = {pipeEnds[0], POLLIN, 0};
      if (poll(&readable, 1, 200) <= 0) continue;
      if (read(pipeEnds[0], &c, 1) != 1) break;
      if (c >= '0' && c <= '9') number += c;
    }
  }
  close(pipeEnds[0]);
  if (number.empty()) {
    error = "Xvfb did not start";
    StopChild(server);
    return;
  }
  const std::string display = ":" + number;
  const char* managerName = windowManager == WindowManager::NoManager ? nullptr : ManagerCommand(windowManager)[0];
  witness = std::make_unique<StallWitness>(
      StallWitness::Part::Display,
      [this, display, managerName] {
        std::string facts = "Xvfb " + display + " (pid " + std::to_string(server) + "): " + ProcessState(server);
        if (managerName)
          facts += "; " + std::string(managerName) + " (pid " + std::to_string(manager) + "): " + ProcessState(manager);
        return facts + "; " + display + " " + FreshConnectionAnswers(display);
      },
      [this] {
        // Whatever a wait is blocked on in the server (a grab) ends with it.
        for (const pid_t process : {manager.load(), server.load()})
          if (process > 0) kill(process, SIGKILL);
      });
  if (managerName) {
    const std::vector<const char*> command = ManagerCommand(windowManager);
    const pid_t managerChild = fork();
    if (managerChild == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      setenv("DISPLAY", display.c_str(), 1);
      // Metacity keeps its settings in memory: dconf would want a session bus, and the user's
      // own settings have no place in a test.
      if (windowManager == WindowManager::Metacity) setenv("GSETTINGS_BACKEND", "memory", 1);
      std::vector<char*> argv;
      for (const char* argument : command) argv.push_back(const_cast<char*>(argument));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    manager = managerChild;
    // Announced is not yet managing: a window mapped before the manager takes the root's
    // redirection, or while it has yet to read its events, is framed late or never.
    const Waiting waiting(std::string(managerName) + " to manage " + display);
    const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
    Display* connection = OpenConnection(display);
    bool ready = false;
    while (connection && !ready && std::chrono::steady_clock::now() < deadline && !CaseStalled()) {
      ready = HasWindowManager(connection) && RedirectionHeld(connection);
      if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ready = ready && PassesOnAMove(connection, deadline);
    if (connection) XCloseDisplay(connection);
    if (!ready) {
      error = std::string(managerName) + " did not start on " + display;
      StopChild(manager);
      StopChild(server);
      return;
    }
  }
  name = display;
}

PrivateDisplay::~PrivateDisplay() {
  const Waiting waiting("the display's processes to end");
  StopChild(manager);
  StopChild(server);
}

XInput::XInput(const std::string& name) {
  XSetErrorHandler(IgnoreGoneWindows);
  display = OpenConnection(name);
  int event = 0, error = 0, major = 0, minor = 0;
  if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    XCloseDisplay(display);
    display = nullptr;
  }
  // The first key faked makes the server switch its keyboard to the XTest device and tell every
  // client: openbox, given Alt+Tab as that first chord, keeps the keyboard as if Alt were still
  // down. A user's keyboard has been used before the program starts; so has this one.
  if (display) {
    KeyOfSym(XK_Shift_L, true);
    KeyOfSym(XK_Shift_L, false);
    // The hands press and release a key at once; on a loaded machine the two may still come more
    // than the server's repeat delay apart, and it would type the key twice.
    XAutoRepeatOff(display);
  }
}

XInput::~XInput() {
  if (display) XCloseDisplay(display);
}

void XInput::Sync() { XSync(display, False); }

std::string XInput::ActiveWindowTitle() {
  const Waiting waiting = Asking("ActiveWindowTitle");
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  return active.empty() || !active[0] ? std::string() : Title(display, active[0]);
}

ScreenRect XInput::ActiveWindowRect() {
  const Waiting waiting = Asking("ActiveWindowRect");
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  XWindowAttributes attributes;
  if (active.empty() || !active[0] || !XGetWindowAttributes(display, active[0], &attributes)) return {};
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, active[0], DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

std::string XInput::TopWindowTitle() {
  const Waiting waiting = Asking("TopWindowTitle");
  // Bottom to top.
  const std::vector<unsigned long> stacked = RootWindows(display, "_NET_CLIENT_LIST_STACKING");
  return stacked.empty() ? std::string() : Title(display, stacked.back());
}

std::vector<std::string> XInput::StackedTitles() {
  const Waiting waiting = Asking("StackedTitles");
  const Window root = DefaultRootWindow(display);
  // The root's child that holds each managed window: the frame the window manager gave it.
  std::vector<std::pair<Window, unsigned long>> frames;
  for (const unsigned long client : RootWindows(display, "_NET_CLIENT_LIST")) {
    Window window = client, parent = None, unused = None;
    Window* children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(display, window, &unused, &parent, &children, &count)) {
      if (children) XFree(children);
      children = nullptr;
      if (parent == root || parent == None) break;
      window = parent;
    }
    if (parent == root) frames.emplace_back(window, client);
  }
  std::vector<std::string> titles;
  Window parent = None, unused = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &unused, &parent, &children, &count)) return titles;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    for (const auto& [frame, client] : frames)
      if (frame == children[i]) titles.push_back(Title(display, client));
  }
  if (children) XFree(children);
  return titles;
}

bool XInput::SyncWithWindowManager() {
  const Waiting waiting = Asking("SyncWithWindowManager");
  // A request the window manager answers on a window of the hands'.
  return PassesOnAMove(display, std::chrono::steady_clock::now() + kStartDeadline);
}

std::optional<ScreenRect> XInput::ActiveWindowFrame() {
  const Waiting waiting = Asking("ActiveWindowFrame");
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  return active.empty() || !active[0] ? std::nullopt : FrameOf(active[0]);
}

std::optional<ScreenRect> XInput::WindowFrame(const std::string& title) {
  const Waiting waiting = Asking("WindowFrame");
  const unsigned long window = ManagedWindow(title);
  return window ? FrameOf(window) : std::nullopt;
}

unsigned long XInput::ManagedWindow(const std::string& title) {
  for (const unsigned long client : RootWindows(display, "_NET_CLIENT_LIST"))
    if (Title(display, client) == title) return client;
  return 0;
}

std::optional<ScreenRect> XInput::FrameOf(unsigned long window) {
  Window root = None, child = None;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) ||
      !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
    return std::nullopt;
  // Left, right, top and bottom: what the window manager's frame adds around the window.
  long extents[4] = {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && format == 32 && count == 4)
    for (int i = 0; i < 4; ++i) extents[i] = reinterpret_cast<long*>(data)[i];
  if (data) XFree(data);
  return ScreenRect{x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]),
                    static_cast<int>(width + extents[0] + extents[1]), static_cast<int>(height + extents[2] + extents[3])};
}

void XInput::MaximizeActiveWindow(bool on) {
  const Waiting waiting = Asking("MaximizeActiveWindow");
  AskAboutActiveWindow("_NET_WM_STATE",
                       {on ? 1 : 0,  // _NET_WM_STATE_ADD, _NET_WM_STATE_REMOVE
                        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
                        kSourcePager});
}

void XInput::CloseActiveWindow() {
  const Waiting waiting = Asking("CloseActiveWindow");
  AskAboutActiveWindow("_NET_CLOSE_WINDOW", {CurrentTime, kSourcePager});
}

void XInput::CloseWindow(const std::string& title) {
  const Waiting waiting = Asking("CloseWindow");
  if (const unsigned long window = ManagedWindow(title)) AskAboutWindow(window, "_NET_CLOSE_WINDOW", {CurrentTime, kSourcePager});
}

void XInput::ActivateWindow(const std::string& title) {
  const Waiting waiting = Asking("ActivateWindow");
  if (const unsigned long window = ManagedWindow(title)) AskAboutWindow(window, "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime});
}

void XInput::AskAboutActiveWindow(const char* message, std::initializer_list<long> data) {
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  if (!active.empty() && active[0]) AskAboutWindow(active[0], message, data);
}

void XInput::AskAboutWindow(unsigned long window, const char* message, std::initializer_list<long> data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, message, False);
  event.xclient.format = 32;
  int i = 0;
  for (long value : data) event.xclient.data.l[i++] = value;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  Sync();
}

bool XInput::IsActiveWindowMaximized() {
  const Waiting waiting = Asking("IsActiveWindowMaximized");
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  if (active.empty() || !active[0]) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int found = 0;
  const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  if (XGetWindowProperty(display, active[0], XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
                         &format, &count, &after, &data) == Success &&
      data && format == 32)
    for (unsigned long i = 0; i < count; ++i) {
      const Atom state = reinterpret_cast<unsigned long*>(data)[i];
      found += state == vertical || state == horizontal;
    }
  if (data) XFree(data);
  return found == 2;
}

ScreenRect XInput::Screen() {
  return ScreenRect{0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

std::optional<ScreenRect> XInput::PopupMenuRect() {
  const Waiting waiting = Asking("PopupMenuRect");
  const Window root = DefaultRootWindow(display);
  const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom menuTypes[] = {XInternAtom(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False),
                            XInternAtom(display, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False)};
  Window parent = None, unused = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &unused, &parent, &children, &count)) return std::nullopt;
  std::optional<ScreenRect> found;
  // Top-most first: a submenu lies over its menu.
  for (unsigned int i = count; i-- > 0 && !found;) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
        !attributes.override_redirect)
      continue;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    bool menu = false;
    if (XGetWindowProperty(display, children[i], typeAtom, 0, 16, False, XA_ATOM, &type, &format, &items, &after, &data) ==
            Success &&
        data && format == 32) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long k = 0; k < items; ++k) menu = menu || atoms[k] == menuTypes[0] || atoms[k] == menuTypes[1];
    }
    if (data) XFree(data);
    if (menu) found = ScreenRect{attributes.x, attributes.y, attributes.width, attributes.height};
  }
  if (children) XFree(children);
  return found;
}

std::optional<ScreenRect> XInput::OpenWindow(const std::string& title, const ScreenRect& wanted) {
  const Waiting waiting = Asking("OpenWindow");
  const Window root = DefaultRootWindow(display);
  const Window window = XCreateSimpleWindow(display, root, wanted.x, wanted.y, static_cast<unsigned>(wanted.width),
                                            static_cast<unsigned>(wanted.height), 0, 0, 0xffffff);
  XStoreName(display, window, title.c_str());
  XSizeHints place{};
  place.flags = USPosition | USSize;
  place.x = wanted.x;
  place.y = wanted.y;
  place.width = wanted.width;
  place.height = wanted.height;
  XSetWMNormalHints(display, window, &place);
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(display, window, &hints);
  XMapWindow(display, window);
  Sync();
  const auto deadline = std::chrono::steady_clock::now() + kStartDeadline;
  XWindowAttributes attributes{};
  while (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsViewable) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    Pause(20);
  }
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
  return ScreenRect{x, y, attributes.width, attributes.height};
}

std::vector<ShownWindow> XInput::ShownWindows() {
  const Waiting waiting = Asking("ShownWindows");
  std::vector<ShownWindow> shown;
  Window root = None, parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return shown;
  // The server lists the root's children bottom to top.
  for (unsigned int i = count; i-- > 0;) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
        attributes.c_class == InputOnly)
      continue;
    ShownWindow window;
    window.frame = children[i];
    window.client = ClientIn(display, children[i]);
    if (!window.client) window.client = children[i];
    // A frame kept while its client is withdrawn shows nothing of the program.
    if (window.client != window.frame && !Viewable(display, window.client)) continue;
    window.rect = {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                   attributes.height + 2 * attributes.border_width};
    window.title = Title(display, window.client);
    window.process = Process(display, window.client);
    shown.push_back(window);
  }
  if (children) XFree(children);
  return shown;
}

ShownWindow XInput::TopLevelOf(unsigned long window) {
  const Window root = DefaultRootWindow(display);
  if (!window || window == root) return {};
  ShownWindow found;
  for (Window at = window;;) {
    if (!found.client && ManagedState(display, at)) found.client = at;
    Window unused = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, at, &unused, &parent, &children, &count)) return {};
    if (children) XFree(children);
    if (parent == root || parent == None) {
      found.frame = at;
      break;
    }
    at = parent;
  }
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, found.frame, &attributes)) return {};
  if (!found.client) found.client = found.frame;
  found.rect = {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                attributes.height + 2 * attributes.border_width};
  found.title = Title(display, found.client);
  found.process = Process(display, found.client);
  return found;
}

ShownWindow XInput::KeyboardWindow() {
  const Waiting waiting = Asking("KeyboardWindow");
  // A window that goes while it is read leaves the focus to another: read again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None || focus == PointerRoot) return {};
    if (ShownWindow found = TopLevelOf(focus); found.Exists()) return found;
  }
  return {};
}

ShownWindow XInput::ActiveWindow() {
  const Waiting waiting = Asking("ActiveWindow");
  const std::vector<unsigned long> active = RootWindows(display, "_NET_ACTIVE_WINDOW");
  return active.empty() ? ShownWindow{} : TopLevelOf(active[0]);
}

ShownWindow XInput::ShownAt(int x, int y) {
  const Waiting waiting = Asking("ShownAt");
  for (const ShownWindow& window : ShownWindows()) {
    const ScreenRect& r = window.rect;
    if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) return window;
  }
  return {};
}

ShownWindow XInput::ShownAtCentreOf(unsigned long client) {
  const Waiting waiting = Asking("ShownAtCentreOf");
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, client, &attributes) || attributes.map_state != IsViewable) return {};
  int x = 0, y = 0;
  Window child = None;
  if (!XTranslateCoordinates(display, client, DefaultRootWindow(display), attributes.width / 2, attributes.height / 2,
                             &x, &y, &child))
    return {};
  return ShownAt(x, y);
}

std::vector<ShownWindow> XInput::WindowsOf(pid_t process) {
  const Waiting waiting = Asking("WindowsOf");
  std::vector<ShownWindow> windows;
  for (const ShownWindow& window : ShownWindows())
    if (window.process == static_cast<unsigned long>(process)) windows.push_back(window);
  return windows;
}

std::vector<ShownWindow> XInput::WindowsOver(const ShownWindow& window) {
  const Waiting waiting = Asking("WindowsOver");
  std::vector<ShownWindow> over;
  const ScreenRect& a = window.rect;
  for (const ShownWindow& above : ShownWindows()) {
    if (above.frame == window.frame) break;
    // A task bar along the screen's edge (icewm's is a managed window of its own) stays over
    // whatever reaches into its strip, by the window manager's design, not the program's.
    if (!Property(display, above.client, "_NET_WM_STRUT", XA_CARDINAL).empty() ||
        !Property(display, above.client, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL).empty())
      continue;
    const ScreenRect& b = above.rect;
    if (b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height && a.y < b.y + b.height)
      over.push_back(above);
  }
  return over;
}

bool XInput::HasState(unsigned long client, const char* state) {
  const Waiting waiting = Asking("HasState");
  const Atom wanted = XInternAtom(display, state, False);
  const std::vector<unsigned long> states = Property(display, client, "_NET_WM_STATE", XA_ATOM);
  return std::find(states.begin(), states.end(), wanted) != states.end();
}

bool XInput::IsMinimised(const std::string& title) {
  const Waiting waiting = Asking("IsMinimised");
  const unsigned long window = ManagedWindow(title);
  return window && ManagedState(display, window) == IconicState;
}

void XInput::MinimiseWindow(const std::string& title) {
  const Waiting waiting = Asking("MinimiseWindow");
  // A task bar asks as the ICCCM says: WM_CHANGE_STATE to IconicState, sent to the root.
  if (const unsigned long window = ManagedWindow(title)) XIconifyWindow(display, window, DefaultScreen(display));
  Sync();
}

void XInput::Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

ScreenPixels XInput::Capture(const ScreenRect& rect) {
  const Waiting waiting = Asking("Capture");
  ScreenPixels result;
  const int screen = DefaultScreen(display);
  // Asking for pixels off the screen is an X error that ends the test program.
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.x + rect.width > DisplayWidth(display, screen) || rect.y + rect.height > DisplayHeight(display, screen))
    return result;
  Sync();
  // Without a compositor the root window holds what every window painted, stacked as shown.
  XImage* image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                            static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
  if (!image) return result;
  result.width = rect.width;
  result.height = rect.height;
  result.pixels.reserve(static_cast<size_t>(rect.width) * rect.height);
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x) result.pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
  XDestroyImage(image);
  return result;
}

void XInput::MoveTo(int x, int y) {
  const Waiting waiting = Asking("MoveTo");
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  Sync();
}

void XInput::Click(int x, int y, int button) {
  const Waiting waiting = Asking("Click");
  MoveTo(x, y);
  // A short rest on the spot, as a hand makes: the toolkit sees the motion before the press.
  Pause(60);
  XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, CurrentTime);
  Sync();
  Pause(40);
  XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, CurrentTime);
  Sync();
  Pause(60);
}

void XInput::QuickClick(int x, int y) {
  const Waiting waiting = Asking("QuickClick");
  MoveTo(x, y);
  Pause(60);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  Sync();
}

void XInput::ClickWith(const std::string& modifier, const ScreenRect& rect, int button) {
  const Waiting waiting = Asking("ClickWith");
  const unsigned long key = modifier == "ctrl" ? XK_Control_L : modifier == "shift" ? XK_Shift_L : XK_Alt_L;
  KeyOfSym(key, true);
  Pause(30);
  Click(rect, button);
  KeyOfSym(key, false);
  Pause(60);
}

void XInput::Drag(int fromX, int fromY, int toX, int toY, int steps) {
  const Waiting waiting = Asking("Drag");
  MoveTo(fromX, fromY);
  Pause(60);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  Sync();
  for (int step = 1; step <= steps; ++step) {
    Pause(40);
    MoveTo(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps);
  }
  Pause(60);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  Sync();
  Pause(60);
}

void XInput::KeyOfSym(unsigned long keysym, bool press) {
  const KeyCode code = XKeysymToKeycode(display, keysym);
  if (code == 0) return;
  XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
  Sync();
}

void XInput::Key(const std::string& chord) {
  const Waiting waiting = Asking("Key");
  std::vector<unsigned long> modifiers;
  std::string rest = chord;
  for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
    const std::string modifier = rest.substr(0, plus);
    rest = rest.substr(plus + 1);
    modifiers.push_back(modifier == "ctrl" ? XK_Control_L : modifier == "shift" ? XK_Shift_L : XK_Alt_L);
  }
  for (unsigned long modifier : modifiers) KeyOfSym(modifier, true);
  KeyOfSym(XStringToKeysym(rest.c_str()), true);
  Pause(30);
  KeyOfSym(XStringToKeysym(rest.c_str()), false);
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) KeyOfSym(*it, false);
  Pause(60);
}

void XInput::Type(const std::string& text, int pauseMs) {
  const Waiting waiting = Asking("Type");
  for (char c : text) {
    // Printable ASCII characters are their own keysyms.
    const unsigned long keysym = c == ' ' ? XK_space : static_cast<unsigned char>(c);
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0) continue;
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != keysym;
    if (shifted) KeyOfSym(XK_Shift_L, true);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    Sync();
    Pause(20);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    Sync();
    if (shifted) KeyOfSym(XK_Shift_L, false);
    Pause(pauseMs);
  }
}

}  // namespace vo_e2e
