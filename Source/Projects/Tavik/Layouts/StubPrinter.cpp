// Placeholder builders until the pages of this group are laid out.
#include "VowxTavik_wdr.h"

// Wraps an empty vertical box and leaves fitting and attaching it to VoFinishLayout, which gets
// the caller's two flags unchanged. The parent receives no child windows from this call.
wxSizer* TavikICCDataDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCSettings2aDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCSettings2bDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// Follows the page builders' signature although it fills only a pane. The box is new on each call,
// so two parents never share one sizer.
wxSizer* TavikICCBlackGeneration2DGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCBlackGeneration3DGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCRGBSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikICCReprofilerDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// Returns VoFinishLayout's result directly, so the caller sees the same kind of result as from a
// filled page.
wxSizer* TavikICCSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
