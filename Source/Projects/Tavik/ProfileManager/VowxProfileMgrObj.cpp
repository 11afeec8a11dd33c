#include "VowxProfileMgrObj.h"

#include <wx/listctrl.h>

#include "VoTaskTrace.h"

VowxProfileMgrObj::VowxProfileMgrObj() : VoCommObject(0) {}

VowxProfileMgrObj::~VowxProfileMgrObj() = default;

void VowxProfileMgrObj::InitPanel(wxWindow* page) { panel = page; }

void VowxProfileMgrObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }

void VowxProfileMgrObj::OnCommand(wxCommandEvent&) {}

void VowxProfileMgrObj::OnListEvent(wxListEvent& event) { event.Skip(); }

void VowxProfileMgrObj::OnFilterFocus(wxChildFocusEvent&) {}

void VowxProfileMgrObj::OnSize(wxSizeEvent&) {}

void VowxProfileMgrObj::OnIdle() {}

void VowxProfileMgrObj::InvalidateLayout() {}

void VowxProfileMgrObj::OnLayoutTimer() {}

void VowxProfileMgrObj::SyncZoomSlider() {}
