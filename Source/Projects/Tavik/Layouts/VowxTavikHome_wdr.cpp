#include "VowxTavik_wdr.h"

#include <wx/panel.h>

#include "VowxBook.h"

// The home page is a frame only: the main window sizes the spacer after the slide panel and puts
// the home panel into the book.
wxSizer* TavikHomeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* spacer = new wxPanel(parent, 10658, wxDefaultPosition, wxSize(200, -1), 0, "panel");
  row->Add(spacer, 0, wxALIGN_CENTER | wxALL, 5);
  auto* book = new VowxBook(parent, 10659, wxDefaultPosition, wxSize(200, 160), 0, wxEmptyString);
  row->Add(book, 1, wxGROW, 5);
  top->Add(row, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
