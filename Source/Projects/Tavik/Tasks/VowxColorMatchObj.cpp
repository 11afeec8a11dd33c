#include "VowxColorMatchObj.h"

#include <wx/filedlg.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "VoLanguage.h"
#include "VoTaskTrace.h"
#include "VowxAppImage.h"
#include "VowxControlAccess.h"
#include "VowxFileDropTarget.h"
#include "VowxFilteredComboBox.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

constexpr int32_t kMsgElementState = 3;

enum ControlId : int {
  kLoadId = 10628,
  kPathId = 10629,
  kPreviewId = 10630,
  kEmbeddedId = 10632,
  kProfile1Id = 10635,
  kIntentId = 10636,
  kProfile2Id = 10638,
  kEmbedId = 10639,
  kProgressId = 10641,
  kInfoId = 10642,
  kStartId = 10643,
};

// The load button, the image path and the preview take dropped images.
constexpr int kDropIds[] = {kLoadId, kPathId, kPreviewId};

constexpr int32_t kBlackPointEntry = 4;
constexpr int32_t kBlackPointIntent = 10;

// The page's choices: each sends its message with a number made from the control's value (the
// selection, or the check state).
struct ChoiceCommand {
  int control;
  int32_t message;
  int32_t (*param)(int32_t value);
};
const ChoiceCommand kChoiceCommands[] = {
    {kProfile1Id, MsgColorMatchProfile1, [](int32_t index) { return index; }},
    {kIntentId, MsgColorMatchIntent, &VowxColorMatchObj::IntentToWire},
    // The first entry of the second profile stands for none.
    {kProfile2Id, MsgColorMatchProfile2, [](int32_t index) { return index == 0 ? -1 : index; }},
    {kEmbedId, MsgColorMatchEmbed, [](int32_t checked) { return checked != 0 ? 1 : 0; }},
};

// The choices whose element state only enables them.
struct EnabledElement {
  int32_t element;
  int control;
};
const EnabledElement kEnabledElements[] = {
    {MsgColorMatchProfile1, kProfile1Id},
    {MsgColorMatchProfile2, kProfile2Id},
    {MsgColorMatchIntent, kIntentId},
};

// A leading decimal number of the text within [low, high]; the text moves past it.
bool ReadNumber(const char*& text, long low, long high, long* number) {
  char* end = nullptr;
  errno = 0;
  const long read = strtol(text, &end, 10);
  if (end == text || errno != 0 || read < low || read > high) return false;
  *number = read;
  text = end;
  return true;
}

} // namespace

// One freeze of the main window and one busy cursor, both ended with the hold. The window may go
// before the hold does (the main window destroys its members first, but a test need not).
class VowxColorMatchObj::FreezeHold {
public:
  explicit FreezeHold(wxWindow* window) : window(window) {
    window->Freeze();
    wxBeginBusyCursor();
  }
  ~FreezeHold() {
    if (window && window->IsFrozen()) window->Thaw();
    wxEndBusyCursor();
  }
  FreezeHold(const FreezeHold&) = delete;
  FreezeHold& operator=(const FreezeHold&) = delete;

private:
  wxWeakRef<wxWindow> window;
};

VowxColorMatchObj::VowxColorMatchObj(wxWindow* mainWindow, VoCommId commId)
    : VoCommObject(commId), mainWindow(mainWindow) {}

VowxColorMatchObj::~VowxColorMatchObj() {
  // Newest first, as the library would have thawed them.
  while (!freezes.empty()) freezes.pop_back();
}

int32_t VowxColorMatchObj::IntentToWire(int32_t entry) {
  return entry == kBlackPointEntry ? kBlackPointIntent : entry;
}

int32_t VowxColorMatchObj::IntentFromWire(int32_t intent) {
  return intent == kBlackPointIntent ? kBlackPointEntry : intent;
}

wxSize VowxColorMatchObj::ReadPreviewSize(const VoString& text) {
  // The size becomes a pixel buffer the library fills by address: nothing the framework would
  // not fetch itself is taken.
  const char* at = text.GetCString();
  long width = 0, height = 0;
  if (!ReadNumber(at, 1, kMaxAppImageSide, &width) || !ReadNumber(at, 1, kMaxAppImageSide, &height))
    return wxSize(-1, -1);
  return wxSize(static_cast<int>(width), static_cast<int>(height));
}

void VowxColorMatchObj::SetContext(VoCommId handle) {
  SetCommId(static_cast<VoCommId>(static_cast<int32_t>(handle)));
  if (!mainWindow) return;
  for (int id : kDropIds) {
    if (wxWindow* window = mainWindow->FindWindow(id))
      InstallFileDropTarget(window, MsgColorMatchImage, GetCommId(), 0, 0);
  }
  preview = dynamic_cast<wxStaticBitmap*>(mainWindow->FindWindow(kPreviewId));
}

void VowxColorMatchObj::SendToContext(int32_t id, int64_t param, const VoString& text) {
  SendToApp(VoCommMessage(id, GetCommId(), param, text, 0));
}

void VowxColorMatchObj::OnCommand(wxCommandEvent& event) {
  // Controls changed by a library message's own handling say nothing back.
  if (!ActNowOrWhenFree(mainWindow, this, &VowxColorMatchObj::OnCommand, event)) return;
  const int id = event.GetId();
  if (id == kLoadId) {
    ChooseImage();
    return;
  }
  if (id == kStartId) {
    // Only the library's element states change the running flag.
    if (running)
      SendToContext(MsgColorMatchStop, 0, VowxControlAccess(mainWindow, kStartId).GetString());
    else
      SendToContext(MsgColorMatchStart, 0);
    return;
  }
  for (const ChoiceCommand& command : kChoiceCommands) {
    if (command.control != id) continue;
    // A profile box tells a choice by its choice event alone: typing only narrows its list.
    if (dynamic_cast<VowxFilteredComboBox*>(event.GetEventObject())) {
      if (const std::optional<int> entry = VowxFilteredComboBox::ChosenEntry(event))
        SendToContext(command.message, command.param(*entry));
      return;
    }
    SendToContext(command.message, command.param(VowxControlAccess(mainWindow, id).GetInt()));
    return;
  }
}

void VowxColorMatchObj::ChooseImage() {
  VoLanguage* language = VoLanguage::Instance();
  const VoString wildcard = "TIFF, JPEG and PSD files|*.tif;*.tiff;*.jpg;*.jpeg;*.psd";
  const VoString path = ChooseFileToOpen(mainWindow, "image", ToWxString(language->GetString("Select a file", "Select a file")),
                                         ToWxString(language->GetString(wildcard, wildcard)));
  if (!path.IsEmpty()) SendToContext(MsgColorMatchImage, 0, path);
}

void VowxColorMatchObj::RequestPreview() {
  if (!preview) return;
  // The answer may arrive inside the request: it is shown, but asks for no further preview.
  struct Busy {
    bool& flag;
    explicit Busy(bool& flag) : flag(flag) { flag = true; }
    ~Busy() { flag = false; }
  } busy(previewBusy);
  // The whole window, not its client area.
  const wxSize size = preview->GetSize();
  VoString text;
  text.Format("%d %d", size.x, size.y);
  SendToContext(MsgImageSize, 0, text);
}

void VowxColorMatchObj::ShowPreview(const wxSize& size, const wxPoint& origin) {
  ShowAppImage(preview, GetCommId(), size, origin);
  VowxControlAccess(mainWindow, kPreviewId).Layout(0);
}

void VowxColorMatchObj::SetStartLabel() {
  VowxControlAccess start(mainWindow, kStartId);
  if (running)
    start.SetString("Stop", "dCMStop");
  else
    start.SetString("Start", "dCMStart");
  start.Layout(0);
}

void VowxColorMatchObj::SetElementState(int32_t element, bool enabled) {
  for (const EnabledElement& entry : kEnabledElements) {
    if (entry.element == element) {
      VowxControlAccess(mainWindow, entry.control).Enable(enabled);
      return;
    }
  }
  switch (element) {
  case MsgColorMatchEmbedState: {
    VowxControlAccess check(mainWindow, kEmbedId);
    check.Enable(enabled);
    check.SetBool(enabled && embed);
    return;
  }
  case MsgColorMatchStartState:
    running = !enabled;
    VowxControlAccess(mainWindow, kStartId).Enable(enabled);
    SetStartLabel();
    return;
  case MsgColorMatchStop:
    running = enabled;
    if (enabled) VowxControlAccess(mainWindow, kStartId).Enable(true);
    SetStartLabel();
    return;
  default: return;
  }
}

void VowxColorMatchObj::HandleTextCommand(const VoString& command) {
  if (!mainWindow) return;
  if (command == "Freeze") {
    freezes.push_back(std::make_unique<FreezeHold>(mainWindow));
  } else if (command == "Thaw") {
    // A thaw without a freeze of ours ends nobody else's.
    if (!freezes.empty()) freezes.pop_back();
  }
}

void VowxColorMatchObj::HandleMessage(const VoCommMessage& message) {
  TraceTaskMessage(*this, message);
  const VoString text = message.GetText();
  switch (message.GetId()) {
  case kMsgElementState: SetElementState(message.GetParam(), text.ToInt() != 0); return;
  case MsgInfo:
    if (message.GetTarget() == GetCommId()) VowxControlAccess(mainWindow, kInfoId).SetString(text);
    return;
  case MsgTextCommand: HandleTextCommand(text); return;
  case MsgImageSize:
    ShowPreview(ReadPreviewSize(text), wxPoint(0, 0));
    if (!previewBusy) RequestPreview();
    return;
  case MsgColorMatchImage: VowxControlAccess(mainWindow, kPathId).SetStringFit(text, 2); return;
  case MsgColorMatchEmbedded: VowxControlAccess(mainWindow, kEmbeddedId).SetString(text); return;
  case MsgColorMatchProfile1: VowxControlAccess(mainWindow, kProfile1Id).SetItemString(message.GetParam(), text); return;
  case MsgColorMatchProfile2: VowxControlAccess(mainWindow, kProfile2Id).SetItemString(message.GetParam(), text); return;
  case MsgColorMatchIntent: VowxControlAccess(mainWindow, kIntentId).SetInt(IntentFromWire(message.GetParam())); return;
  case MsgColorMatchProgress: {
    VowxControlAccess gauge(mainWindow, kProgressId);
    // The gauge refuses a value outside its range.
    gauge.SetInt(std::clamp(message.GetParam(), 0, std::max(gauge.GetMax(), 0)));
    // The page repaints while the library works.
    GuardedYield();
    return;
  }
  case MsgColorMatchEmbed:
    embed = (message.GetParam() & 1) != 0;
    VowxControlAccess(mainWindow, kEmbedId).SetBool(embed);
    return;
  default: return;
  }
}
