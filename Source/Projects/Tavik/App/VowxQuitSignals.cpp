#include "VowxQuitSignals.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>
#include <wx/wx.h>

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGHUP};

// Written by the handler only: the pipe's end and nothing else.
volatile sig_atomic_t gWakeFd = -1;
int gReadFd = -1;
struct sigaction gPrevious[std::size(kQuitSignals)];
bool gTaken[std::size(kQuitSignals)] = {};

void OnQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe holds a byte already: the loop is woken all the same.
  if (gWakeFd >= 0 && write(gWakeFd, &byte, 1) < 0) {
  }
  errno = saved;
}

class WakeHandler : public wxEventLoopSourceHandler {
public:
  explicit WakeHandler(std::function<void()> onSignal) : onSignal(std::move(onSignal)) {}
  void OnReadWaiting() override {
    char bytes[64];
    while (read(gReadFd, bytes, sizeof bytes) > 0) {
    }
    if (onSignal) onSignal();
  }
  void OnWriteWaiting() override {}
  void OnExceptionWaiting() override {}

private:
  std::function<void()> onSignal;
};

std::unique_ptr<WakeHandler> gHandler;
std::unique_ptr<wxEventLoopSource> gSource;

// The modal dialogs shown now, the toolkit's own message boxes too (they run GTK's dialog loop,
// which the toolkit does not count as a modal dialog of its own).
class OpenDialogs : public wxModalDialogHook {
public:
  std::vector<wxWeakRef<wxDialog>> dialogs;

protected:
  int Enter(wxDialog* dialog) override {
    dialogs.emplace_back(dialog);
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    // A hook after this one may have answered the dialog unshown: its entry goes with the dialog.
    std::erase_if(dialogs, [dialog](const wxWeakRef<wxDialog>& open) { return !open || open.get() == dialog; });
  }
};

OpenDialogs& TheOpenDialogs() {
  static OpenDialogs hook;
  return hook;
}

// A GTK dialog running its own loop answered as its close box does.
bool EndNativeDialog(wxDialog* dialog) {
#ifdef __WXGTK__
  using GetType = unsigned long (*)();
  using IsA = int (*)(void*, unsigned long);
  using Respond = void (*)(void*, int);
  static const auto dialogType = reinterpret_cast<GetType>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
  static const auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
  static const auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
  constexpr int kResponseDeleteEvent = -4;  // GTK_RESPONSE_DELETE_EVENT
  void* widget = dialog->GetHandle();
  if (!dialogType || !isA || !respond || !widget || !isA(widget, dialogType())) return false;
  respond(widget, kResponseDeleteEvent);
  return true;
#else
  (void)dialog;
  return false;
#endif
}

}  // namespace

bool VowxQuitSignals::Install(std::function<void()> onSignal) {
  if (gReadFd >= 0) return true;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  gHandler = std::make_unique<WakeHandler>(std::move(onSignal));
  gSource.reset(wxEventLoopBase::AddSourceForFD(fds[0], gHandler.get(), wxEVENT_SOURCE_INPUT));
  if (!gSource) {
    gHandler.reset();
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  gReadFd = fds[0];
  gWakeFd = fds[1];
  TheOpenDialogs().Register();
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) {
    gTaken[i] = false;
    if (sigaction(kQuitSignals[i], nullptr, &gPrevious[i]) != 0 || gPrevious[i].sa_handler == SIG_IGN) continue;
    gTaken[i] = sigaction(kQuitSignals[i], &action, nullptr) == 0;
  }
  return true;
}

void VowxQuitSignals::Uninstall() {
  if (gReadFd < 0) return;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i)
    if (gTaken[i]) sigaction(kQuitSignals[i], &gPrevious[i], nullptr);
  const int wake = gWakeFd;
  gWakeFd = -1;
  close(wake);
  gSource.reset();
  gHandler.reset();
  close(gReadFd);
  gReadFd = -1;
  TheOpenDialogs().Unregister();
  TheOpenDialogs().dialogs.clear();
}

bool VowxQuitSignals::EndModalDialogs() {
  bool ended = false;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsModal()) {
      dialog->EndModal(wxID_CANCEL);
      ended = true;
    }
  }
  for (const wxWeakRef<wxDialog>& open : TheOpenDialogs().dialogs) {
    if (!open || open->IsModal()) continue;
    ended = EndNativeDialog(open.get()) || ended;
  }
  return ended;
}
