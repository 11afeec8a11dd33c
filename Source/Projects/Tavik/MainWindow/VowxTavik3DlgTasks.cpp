// The task handlers: each task's own messages while one of its pages is shown, or routed to it by
// target, and the commands of its pages. Their work comes with each task's pages.
#include "VowxTavik3Dlg.h"

void VowxTavik3Dlg::HandleDeviceLinkMessage(const VoCommMessage&) {}
void VowxTavik3Dlg::HandleEditLinkMessage(const VoCommMessage&) {}
void VowxTavik3Dlg::HandleInkSavingMessage(const VoCommMessage&) {}
void VowxTavik3Dlg::HandleLinearizationMessage(const VoCommMessage&) {}

void VowxTavik3Dlg::OnDeviceLinkCommand(wxCommandEvent&) {}
void VowxTavik3Dlg::OnEditLinkCommand(wxCommandEvent&) {}
void VowxTavik3Dlg::OnInkSavingCommand(wxCommandEvent&) {}
void VowxTavik3Dlg::OnLinearisationCommand(wxCommandEvent&) {}
