// VoStandInProfiles: the stand-in library's side of the ICC profile viewer. A profile the
// program hands over (6, its path as text: the file on the command line, or any file dropped on
// a viewer) is read; a readable one opens a viewer (4985 with the viewer's handle), which is then filled with
// the profile's tag rows, its header panel and a status line. Choosing a tag shows it on a panel
// of its kind: texts as text, curves charted, anything else as a hex dump; the viewer's choice
// switches between the tags' contents and their hex dumps. The viewer's Commit (5005) asks the
// panel shown for its text back (5005 to the panel); the stand-in keeps the profile as it is. A
// file that is no profile, or a damaged one, gets an error message (1017, kind 1002) and no
// viewer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "VoAppLibrary.h"
#include "VoStandInIccProfile.h"
#include "VoString.h"

class VoStandInProfiles {
public:
  using Sender = std::function<void(int32_t id, VoCommId target, int64_t param, const VoString& text)>;

  // Viewer handles: positive 32-bit numbers above the task handles, eight apart (the viewer's
  // panels take the numbers after it).
  static constexpr VoCommId kFirstViewer = 0x02000000;
  static constexpr VoCommId kViewerStep = 8;

  explicit VoStandInProfiles(Sender send) : send(std::move(send)) {}

  // True when the message was one of the viewer's (the caller still plays its scenario).
  bool Handle(int32_t id, const VoString& text, int64_t param, VoCommId target);
  // Forgets every viewer.
  void Clear() { viewers.clear(); }
  bool IsViewer(VoCommId handle) const { return viewers.count(handle) != 0; }

private:
  enum Panel { PanelHeader, PanelText, PanelGraph, PanelHex, PanelCount };
  struct Viewer {
    VoStandInIccProfile profile;
    bool panels[PanelCount] = {};
    bool hexDumps = false;
    int shownTag = -1;  // -1: the header
    Panel shownPanel = PanelHeader;
  };

  void Open(const VoString& path);
  void ShowHeader(VoCommId handle, Viewer& viewer);
  void ShowTag(VoCommId handle, Viewer& viewer, int64_t tag);
  // The panel's handle, after adding or selecting it.
  VoCommId ShowPanel(VoCommId handle, Viewer& viewer, Panel panel);

  Sender send;
  std::map<VoCommId, Viewer> viewers;
  VoCommId nextViewer = kFirstViewer;
};
