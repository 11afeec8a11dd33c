#include "VowxDeviceLinkUpdaterObj.h"

#include <wx/grid.h>
#include <wx/hyperlink.h>

#include "VoTaskTrace.h"

VowxDeviceLinkUpdaterObj::VowxDeviceLinkUpdaterObj(wxWindow* panel, VoCommId commId)
    : VoCommObject(commId), panel(panel) {}

VowxDeviceLinkUpdaterObj::~VowxDeviceLinkUpdaterObj() = default;

void VowxDeviceLinkUpdaterObj::InitPanel(wxWindow* page) { panel = page; }

void VowxDeviceLinkUpdaterObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }

void VowxDeviceLinkUpdaterObj::OnCommand(wxCommandEvent&) {}

void VowxDeviceLinkUpdaterObj::OnSelectLink(wxHyperlinkEvent&) {}

void VowxDeviceLinkUpdaterObj::OnGridClick(wxGridEvent& event) { event.Skip(); }

void VowxDeviceLinkUpdaterObj::OnGridContextMenu(wxGridEvent& event) { event.Skip(); }

void VowxDeviceLinkUpdaterObj::OnGridMouseMove(wxMouseEvent&) {}

void VowxDeviceLinkUpdaterObj::FitColumns() {}
