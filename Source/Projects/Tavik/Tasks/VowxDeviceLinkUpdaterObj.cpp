#include "VowxDeviceLinkUpdaterObj.h"

#include "VoTaskTrace.h"

VowxDeviceLinkUpdaterObj::VowxDeviceLinkUpdaterObj(wxWindow* panel, VoCommId commId)
    : VoCommObject(commId), panel(panel) {}

VowxDeviceLinkUpdaterObj::~VowxDeviceLinkUpdaterObj() = default;

void VowxDeviceLinkUpdaterObj::InitPanel(wxWindow* page) { panel = page; }

void VowxDeviceLinkUpdaterObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }
