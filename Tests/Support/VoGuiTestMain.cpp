// main() of every GUI test program: one wx application; the test cases run inside its event loop.
#include <wx/evtloop.h>
#include <wx/sizer.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "VoGuiTest.h"
#include "VoToolkitComplaints.h"
#include "VowxApp.h"
#include "VowxUIHelpers.h"

// GLib's structured log writer (GLib 2.50 on), declared here because the build needs only the
// toolkit's libraries, not GLib's headers.
extern "C" {
enum GLogLevelFlags : int { G_LOG_LEVEL_ERROR = 1 << 2, G_LOG_LEVEL_CRITICAL = 1 << 3, G_LOG_LEVEL_WARNING = 1 << 4 };
enum GLogWriterOutput : int { G_LOG_WRITER_UNHANDLED = 0, G_LOG_WRITER_HANDLED = 1 };
struct GLogField {
  const char* key;
  const void* value;
  ssize_t length;
};
using GLogWriterFunc = GLogWriterOutput (*)(GLogLevelFlags, const GLogField*, size_t, void*);
void g_log_set_writer_func(GLogWriterFunc func, void* data, void (*destroy)(void*));
GLogWriterOutput g_log_writer_default(GLogLevelFlags level, const GLogField* fields, size_t count, void* data);
}

namespace {

int gTestResult = 1;
std::atomic<bool> gTestsRunning = false;
std::atomic<bool> gComplaintOutsideTests = false;
int gExitRequests = 0;

// wx assertions become failures of the running test instead of dialogs or aborts.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << VoUtf8(func) << ": " << VoUtf8(cond) << " " << VoUtf8(msg);
}

std::string FieldText(const GLogField& field) {
  const char* text = static_cast<const char*>(field.value);
  if (!text) return {};
  return field.length < 0 ? std::string(text) : std::string(text, static_cast<size_t>(field.length));
}

// A complaint of the toolkit's libraries fails the running test, or the program when no test
// runs (while the application starts or the last windows close); it is printed as well.
GLogWriterOutput FailOnToolkitComplaint(GLogLevelFlags flags, const GLogField* fields, size_t count,
                                        void*) {
  const char* level = (flags & G_LOG_LEVEL_ERROR)      ? "ERROR"
                      : (flags & G_LOG_LEVEL_CRITICAL) ? "CRITICAL"
                      : (flags & G_LOG_LEVEL_WARNING)  ? "WARNING"
                                                       : "";
  std::string domain, message;
  for (size_t i = 0; i < count; ++i) {
    const std::string_view key = fields[i].key;
    if (key == "GLIB_DOMAIN") domain = FieldText(fields[i]);
    if (key == "MESSAGE") message = FieldText(fields[i]);
  }
  if (VoIsToolkitComplaint(domain, level) && !VoIsUnshownChooserComplaint(message)) {
    if (gTestsRunning)
      ADD_FAILURE() << domain << "-" << level << ": " << message;
    else
      gComplaintOutsideTests = true;
  }
  return g_log_writer_default(flags, fields, count, nullptr);
}

}  // namespace

// The application base of the program; its tick timer is not started, so tests drive the tick
// through its handler.
class VoGuiTestApp : public VowxApp {
public:
  bool OnInit() override {
    wxSetAssertHandler(FailOnAssert);
    // The fields as the program shows them.
    UseCompactTextFields();
    CallAfter([this] {
      gTestsRunning = true;
      gTestResult = RUN_ALL_TESTS();
      gTestsRunning = false;
      // Windows a test left open must not keep the loop alive.
      VoDestroyTopLevelWindows();
      ExitMainLoop();
    });
    return true;
  }
  // Without this the loop would end as soon as a test closes the last top-level window.
  bool OnInitGui() override {
    SetExitOnFrameDelete(false);
    return VowxApp::OnInitGui();
  }
  // Code under test may ask to leave the main loop; the loop ends only after the last test.
  void ExitMainLoop() override {
    if (gTestsRunning)
      ++gExitRequests;
    else
      VowxApp::ExitMainLoop();
  }
};

int VoExitMainLoopRequests() { return gExitRequests; }

wxIMPLEMENT_APP_NO_MAIN(VoGuiTestApp);

void VoPumpEvents() {
  for (int round = 0; round < 100; ++round) {
    bool any = false;
    if (wxTheApp->HasPendingEvents()) {
      wxTheApp->ProcessPendingEvents();
      any = true;
    }
    if (wxTheApp->Pending()) any = true;
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();  // deletes windows whose Destroy is pending
    if (!any) break;
  }
}

bool VoPumpEventsUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    VoPumpEvents();
  }
  return true;
}

void VoDestroyTopLevelWindows() {
  std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
  for (wxWindow* window : windows)
    if (!window->IsBeingDeleted()) window->Destroy();
  VoPumpEvents();
}

std::string VoUtf8(const wxString& text) {
  wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

::testing::AssertionResult VoPixelNear(const wxImage& image, int x, int y, const wxColour& want,
                                       int tolerance) {
  const int r = image.GetRed(x, y);
  const int g = image.GetGreen(x, y);
  const int b = image.GetBlue(x, y);
  if (std::abs(r - want.Red()) <= tolerance && std::abs(g - want.Green()) <= tolerance &&
      std::abs(b - want.Blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << r << " " << g
                                       << " " << b << ", want " << int(want.Red()) << " "
                                       << int(want.Green()) << " " << int(want.Blue());
}

int VoExpectMessageBox::OnInvoked(wxMessageDialogBase* dialog) const {
  if (seen) {
    ++seen->shown;
    seen->message = VoUtf8(dialog->GetMessage());
    seen->caption = VoUtf8(dialog->GetCaption());
    seen->style = dialog->GetMessageDialogStyle();
    seen->position = dialog->GetPosition();
    seen->parent = dialog->GetParent();
  }
  if (during) during();
  return id;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Before the toolkit starts, so that no complaint of its start-up is missed.
  g_log_set_writer_func(FailOnToolkitComplaint, nullptr, nullptr);
  wxEntry(argc, argv);
  if (gComplaintOutsideTests) {
    std::fputs("A toolkit complaint was printed outside the tests (see above).\n", stderr);
    return 1;
  }
  return gTestResult;
}
