/*
 * Shows ICC profiles in viewers, each driven purely by messages: opening a file loads it, gives it
 * a handle and sends the title, choice items, tag rows, header and status. Handle finds a viewer
 * by its target handle and turns tag selections, choice changes and panel commands into calls that
 * fill one of four panels. Panels are added when first needed and reselected afterwards, and the
 * viewer remembers the tag and panel shown so that later messages act on them.
 */
#include "VoStandInProfiles.h"

#include <string>
#include <utility>

namespace {

enum : int32_t {
  kMsgOpenFile = 6,
  kMsgMessageOfKind = 1017,
  // Travels as the parameter of kMsgMessageOfKind; it is not a message id itself.
  kKindError = 1002,
  kMsgCloseRequest = 1101,
  kMsgSetTitle = 1103,
  kMsgGraphScript = 4331,
  kMsgOpenViewer = 4985,
  kMsgTagList = 4986,
  kMsgTagSelected = 4987,
  kMsgAddTextPanel = 4988,
  kMsgHexDump = 4989,
  kMsgAddHexPanel = 4990,
  kMsgTextDump = 4991,
  kMsgSelectPanel = 4992,
  kMsgChoiceItems = 4993,
  kMsgChoice = 4994,
  kMsgAddGraphPanel = 4998,
  kMsgCurve = 4999,
  kMsgCurveColour = 5000,
  kMsgGraphReset = 5002,
  kMsgHeaderPanel = 5003,
  kMsgHeaderText = 5004,
  kMsgPanelCommand = 5005,
  kMsgStatusText = 5007,
};

// Per panel kind: the message that adds it.
constexpr int32_t kAddPanel[] = {kMsgHeaderPanel, kMsgAddTextPanel, kMsgAddGraphPanel,
                                 kMsgAddHexPanel};

// The choice's items, by index.
const char* const kChoiceItems[] = {"Tag contents", "Hex dump"};

// Red, green and blue curves in their colours, any other in black.
const char* CurveColour(uint32_t signature) {
  // The top byte is the signature's first character: 'rTRC' is 0x72545243, which gives 0x72, 'r'.
  switch (signature >> 24) {
    case 'r': return "220 0 0";
    case 'g': return "0 150 0";
    case 'b': return "0 0 220";
    default: return "0 0 0";
  }
}

VoString FileName(const VoString& path) {
  const int slash = path.ReverseFindChar('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

}  // namespace

bool VoStandInProfiles::Handle(int32_t id, const VoString& text, int64_t param, VoCommId target) {
  // A file dropped on a viewer is meant as a profile, and so is a file without a target (the
  // command line): it is shown when its contents are a profile, whatever its name, and answered
  // with the reason otherwise. Targets of tasks are the tasks' business.
  if (id == kMsgOpenFile && (IsViewer(target) || (!target && !text.IsEmpty()))) {
    // Opens a further viewer; one the file was dropped on keeps its profile. The message counts as
    // handled even if loading fails.
    Open(text);
    return true;
  }
  auto found = viewers.find(target);
  if (found == viewers.end()) return false;
  Viewer& viewer = found->second;
  switch (id) {
    case kMsgTagSelected:
      ShowTag(target, viewer, param);
      return true;
    // The same id arrives here as a request to show the header and goes out from ShowPanel to add
    // its panel.
    case kMsgHeaderPanel:
      ShowHeader(target, viewer);
      return true;
    case kMsgChoice:
      // 1 is the index of "Hex dump" in kChoiceItems. While the header is shown, shownTag is -1
      // and the choice only takes effect at the next tag.
      viewer.hexDumps = param == 1;
      if (viewer.shownTag >= 0) ShowTag(target, viewer, viewer.shownTag);
      return true;
    case kMsgPanelCommand:
      send(kMsgPanelCommand, target + 1 + viewer.shownPanel, 0, VoString());
      return true;
    case kMsgCloseRequest:
      // The scenario answers the request; the viewer is gone after it.
      viewers.erase(found);
      return false;
    default:
      return false;
  }
}

void VoStandInProfiles::Open(const VoString& path) {
  // Loaded into a local first, so a failed file uses up no handle and leaves no entry in viewers.
  VoStandInIccProfile profile;
  VoString error;
  if (!profile.Load(path.GetCString(), &error)) {
    send(kMsgMessageOfKind, 0, kKindError,
         "The ICC profile \"" + FileName(path) + "\" cannot be shown: " + error + ".");
    return;
  }
  const VoCommId handle = nextViewer;
  // The step must leave room for the panel handles, which follow directly after the viewer's own.
  nextViewer += kViewerStep;
  Viewer& viewer = viewers[handle];
  viewer.profile = std::move(profile);

  send(kMsgOpenViewer, 0, handle, VoString());
  send(kMsgSetTitle, handle, 0, FileName(path));
  send(kMsgChoiceItems, handle, 0, VoString());
  for (const char* item : kChoiceItems) send(kMsgChoiceItems, handle, 0, item);
  send(kMsgChoice, handle, 0, VoString());
  send(kMsgTagList, handle, 0, VoString());
  const int tags = static_cast<int>(viewer.profile.GetTags().size());
  // Rows go out in tag order because a selected row comes back as an index into GetTags().
  for (int i = 0; i < tags; ++i) send(kMsgTagList, handle, 0, viewer.profile.GetTagRow(i));
  ShowHeader(handle, viewer);
  VoString status;
  status.Format("%s: ICC %s, %u bytes, %d tags", path.GetCString(),
                viewer.profile.GetVersion().GetCString(), viewer.profile.GetSize(), tags);
  send(kMsgStatusText, handle, 0, status);
}

// Brings a panel to the front, adding it on first use, and returns its handle: viewer 100 with
// panel value 2 gives 103.
VoCommId VoStandInProfiles::ShowPanel(VoCommId handle, Viewer& viewer, Panel panel) {
  const VoCommId panelHandle = handle + 1 + panel;
  viewer.shownPanel = panel;
  if (viewer.panels[panel]) {
    send(kMsgSelectPanel, handle, panelHandle, VoString());
  } else {
    viewer.panels[panel] = true;
    send(kAddPanel[panel], handle, panelHandle, VoString());
  }
  return panelHandle;
}

void VoStandInProfiles::ShowHeader(VoCommId handle, Viewer& viewer) {
  // Keeps a later choice change from replacing the header with the last tag.
  viewer.shownTag = -1;
  // Must be read before ShowPanel, which sets the flag; the header text is sent only once per
  // viewer.
  const bool added = viewer.panels[PanelHeader];
  const VoCommId panel = ShowPanel(handle, viewer, PanelHeader);
  if (!added) send(kMsgHeaderText, panel, 0, viewer.profile.GetHeaderText());
}

void VoStandInProfiles::ShowTag(VoCommId handle, Viewer& viewer, int64_t tag) {
  // Checked in 64 bits before narrowing; an index out of range leaves the current display alone.
  if (tag < 0 || tag >= static_cast<int64_t>(viewer.profile.GetTags().size())) return;
  const int index = static_cast<int>(tag);
  viewer.shownTag = index;
  const VoStandInIccProfile::Kind kind =
      viewer.hexDumps ? VoStandInIccProfile::Kind::Data : viewer.profile.GetKind(index);
  switch (kind) {
    case VoStandInIccProfile::Kind::Text:
      // ShowPanel runs while the arguments are evaluated, so the panel is added or selected before
      // its text is sent.
      send(kMsgTextDump, ShowPanel(handle, viewer, PanelText), 0, viewer.profile.GetShownText(index));
      break;
    case VoStandInIccProfile::Kind::Curve: {
      const VoCommId panel = ShowPanel(handle, viewer, PanelGraph);
      // All curves of a viewer share one graph panel, so each drawing starts with a reset.
      send(kMsgGraphReset, panel, 0, VoString());
      // A frame and the diagonal first, so that the curve's shape can be judged.
      send(kMsgGraphScript, panel, 0, "c 200 200 200 m 0 0 l 1 0 l 1 1 l 0 1 l 0 0 l 1 1");
      send(kMsgCurveColour, panel, 0, CurveColour(viewer.profile.GetTags()[index].signature));
      send(kMsgCurve, panel, 0, viewer.profile.GetCurve(index));
      send(kMsgGraphScript, panel, 0, "show");
      break;
    }
    case VoStandInIccProfile::Kind::Data:
      send(kMsgHexDump, ShowPanel(handle, viewer, PanelHex), 0, viewer.profile.GetHexDump(index));
      break;
  }
}
