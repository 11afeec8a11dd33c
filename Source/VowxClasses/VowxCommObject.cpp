/*
 * Remembers where a window was and puts it back there, with the place kept as text in the
 * preferences under the window's name. RestoreGeometry should run first: it settles the unique
 * name that SaveGeometry later uses as its key, and it raises the flag that tells that moves may
 * now be saved. A geometry can also arrive by message, in the same number format, and is then
 * applied without touching the preferences. The window itself comes from the derived class through
 * GetWindow.
 */
#include "VowxCommObject.h"

#include <wx/display.h>

#include <algorithm>
#include <cstdint>

#include "VoMonitorMgr.h"
#include "VowxControlAccess.h"
#include "VowxMessageIds.h"
#include "VowxPrefs.h"
#include "VowxUIHelpers.h"

namespace {

// x, y, width and height and the maximised flag; blanks, TABs, CR and LF separate them and a
// missing one reads 0.
void ReadGeometry(const VoString& text, int values[5]) {
  // "10 20 800 600" gives 10, 20, 800, 600 and 0, so a text without the fifth number reads as not
  // maximised.
  int position = 0;
  for (int i = 0; i < 5; ++i) values[i] = text.GetNextToken(&position, false, VoString()).ToInt();
}

bool IsMaximised(wxWindow* window) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(window);
  return top && top->IsMaximized();
}

}  // namespace

VowxCommObject::VowxCommObject(VoCommId commId) : VoCommObject(commId, true) {}

VowxCommObject::~VowxCommObject() { Unregister(this); }

void VowxCommObject::SaveGeometry() {
  wxWindow* window = GetWindow();
  if (!window) return;
  const bool maximised = IsMaximised(window);
  // While the window is maximised the last normal place is kept, so 800 by 600 at 10, 20 is stored
  // as " 10 20 800 600 1". Only when no normal place is known yet is the maximised one taken.
  if (!maximised || normalGeometry.IsEmpty()) normalGeometry = wxRect(window->GetPosition(), window->GetSize());
  VoString value;
  value.Format(" %d %d %d %d%s", normalGeometry.x, normalGeometry.y, normalGeometry.width, normalGeometry.height,
               maximised ? " 1" : "");
  VowxPrefs prefs;
  prefs.SetString(VoString("GUI/") + FromWxString(window->GetName()), value);
}

void VowxCommObject::RestoreGeometry(const VoString& requested) {
  // Saving starts only after the restore, so its own moves are not written back.
  struct RememberAfterwards {
    bool& flag;
    ~RememberAfterwards() { flag = true; }
  } remember{rememberGeometry};
  // Each return from here on, the early ones included, sets the flag through the destructor of
  // remember.
  wxWindow* window = GetWindow();
  if (!window) return;

  VoString name = requested.IsEmpty() ? FromWxString(window->GetName()) : requested;
  if (!name.IsEmpty()) {
    // Cleared first, so the window does not collide with its own name.
    window->SetName(wxEmptyString);
    MakeUniqueName(name);
    // Read back because the name may have gained a number: a second "Main" becomes "Main-2" and
    // has its own stored place.
    name = FromWxString(window->GetName());
  }

  VowxPrefs prefs;
  const VoString stored = prefs.GetString(VoString("GUI/") + name, VoString());
  if (stored.IsEmpty()) {
    window->Centre(wxBOTH);
    return;
  }
  int g[5];
  ReadGeometry(stored, g);
  int x = g[0], y = g[1], width = g[2], height = g[3];

  VoMonitorMgr* monitors = VoMonitorMgr::Instance();
  if (monitors && monitors->GetMonitorCount() == 1) {
    // A window that lies on no display at the moment is clamped to the first monitor.
    int index = wxDisplay::GetFromWindow(window);
    if (index < 0 || index >= monitors->GetMonitorCount()) index = 0;
    const VoRect rect = monitors->GetMonitorRect(index);
    const int monitorWidth = rect.GetWidth();
    const int monitorHeight = rect.GetHeight();
    // The size is cut before the position is shifted. On a monitor 1920 wide, x 300 and width 2500
    // give width 1920, an overshoot of 300 and x 0; with the uncut width x would end at -580.
    width = std::min(width, monitorWidth);
    height = std::min(height, monitorHeight);
    // In 64 bits: a stored number near the limits must not wrap.
    x = static_cast<int>(x - std::max<int64_t>(0, int64_t{x} + width - monitorWidth));
    y = static_cast<int>(y - std::max<int64_t>(0, int64_t{y} + height - monitorHeight));
  }
  SetGeometryIfOnDisplay(window, x, y, width, height);
  // Taken before maximising, since afterwards the window reports only its maximised place.
  normalGeometry = wxRect(window->GetPosition(), window->GetSize());
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top && g[4] == 1) top->Maximize();
}

void VowxCommObject::ApplyGeometry(const VoString& name, const VoString& geometry) {
  wxWindow* window = GetWindow();
  if (!window || FromWxString(window->GetName()) != name) return;
  int g[5];
  ReadGeometry(geometry, g);
  SetGeometryIfOnDisplay(window, g[0], g[1], g[2], g[3]);
}

// Each candidate is tested before the next is formed: if "Main-View" exists, "Main View" becomes
// "Main-View-2".
void VowxCommObject::MakeUniqueName(const VoString& name) {
  const wxString base = ToWxString(name.Replace(" ", "-", false));
  wxString candidate = base;
  for (int n = 2; n <= 999; ++n) {
    if (!wxWindow::FindWindowByName(candidate)) break;
    candidate = wxString::Format("%s-%d", base, n);
  }
  if (wxWindow* window = GetWindow()) window->SetName(candidate);
}

void VowxCommObject::TranslateControl(int id) {
  VowxControlAccess control(GetWindow(), id);
  const VoString shown = control.GetString();
  if (!shown.IsEmpty()) control.SetString(shown, shown);
}

void VowxCommObject::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != MsgApplyGeometry) return;
  const VoString text = message.GetText();
  int position = 0;
  // The text is a name followed by the numbers. The name must be a single word, which holds for
  // names from MakeUniqueName because it turns blanks into "-".
  const VoString name = text.GetNextToken(&position, false, VoString(" \t"));
  ApplyGeometry(name, text.Mid(position, -1));
}
