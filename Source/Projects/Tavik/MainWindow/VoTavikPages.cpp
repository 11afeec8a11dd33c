/*
 * Answers questions about a page from one constant table and the facts its caller passes in.
 * GetTavikPageInfo does the bounds check, and GetContextRequest and FilterEnableState reach the
 * table through it. No state is kept between calls, so the caller must gather VoEnableFacts afresh
 * whenever a selection, patch grid or channel may have changed.
 */
#include "VoTavikPages.h"

namespace {

using T = VoTavikTask;

// Indexed directly by the TavikPage values, so the rows must stay in that order; a missing row
// would be zero-filled without a compile error.
const VoTavikPageInfo kPages[TavikPage::Count] = {
    {T::Home, 0, 0, nullptr},
    {T::DeviceLink, 1, 4230, "NextButton"},
    {T::DeviceLink, 1, 4230, "NextButton"},
    {T::DeviceLink, 1, 4230, "DLSaveButton"},
    {T::EditLink, 4, 4040, "NextButton"},
    {T::EditLink, 4, 4040, "ELSaveButton"},
    {T::Printer, 6, 4120, "NextButton"},
    {T::Printer, 6, 4120, "NextButton"},
    {T::Printer, 6, 4120, "NextButton"},
    {T::Printer, 6, 4120, "NextButton"},
    {T::Printer, 6, 4120, "ICCSaveButton"},
    {T::InkSaving, 11, 4280, "NextButton"},
    {T::InkSaving, 11, 4280, "NextButton"},
    {T::InkSaving, 11, 4280, "DLSaveButton"},
    {T::ColorMatch, 14, 12300, nullptr},
    {T::Linearisation, 15, 4720, "NextButton"},
    {T::Linearisation, 15, 4720, "NextButton"},
    {T::Linearisation, 15, 4720, "DLSaveButton"},
    // The library sends the batch context on its own.
    {T::Batch, 18, 0, nullptr},
    {T::ProfileMgr, 19, 5300, nullptr},
    {T::Updater, 20, 9180, nullptr},
    {T::Optimiser, 21, 4270, nullptr},
};

const VoTavikPageInfo kNoPage = {T::None, -1, 0, nullptr};

bool DeviceLinkReady(const VoEnableFacts& f) {
  return f.dlSourceChosen && f.dlDestinationChosen && f.dlChannelActive;
}

bool PrinterReady(const VoEnableFacts& f) { return f.printerHasPatches && f.printerChannelActive; }

} // namespace

const VoTavikPageInfo& GetTavikPageInfo(int page) {
  if (page < 0 || page >= TavikPage::Count) return kNoPage;
  return kPages[page];
}

int GetContextRequest(int page) {
  const VoTavikPageInfo& info = GetTavikPageInfo(page);
  // Page 6 gives 4120, page 7 gives 0 because its task starts at 6. For -1 the comparison also
  // holds, but kNoPage's request is 0.
  return info.firstPage == page ? info.contextRequest : 0;
}

// Can only withhold an enable: each case starts from requested, so a request to disable passes
// through unchanged.
bool FilterEnableState(int id, bool requested, const VoEnableFacts& f) {
  switch (id) {
  case 10232: // Back
  case 10233: // Next
    switch (GetPageTask(f.page)) {
    case VoTavikTask::DeviceLink: return requested && DeviceLinkReady(f);
    case VoTavikTask::Printer: return requested && PrinterReady(f);
    // As the data page's settings: nothing to go on with before the data are in.
    case VoTavikTask::Linearisation: return requested && (id == 10232 || f.linearisationHasPatches);
    default: return requested;
    }
  case 10244:
  case 10245: return requested && DeviceLinkReady(f);
  case 10364:
  case 10365: return requested && f.linearisationHasPatches;
  case 10446:
  case 10447:
  case 10467:
  case 10468: return requested && PrinterReady(f);
  case 10607:
  case 10608: return requested && f.inkSavingProfileChosen;
  default: return requested;
  }
}

bool IsRealSelectionText(const VoString& text) {
  // The placeholder mark counts anywhere in the text, not only at its start.
  return !text.IsEmpty() && text.Find("--[") < 0;
}
