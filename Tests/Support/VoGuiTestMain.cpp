// main() of every GUI test program: one wx application; the test cases run inside its event loop.
#include <wx/evtloop.h>
#include <wx/sizer.h>

#include "VoGuiTest.h"

namespace {

int gTestResult = 1;

// wx assertions become failures of the running test instead of dialogs or aborts.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << VoUtf8(func) << ": " << VoUtf8(cond) << " " << VoUtf8(msg);
}

}  // namespace

class VoGuiTestApp : public wxApp {
public:
  bool OnInit() override {
    // The same start-up switch as the program: sizer flag combinations keep their layout meaning.
    wxSizerFlags::DisableConsistencyChecks();
    wxSetAssertHandler(FailOnAssert);
    CallAfter([this] {
      gTestResult = RUN_ALL_TESTS();
      // Windows a test left open must not keep the loop alive.
      for (wxWindow* window : wxTopLevelWindows) window->Destroy();
      ExitMainLoop();
    });
    return true;
  }
  // Without this the loop would end as soon as a test closes the last top-level window.
  bool OnInitGui() override {
    SetExitOnFrameDelete(false);
    return wxApp::OnInitGui();
  }
};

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

std::string VoUtf8(const wxString& text) {
  wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

int VoExpectMessageBox::OnInvoked(wxMessageDialogBase* dialog) const {
  if (seen) {
    ++seen->shown;
    seen->message = VoUtf8(dialog->GetMessage());
    seen->caption = VoUtf8(dialog->GetCaption());
    seen->style = dialog->GetMessageDialogStyle();
    seen->position = dialog->GetPosition();
    seen->parented = dialog->GetParent() != nullptr;
  }
  return id;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxEntry(argc, argv);
  return gTestResult;
}
