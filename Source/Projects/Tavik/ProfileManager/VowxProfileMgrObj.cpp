#include "VowxProfileMgrObj.h"

#include "VoTaskTrace.h"

VowxProfileMgrObj::VowxProfileMgrObj() : VoCommObject(0) {}

VowxProfileMgrObj::~VowxProfileMgrObj() = default;

void VowxProfileMgrObj::InitPanel(wxWindow* page) { panel = page; }

void VowxProfileMgrObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }
