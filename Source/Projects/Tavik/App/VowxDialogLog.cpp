/*
 * Answers modal dialogs from wxWidgets' modal hook: Enter gathers the text, logs it and returns a
 * button id.
 */
#include "VowxDialogLog.h"

#include <cstdio>
#include <cstdlib>

#include <wx/msgdlg.h>
#include <wx/stattext.h>

namespace {

// The texts a dialog of the program's own shows, in creation order.
void CollectLabels(wxWindow* window, wxString& text) {
  for (wxWindow* child : window->GetChildren()) {
    // A child's own label comes before those nested in it.
    if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty())
      text += (text.empty() ? "" : " | ") + label->GetLabel();
    CollectLabels(child, text);
  }
}

}  // namespace

void VowxDialogLog::InstallFromEnvironment() {
  const char* path = getenv(kVariable);
  if (!path || !*path) return;
  // Static, since the registered hook must outlive this call.
  static VowxDialogLog hook(path);
  hook.Register();
}

int VowxDialogLog::Enter(wxDialog* dialog) {
  wxString text;
  int answer = wxID_OK;
  if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
    text = box->GetMessage();
    if (box->GetMessageDialogStyle() & wxYES_NO) answer = wxID_YES;
  } else {
    CollectLabels(dialog, text);
  }
  // Keeps a message of several lines on one log line.
  text.Replace("\n", "\\n");
  if (FILE* file = fopen(path.c_str(), "ae")) {
    fprintf(file, "%s\t%s\n", dialog->GetTitle().utf8_str().data(), text.utf8_str().data());
    fclose(file);
  }
  // Any value but wxID_NONE keeps the dialog from being shown, even if the log could not be
  // opened.
  return answer;
}

void VowxDialogLog::Exit(wxDialog*) {}
