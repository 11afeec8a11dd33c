// Placeholder builders until the pages of this group are laid out.
#include "VowxTavik_wdr.h"

// An empty vertical box is all the content: fit and setSizer pass unchanged to VoFinishLayout, and
// whatever that returns is the result. Code that looks for the page's controls by id finds none
// created here.
wxSizer* TavikHomeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikELSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikELSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikColorMatchDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikLINSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikLINSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
// A graph pane has the same signature as a whole page and is built in the same way, so a caller
// can pass either one as a layout builder. Nothing is drawn and no graph window is created here.
wxSizer* TavikLINSettingsCalcGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikLINSettingsDataGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikLINSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
wxSizer* TavikCEDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}
