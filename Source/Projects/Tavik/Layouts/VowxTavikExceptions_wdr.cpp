#include "VowxTavik_wdr.h"

#include <wx/listctrl.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include "VowxBitmapButton.h"

// The dialog creates its banner 10617 before calling this, so the layout only places it.
wxSizer* TavikCEDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  wxWindow* banner = parent->FindWindow(10617);
  wxASSERT_MSG(banner, "TavikCEDialogFunc: the dialog's banner 10617 is missing");
  // A sizer item without a window would crash the first layout: leave the banner's place empty.
  if (banner) {
    top->Add(banner, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  }
  top->Add(new wxListCtrl(parent, 10618, wxDefaultPosition, wxSize(500, 120),
                          wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
           1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* rowButtons = new wxBoxSizer(wxHORIZONTAL);
  rowButtons->Add(new wxButton(parent, 10619, "New"), 0, wxALIGN_CENTER | wxALL, 5);
  rowButtons->Add(new wxButton(parent, 10620, "Delete"), 0, wxALIGN_CENTER | wxALL, 5);
  top->Add(rowButtons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* fields = new wxFlexGridSizer(2, 0, 0);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(parent, 10621, "Name:"), 0, wxALIGN_CENTER | wxALL, 5);
  fields->Add(new wxTextCtrl(parent, 10622, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0), 0,
              wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  fields->Add(new wxStaticText(parent, 10623, "Value:"), 0, wxALIGN_CENTER | wxALL, 5);
  fields->Add(new wxTextCtrl(parent, 10624, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0), 0,
              wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  fields->Add(20, 20, 0, wxALIGN_CENTER | wxALL, 5);
  fields->Add(new wxCheckBox(parent, 10625, "Enabled"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(fields, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Why a typed value was not taken, under the fields it was typed into; hidden until then, so
  // that it adds nothing to the dialog's least size.
  auto* reason = new wxStaticText(parent, 10644, wxEmptyString);
  reason->Hide();
  top->Add(reason, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 10);

  top->Add(new wxStaticLine(parent, 10626, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* closeRow = new wxBoxSizer(wxHORIZONTAL);
  auto* standard = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(parent, wxID_OK, wxEmptyString);
  ok->SetDefault();
  standard->AddButton(ok);
  standard->AddButton(new wxButton(parent, wxID_CANCEL, wxEmptyString));
  standard->Realize();
  closeRow->Add(standard, 0, wxGROW, 5);
  closeRow->Add(new VowxBitmapButton(parent, wxID_HELP, wxSize(24, 24), VoSkinBitmap("HelpBtn.png"), wxNullBitmap,
                                     wxNullBitmap, wxNullBitmap),
                0, wxALIGN_CENTER | wxALL, 5);
  top->Add(closeRow, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}
