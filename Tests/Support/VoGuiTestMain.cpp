// main() of every GUI test program: one wx application; the test cases run inside its event loop.
#include <wx/evtloop.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <vector>

#include "VoGuiTest.h"
#include "VowxApp.h"
#include "VowxUIHelpers.h"

namespace {

int gTestResult = 1;
bool gTestsRunning = false;
int gExitRequests = 0;

// wx assertions become failures of the running test instead of dialogs or aborts.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << VoUtf8(func) << ": " << VoUtf8(cond) << " " << VoUtf8(msg);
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
  wxEntry(argc, argv);
  return gTestResult;
}
