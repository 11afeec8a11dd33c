// Placeholder builders until the pages of this group are laid out.
#include "VowxTavik_wdr.h"

// No control is created here: an empty vertical box goes to VoFinishLayout with the caller's
// flags, and its result is returned. The caller gets a valid call but finds no control of this
// page by id.
wxSizer* TavikDLProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikDLCustomModeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikDLCustomMode2aDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikDLCustomMode2bDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// Shares its signature with the other builders, so it can stand wherever a builder's function
// pointer is expected.
wxSizer* TavikDLCustomMode2cDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikDLSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
