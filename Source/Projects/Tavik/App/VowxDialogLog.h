// VowxDialogLog: a test seam. When the environment variable TAVIK_DIALOG_LOG names a file,
// every modal dialog is answered at once instead of being shown (Yes for questions, else OK)
// and one line "<title> TAB <message>" is appended to that file; for the program's own dialogs the
// message is the texts of their labels, joined by " | ".
#pragma once

#include <string>

#include <wx/modalhook.h>

class VowxDialogLog : public wxModalDialogHook {
public:
  static constexpr const char* kVariable = "TAVIK_DIALOG_LOG";

  // Registers the hook when the variable is set; otherwise nothing.
  static void InstallFromEnvironment();

protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

private:
  explicit VowxDialogLog(const std::string& path) : path(path) {}

  std::string path;
};
