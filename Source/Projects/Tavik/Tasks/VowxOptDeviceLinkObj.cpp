/*
 * Links the optimiser page to the library: user actions become messages, and incoming messages
 * fill the controls and the patch grid. Controls are looked up by id at each use, so the object
 * keeps little beyond the panel, the page number and its comm id. InitPage and SetContext may come
 * in either order; whichever is second brings the comm id to the grid and the drop targets. The
 * view check boxes act on the grid directly and are kept as preferences, without a message to the
 * library.
 */
#include "VowxOptDeviceLinkObj.h"

#include <wx/filedlg.h>

#include "VoLanguage.h"
#include "VoTaskTrace.h"
#include "VoTavikTexts.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxControlAccess.h"
#include "VowxFileDropTarget.h"
#include "VowxFreezeHelper.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxPrefs.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

// The optimiser's messages. 4281 and 4283 are ink-saving ids too: the target tells the library
// which task is meant.
namespace Msg {
constexpr int32_t kElementState = 3;
constexpr int32_t kInfo = 1000;
constexpr int32_t kMeasure = 2008;
constexpr int32_t kTaskInfoText = 3012;
constexpr int32_t kTaskFilePath = 3015;
constexpr int32_t kFileA = 4271;
constexpr int32_t kFileB = 4273;
constexpr int32_t kChoice = 4275;
constexpr int32_t kState = 4276;
constexpr int32_t kSave = 4279;
constexpr int32_t kDataFile = 4281;
constexpr int32_t kReference = 4282;
constexpr int32_t kMeasurementFile = 4283;
constexpr int32_t kPatchData = 4284;
} // namespace Msg

// The numbers have to agree with the ids the page layout gives its windows, since they are the
// only way the controls are found.
enum Control {
  SaveCaption = 10009,
  LinkChoice = 10050,
  InfoText = 10057,
  SaveButton = 10060,
  LoadButton = 10061,
  MeasureButton = 10062,
  LinkCaption = 10064,
  ClearButton = 10065,
  FilePath = 10066,
  PatchCaption = 10067,
  PatchCounter = 10068,
  FitWidth = 10073,
  ShowReference = 10074,
  PatchGrid = 10075,
  Destination = 10077,
};

// The page's captions in the user's language, under the keys the other task pages use for the
// same words.
struct Caption {
  int id;
  const char* key;
  const char* text;
};
// InitPage writes these once. The entry for FilePath is a placeholder that stands until
// kTaskFilePath brings a text.
const Caption kCaptions[] = {
    {LoadButton, "LoadButton", "Load..."},
    {MeasureButton, "MeasureButton", "Measure..."},
    {LinkCaption, "OptDLProfileCaption", "DeviceLink-Profile:"},
    {FilePath, "OptDLNoDataFile", "None"},
    {PatchCaption, "ICCPatchLabel", "Patch"},
    {SaveCaption, "OptDLSaveProfileCaption", "Optimized Profile:"},
    {SaveButton, "DLSaveButton", "Save"},
};

struct ViewCheck {
  int id;
  const char* preference;
  const char* key;
  const char* label;
  const char* tipKey;
  const char* tip;
};
// ApplyViewCheck picks the preference by position, so fit to width must stay first and show
// reference second.
const ViewCheck kViewChecks[] = {
    {FitWidth, "PrefsViewOptions/DLOptFitWidthCheck", "FitWidthCheck", "Fit to width", "FitWidthCheckTip",
     "Resize the chart to fit the width"},
    {ShowReference, "PrefsViewOptions/DLOptShowReferenceCheck", "ShowReferenceCheck", "Show reference",
     "ShowReferenceCheckTip", "Switch between showing/hiding reference data"},
};

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

} // namespace

VowxOptDeviceLinkObj::VowxOptDeviceLinkObj() : VoCommObject(0) {}

VowxOptDeviceLinkObj::~VowxOptDeviceLinkObj() = default;

// Gives null before the page is built, and also when the window with that id is of another class,
// so callers test the result.
VowxCmpColorPatchesPane* VowxOptDeviceLinkObj::GetPatchGrid() const {
  return panel ? dynamic_cast<VowxCmpColorPatchesPane*>(panel->FindWindow(PatchGrid)) : nullptr;
}

void VowxOptDeviceLinkObj::InitPage(wxWindow* panelWindow, int pageNumber) {
  panel = panelWindow;
  page = pageNumber;
  if (!panel) return;
  // The layout creates the controls, so it has to run before anything below looks them up.
  VowxOptDL3DialogFunc(panel, true, true);
  VowxControlAccess(panel, PatchGrid).SetBackgroundColour(LookupColour("MainBackColor", "242 242 242"));
  // A context given before the page was built is the grid's too.
  if (VowxCmpColorPatchesPane* grid = GetPatchGrid(); grid && GetCommId()) grid->SetCommId(GetCommId());
  InstallDropTargets();
  for (const Caption& caption : kCaptions)
    VowxControlAccess(panel, caption.id).SetString(Translate(caption.key, caption.text));
  VowxPrefs prefs;
  for (const ViewCheck& check : kViewChecks) {
    VowxControlAccess box(panel, check.id);
    box.SetString(Translate(check.key, check.label));
    box.SetToolTip(Translate(check.tipKey, check.tip));
    // Without a stored preference both boxes start checked.
    box.SetBool(prefs.GetBool(check.preference, true));
    // Writes the preference back as well.
    ApplyViewCheck(check.id);
  }
}

// A drop target is given the comm id of the moment it is installed, hence the repeated call from
// SetContext when the id changes. The panel must not be null here; both callers see to that.
void VowxOptDeviceLinkObj::InstallDropTargets() {
  for (int id : {LoadButton, PatchGrid}) {
    if (wxWindow* area = panel->FindWindow(id)) InstallFileDropTarget(area, Msg::kMeasurementFile, GetCommId(), 0, 0);
  }
}

// May be called before the page exists: the id is then only stored, and InitPage passes it on.
void VowxOptDeviceLinkObj::SetContext(VoCommId handle) {
  SetCommId(handle);
  if (VowxCmpColorPatchesPane* grid = GetPatchGrid()) grid->SetCommId(handle);
  // Dropped files belong to this context, not to the ink saving that shares their id.
  if (panel) InstallDropTargets();
}

void VowxOptDeviceLinkObj::OnCommand(wxCommandEvent& event) {
  if (!ActNowOrWhenFree(panel, this, &VowxOptDeviceLinkObj::OnCommand, event)) return;
  switch (event.GetId()) {
  case LinkChoice:
    // Both file messages go out without a path, and the index of the chosen link follows them as
    // the last of the three.
    SendToApp(VoCommMessage(Msg::kFileA, GetCommId()));
    SendToApp(VoCommMessage(Msg::kFileB, GetCommId()));
    SendToApp(VoCommMessage(Msg::kChoice, GetCommId(), VowxControlAccess(panel, LinkChoice).GetInt()));
    return;
  case LoadButton: LoadDataFile(); return;
  case MeasureButton: SendToApp(VoCommMessage(Msg::kMeasure, GetCommId())); return;
  case ClearButton:
    // The same two messages as in LoadDataFile, but without a path.
    SendToApp(VoCommMessage(Msg::kDataFile, GetCommId()));
    SendToApp(VoCommMessage(Msg::kMeasurementFile, GetCommId()));
    return;
  case FitWidth:
  case ShowReference: ApplyViewCheck(event.GetId()); return;
  case SaveButton: Save(); return;
  default: return;
  }
}

// Takes the state from the box itself, so it serves both a click and the setup in InitPage.
// Without a grid it returns early and the preference is not written either.
void VowxOptDeviceLinkObj::ApplyViewCheck(int id) {
  VowxCmpColorPatchesPane* grid = GetPatchGrid();
  if (!grid) return;
  const bool on = VowxControlAccess(panel, id).GetBool();
  if (id == FitWidth) grid->SetDisplayMode(on ? 1 : 0);
  if (id == ShowReference) grid->SetCmpFlag(on);
  // Every id but FitWidth falls to the second preference, so only the two view boxes may be passed
  // in.
  VowxPrefs().SetBool(id == FitWidth ? kViewChecks[0].preference : kViewChecks[1].preference, on);
  grid->Refresh(true);
}

void VowxOptDeviceLinkObj::LoadDataFile() {
  wxFileDialog dialog(panel, ToWxString(Translate("Select a file", "Select a file")), wxEmptyString, wxEmptyString,
                      ToWxString(Translate("*.*", "*.*")), wxFD_OPEN, wxDefaultPosition, wxDefaultSize, "filedlg");
  wxArrayString paths;
  // A cancelled dialog leaves the current data file as it is, because nothing has been sent yet.
  if (RunFileDialog(dialog, paths) != wxID_OK || paths.empty()) return;
  const VoString path = ToVoPath(paths[0]);
  if (path.IsEmpty()) return;
  // One path goes out under both ids, the data file first; drop targets are installed with the
  // second id only.
  SendToApp(VoCommMessage(Msg::kDataFile, GetCommId(), 0, path, 0));
  SendToApp(VoCommMessage(Msg::kMeasurementFile, GetCommId(), 0, path, 0));
}

void VowxOptDeviceLinkObj::Save() {
  // A path in the field is used as it stands; the dialog opens only when the field is empty.
  VoString destination = VowxControlAccess(panel, Destination).GetString();
  if (destination.IsEmpty()) {
    wxFileDialog dialog(panel, "Select a destination file", wxEmptyString, "Untitled.icc", "*.icc",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
    wxArrayString paths;
    if (RunFileDialog(dialog, paths) == wxID_OK && !paths.empty()) destination = ToVoPath(paths[0]);
  }
  // Still empty means that the dialog was cancelled or gave no path, so nothing is saved.
  if (destination.IsEmpty()) return;
  SendToApp(VoCommMessage(Msg::kSave, GetCommId(), 0, destination, 0));
}

void VowxOptDeviceLinkObj::HandleMessage(const VoCommMessage& message) {
  TraceTaskMessage(*this, message);
  const int32_t param = message.GetParam();
  const VoString text = message.GetText();
  switch (message.GetId()) {
  case Msg::kElementState:
    // The state comes as a number in the text, not in the message's value: "1" enables the button
    // and "0" disables it.
    if (param == Msg::kSave) VowxControlAccess(panel, SaveButton).Enable(text.ToInt() >= 1);
    return;
  case Msg::kInfo:
    // Only info texts addressed to this object's own context are shown.
    if (message.GetTarget() != GetCommId()) return;
    VowxControlAccess(panel, InfoText).SetString(text);
    // The new text may need a different amount of room, so the sizer places its items again.
    if (OptDLInfoTextSizer) OptDLInfoTextSizer->Layout();
    return;
  case Msg::kTaskInfoText:
    SetInfoField(param, text);
    if (!text.IsEmpty() && OptDLInfoGridSizer) OptDLInfoGridSizer->Layout();
    return;
  case Msg::kTaskFilePath:
    VowxControlAccess(panel, FilePath).SetStringFit(text, 2);
    // There is something to clear only while a path is shown.
    VowxControlAccess(panel, ClearButton).Enable(!text.IsEmpty());
    return;
  case Msg::kChoice: {
    VowxControlAccess links(panel, LinkChoice);
    // Has to be worked out before SetItemString, which fills the list and so ends the state being
    // tested.
    const bool first = param >= 0 && !text.IsEmpty() && links.GetCount() == 0;
    links.SetItemString(param, text);
    // The first entry of a filled list is not the library's link: until the library selects
    // the one it holds, or the user chooses, the page shows none, and Save corrects what it shows.
    if (first) links.SetInt(-1);
    return;
  }
  case Msg::kState:
    // Only parameter 1 carries a proposed destination; Save later reads it from this field.
    if (param == 1) VowxControlAccess(panel, Destination).ChangeString(FitProposedPath(text));
    return;
  case Msg::kReference:
  case Msg::kPatchData: SetPatches(message); return;
  default: VoCommObject::HandleMessage(message); return;
  }
}

// Fields 0 and 1 share the counter, so their order matters: "12" and then "48" give "12 / 48".
// Each total needs a fresh field 0 before it, because the total is appended to whatever the
// counter shows.
void VowxOptDeviceLinkObj::SetInfoField(int field, const VoString& text) {
  switch (field) {
  case 0: VowxControlAccess(panel, PatchCounter).SetString(text); return;
  case 1: {
    // The total follows the current patch; without one the counter stays empty.
    VowxControlAccess counter(panel, PatchCounter);
    if (!counter.GetString().IsEmpty()) counter.SetString(counter.GetString() + " / " + text);
    return;
  }
  case 2:
  // These two get a colon, so "Lab" becomes "Lab:", while fields 4 and 5 go unchanged into the
  // controls with the next higher ids.
  case 3: VowxControlAccess(panel, field == 2 ? 10069 : 10071).SetString(text + ":"); return;
  case 4:
  case 5: VowxControlAccess(panel, field == 4 ? 10070 : 10072).SetString(text); return;
  default: return;
  }
}

void VowxOptDeviceLinkObj::SetPatches(const VoCommMessage& message) {
  VowxCmpColorPatchesPane* grid = GetPatchGrid();
  if (!grid) return;
  // Mode, flag and data change in one repaint; an error of the grid leaves it thawed.
  VowxFreezeHelper freeze(panel, PatchGrid, true);
  grid->SetDisplayMode(VowxControlAccess(panel, FitWidth).GetBool() ? 1 : 0);
  if (message.GetId() == Msg::kReference) {
    // The reference shows only if the message asks for it and the box is checked; a parameter of 0
    // hides it even with the box checked.
    grid->SetCmpFlag(message.GetParam() != 0 && VowxControlAccess(panel, ShowReference).GetBool());
    // The data is handed over even when hidden, since checking the box later only switches the
    // flag and requests nothing from the library.
    grid->SetCmpData(message.GetText());
  } else {
    grid->SetPatchData(message.GetText(), message.GetParam());
  }
}
