// Placeholder builders until the pages of this group are laid out.
#include "VowxTavik_wdr.h"

// Hands VoFinishLayout an empty vertical box and returns its result, so the parent gains no child
// windows from this builder.
wxSizer* TavikMainDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* ForvaMainDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikSIProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikSIModeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikSISaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikPrefsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikSliderDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// The splash dialog's constructor calls this with both flags true, after creating its picture
// pane. Nothing is added to the box here, so the pane gets no place in it from this builder.
wxSizer* TavikSplashDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// Returns the null bitmap whatever the index, and IsOk on it is false.
wxBitmap TavikBitmapsFunc(int) { return wxNullBitmap; }
