// Real X input for the end-to-end tests: a private X server (with a window manager, as a user
// has one) that no other test's windows share, and the pointer and key events a user makes,
// sent through the XTest extension. The toolkit sees them exactly as a user's: focus, grabs,
// pop-ups and typing pace are its own decisions.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VoCaseWatch.h"

struct _XDisplay;

namespace vo_e2e {

// The window manager a private display runs: openbox stacks and focuses as desktops do;
// matchbox shows one main window at a time over the whole screen, as small devices do; metacity
// (GNOME's former manager) and icewm (with its task bar) are the desktops' other two manners of
// stacking transients and handing on the keyboard.
enum class WindowManager { NoManager, Openbox, Matchbox, Metacity, Icewm };

// An Xvfb of its own on a free display number, optionally with a window manager on it; both end
// with the object (SIGKILL where SIGTERM does not end them). The screen is "<width>x<height>". A
// stalled case is told how both stand and whether the display answers, then both are killed.
class PrivateDisplay {
public:
  explicit PrivateDisplay(WindowManager windowManager, const std::string& screen = "1600x1200");
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  bool Ok() const { return !name.empty(); }
  // ":N", for DISPLAY; empty when the server did not start.
  const std::string& Name() const { return name; }
  // Why it did not start.
  const std::string& Error() const { return error; }

private:
  std::atomic<pid_t> server = -1, manager = -1;
  std::string name, error;
  std::unique_ptr<StallWitness> witness;
};

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  int CenterX() const { return x + width / 2; }
  int CenterY() const { return y + height / 2; }
  int Bottom() const { return y + height; }
  bool operator==(const ScreenRect&) const = default;
};

// A top-level window as the X server itself shows it: the root's child (the window manager's frame,
// or an unmanaged pop-up itself), the client it holds (the window with WM_STATE; the root's child
// itself where there is none), where the root's child lies, and the client's title.
struct ShownWindow {
  unsigned long frame = 0, client = 0;
  ScreenRect rect;
  std::string title;
  // The client's _NET_WM_PID: the process whose window it is; 0 where it does not say.
  unsigned long process = 0;
  bool Exists() const { return client != 0; }
  // 0x... "title", or "none", for messages.
  std::string Name() const;
};

// What the screen shows in a rectangle, row by row, each pixel 0xRRGGBB.
struct ScreenPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A user's hands on one display. Every event is flushed to the server before the call returns.
class XInput {
public:
  explicit XInput(const std::string& display);
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  bool Ok() const { return display != nullptr; }

  // The titles of the window the window manager made active and of the top-most of the windows
  // it manages; empty when there is none.
  std::string ActiveWindowTitle();
  std::string TopWindowTitle();
  // The titles of the windows the window manager shows, bottom to top as the server stacks their
  // frames (an untitled window, such as a floating panel, as "").
  std::vector<std::string> StackedTitles();
  // Waits until the window manager has handled every request the server passed it before this
  // call (the program's to raise or restack its windows among them); false when it never answers.
  bool SyncWithWindowManager();
  // Where the active window's client area lies on the screen; empty when there is none.
  ScreenRect ActiveWindowRect();
  // Where the active window lies on the screen with the frame the window manager gives it (title
  // bar and borders); empty without an active window.
  std::optional<ScreenRect> ActiveWindowFrame();
  // The same of the managed window with that title, shown or minimised; none without one.
  std::optional<ScreenRect> WindowFrame(const std::string& title);
  // The screen's size.
  ScreenRect Screen();

  // What the X server shows, read from its own tree of windows: a window manager's lists say what
  // it means to show, and matchbox keeps _NET_CLIENT_LIST_STACKING out of step with its screen.
  // The viewable top-level windows, top to bottom.
  std::vector<ShownWindow> ShownWindows();
  // The client with the X keyboard focus, shown or not; none when the focus is None or PointerRoot.
  ShownWindow KeyboardWindow();
  // The client the window manager made active (_NET_ACTIVE_WINDOW), shown or not; none without one.
  ShownWindow ActiveWindow();
  // The client shown on top at a point of the screen; none over the bare root.
  ShownWindow ShownAt(int x, int y);
  // The client shown on top at the centre of that client: the client itself where nothing covers
  // it; none when it is not shown at all.
  ShownWindow ShownAtCentreOf(unsigned long client);
  // The shown windows of a process (their client's _NET_WM_PID), top to bottom; GDK names its
  // pop-ups that no window manager manages too.
  std::vector<ShownWindow> WindowsOf(pid_t process);
  // The shown windows stacked above that one that cover any part of it, top to bottom; a task bar
  // along the screen's edge is none of them.
  std::vector<ShownWindow> WindowsOver(const ShownWindow& window);
  // Whether the client's _NET_WM_STATE holds that state, such as "_NET_WM_STATE_MODAL".
  bool HasState(unsigned long client, const char* state);
  // Whether the managed window with that title is minimised (WM_STATE IconicState).
  bool IsMinimised(const std::string& title);
  // Where a pop-up menu lies on the screen while one is open; none while none is.
  std::optional<ScreenRect> PopupMenuRect();
  // A plain window of another program with that title, asked for at the rectangle: where it lies
  // on the screen once the window manager has mapped it (none when it never is). It lasts as long
  // as the hands.
  std::optional<ScreenRect> OpenWindow(const std::string& title, const ScreenRect& wanted);
  // Asks the window manager to maximise the active window (on) or to restore it, as its title
  // bar's button does; whether the window manager shows the active window maximised.
  void MaximizeActiveWindow(bool on);
  bool IsActiveWindowMaximized();
  // Asks the window manager to close the active window, as its title bar's close button does.
  void CloseActiveWindow();
  // The same of the managed window with that title, active or not.
  void CloseWindow(const std::string& title);
  // Asks the window manager to bring the window with that title to the front, as a task bar's
  // button does (a minimised one restored).
  void ActivateWindow(const std::string& title);
  // Asks the window manager to minimise the window with that title, as a task bar's button does.
  void MinimiseWindow(const std::string& title);

  void MoveTo(int x, int y);
  // Press and release of a button (1 left, 3 right) where the pointer is moved first.
  void Click(int x, int y, int button = 1);
  void Click(const ScreenRect& rect, int button = 1) { Click(rect.CenterX(), rect.CenterY(), button); }
  // A left click released at once, as a quick hand or a tool makes it: whatever the press starts,
  // the program learns of it only once the button is up again.
  void QuickClick(int x, int y);
  // A click with a modifier key ("ctrl", "shift") held down, as a list's selection is extended.
  void ClickWith(const std::string& modifier, const ScreenRect& rect, int button = 1);
  // Press at the start, the pointer moved in `steps` even steps to the end, release there.
  void Drag(int fromX, int fromY, int toX, int toY, int steps = 12);
  // A key with modifiers, as "Return", "Down", "Tab", "shift+Tab", "ctrl+1", "ctrl+a", "alt+f"
  // (X keysym names; modifiers ctrl, shift and alt).
  void Key(const std::string& chord);
  // Each character typed as its key (with shift where the layout needs it), `pauseMs` apart.
  void Type(const std::string& text, int pauseMs = 60);
  // A user's pause between gestures; never used to wait for the program (wait for what it shows).
  static void Pause(int ms);

  // The screen's pixels in the rectangle, whatever window paints them (pop-ups included); empty
  // when the rectangle is not on the screen.
  ScreenPixels Capture(const ScreenRect& rect);

private:
  // A request about the active window to the window manager, the message's data in that order.
  void AskAboutActiveWindow(const char* message, std::initializer_list<long> data);
  void AskAboutWindow(unsigned long window, const char* message, std::initializer_list<long> data);
  // The managed window with that title (0 without one), and where it lies with its frame.
  unsigned long ManagedWindow(const std::string& title);
  std::optional<ScreenRect> FrameOf(unsigned long window);
  // The top-level window that holds a window: its client (the first window with WM_STATE on the way
  // up; the root's child without one) and that root's child; none when the window is gone.
  ShownWindow TopLevelOf(unsigned long window);
  void KeyOfSym(unsigned long keysym, bool press);
  void Sync();

  _XDisplay* display = nullptr;
};

}  // namespace vo_e2e
