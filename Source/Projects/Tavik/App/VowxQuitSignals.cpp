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

// The modal dialogs whose ShowModal runs now, the toolkit's file and folder choosers and message
// boxes too, innermost last. A dialog is open from its hook's Enter to its Exit: until Exit its
// loop has not unwound, and the code that opened it has not gone on. A chooser's ShowModal calls
// the dialog's own, so the same dialog may hold two entries.
class OpenDialogs : public wxModalDialogHook {
public:
  struct Entry {
    wxDialog* dialog;
    bool ended;
  };
  std::vector<Entry> open;

protected:
  int Enter(wxDialog* dialog) override {
    open.push_back({dialog, false});
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      if (it->dialog != dialog) continue;
      open.erase(std::next(it).base());
      return;
    }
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
  TheOpenDialogs().open.clear();
}

bool VowxQuitSignals::EndModalDialogs() {
  std::vector<OpenDialogs::Entry>& open = TheOpenDialogs().open;
  if (open.empty()) return false;
  // Only the innermost loop can end: an outer dialog's EndModal, while another runs inside it,
  // would hide it and leave its loop running. The next is ended once this one has unwound.
  wxDialog* innermost = open.back().dialog;
  if (open.back().ended) return true;
  // The toolkit's message boxes run GTK's own loop, outside the toolkit's modal state.
  bool ended = innermost->IsModal();
  if (ended)
    innermost->EndModal(wxID_CANCEL);
  else
    ended = EndNativeDialog(innermost);
  for (OpenDialogs::Entry& entry : open)
    if (entry.dialog == innermost) entry.ended = ended;
  return true;
}
