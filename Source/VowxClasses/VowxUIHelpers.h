// Free helpers every window of the program uses: fonts, geometry on a visible display, the F1
// accelerator, double buffering and a yield that never nests.
#pragma once

#include <wx/wx.h>

// Font derived from base: a point size above 0 becomes (percent * size + 50) / 100, size 0
// scales the base size by percent (0 counts as 100); family, style and weight apply when not 0,
// the face when not empty; underline always applies. An invalid base starts from 10 points.
wxFont DeriveFont(const wxFont& base, int percent, int pointSize, int family, int style,
                  int weight, bool underline, const wxString& face);
// The name later pieces use for the same derivation.
inline wxFont MakeFont(const wxFont& base, int percent, int pointSize, int family, int style,
                       int weight, bool underline, const wxString& face) {
  return DeriveFont(base, percent, pointSize, family, style, weight, underline, face);
}
void SetWindowFont(wxWindow* window, int percent, int pointSize, int family, int style,
                   int weight, bool underline, const wxString& face);
// A fixed-pitch face; point size 0 keeps the window's size.
void SetMonospaceFont(wxWindow* window, int pointSize);

// Moves and sizes the window only when the size is positive and (x, y) lies in the work area of
// the display that contains it (the first display when none does).
void SetGeometryIfOnDisplay(wxWindow* window, int x, int y, int width, int height);

// F1 raises the help command (wxID_HELP) in the window.
void SetHelpAccelerator(wxTopLevelWindow* window);

void SetWindowDoubleBuffered(wxWindow* window, bool on);

// Lets pending events run unless a guarded yield already runs; the application tick reads
// IsGuardedYieldRunning so that it never calls the library from inside a yield.
void GuardedYield();
bool IsGuardedYieldRunning();
