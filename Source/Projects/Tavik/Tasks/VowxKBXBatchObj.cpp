#include "VowxKBXBatchObj.h"

#include "VoTaskTrace.h"

VowxKBXBatchObj::VowxKBXBatchObj() : VoCommObject(0) {}

VowxKBXBatchObj::~VowxKBXBatchObj() = default;

void VowxKBXBatchObj::SetJobButtons(wxButton* startButton, wxButton* stopButton, wxButton* deleteButton) {
  start = startButton;
  stop = stopButton;
  remove = deleteButton;
}

void VowxKBXBatchObj::InitPanel(wxWindow* page, bool popup) {
  panel = page;
  popupEnabled = popup;
}

void VowxKBXBatchObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }

void VowxKBXBatchObj::OnCommand(wxCommandEvent&) {}

void VowxKBXBatchObj::OnListEvent(wxListEvent& event) { event.Skip(); }

void VowxKBXBatchObj::OnIdle() {}

void VowxKBXBatchObj::FitColumns() {}
