#include "VowxOptDeviceLinkObj.h"

#include "VoTaskTrace.h"

namespace {
constexpr int kComparisonGridId = 10075;
}

VowxOptDeviceLinkObj::VowxOptDeviceLinkObj() : VoCommObject(0) {}

VowxOptDeviceLinkObj::~VowxOptDeviceLinkObj() = default;

void VowxOptDeviceLinkObj::InitPage(wxWindow* panelWindow, int pageNumber) {
  panel = panelWindow;
  page = pageNumber;
}

void VowxOptDeviceLinkObj::SetContext(VoCommId handle) {
  SetCommId(handle);
  if (!panel) return;
  wxWindow* grid = panel->FindWindow(kComparisonGridId);
  if (auto* messages = dynamic_cast<VoCommObject*>(dynamic_cast<wxScrolledWindow*>(grid))) messages->SetCommId(handle);
}

void VowxOptDeviceLinkObj::HandleMessage(const VoCommMessage& message) { TraceTaskMessage(*this, message); }

void VowxOptDeviceLinkObj::OnCommand(wxCommandEvent&) {}
