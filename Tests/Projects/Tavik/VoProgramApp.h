// The program's application object beside the harness's: it is built only to have its start-up
// steps and its message handler run, and the toolkit keeps the harness's as its application.
#pragma once

#include <wx/app.h>

#include "VoDataBase.h"
#include "VoProfilerwxApp.h"

class VoProgramApp {
public:
  explicit VoProgramApp(bool oem = false) : harness(wxApp::GetInstance()), app(new VoProfilerwxApp) {
    wxApp::SetInstance(harness);
    app->GetDataBase()->SetBool("RavensholtOEM", oem);
  }
  ~VoProgramApp() {
    delete app;
    wxApp::SetInstance(harness);
  }
  VoProgramApp(const VoProgramApp&) = delete;
  VoProgramApp& operator=(const VoProgramApp&) = delete;
  VoProfilerwxApp* operator->() { return app; }

private:
  wxAppConsole* harness;
  VoProfilerwxApp* app;
};
