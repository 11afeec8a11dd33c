#include "VowxTavik3Dlg.h"

#include "VowxColorSpecDlg.h"
#include "VowxGlobalsDlg.h"
#include "VowxViewICCDialog.h"

// The expert globals stay beside the main window without holding it up.
void VowxTavik3Dlg::OpenGlobals(VoCommId handle) {
  auto* dialog = new VowxGlobalsDlg(this, handle);
  dialog->Show();
}

// A viewer belongs to no window: it outlives page switches and closes on its own.
void VowxTavik3Dlg::OpenICCViewer(VoCommId handle) {
  auto* viewer = new VowxViewICCDialog(nullptr, handle);
  viewer->Show();
}

void VowxTavik3Dlg::ChooseMeasurementCondition(const VoCommMessage& message) {
  try {
    VowxColorSpecDlg::AnswerRequest(this, message, *this);
  } catch (const VoError&) {
    // An unreadable list opens no dialog and answers nothing; the error is on the debug channel.
  }
}
