/*
 * Lays out the colour matching page as three framed groups from top to bottom: choosing the image,
 * choosing the profiles, and saving with progress. The sizer of each group is also handed to
 * VoPublishSizer with a global of its own. Controls are created with fixed ids and starting
 * labels, and no events are bound here. VoFinishLayout receives the complete page at the end.
 */
#include "VowxTavik_wdr.h"

#include <wx/wx.h>

#include "VowxFilteredComboBox.h"

// Only the image group grows in height, and inside it only the preview, so a taller page gives
// the preview more room.
wxSizer* TavikColorMatchDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* image = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Choose image"), wxVERTICAL);
  VoPublishSizer(gColorMatchImageBoxSizer, image, parent);
  image->Add(new wxStaticText(parent, 10627, "-"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* load = new wxBoxSizer(wxHORIZONTAL);
  load->Add(new wxButton(parent, 10628, "Load"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // wxST_NO_AUTORESIZE stops the text from resizing itself when its label changes; the factor 1
  // gives it the rest of the row beside the button.
  load->Add(new wxStaticText(parent, 10629, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 1,
            wxALIGN_CENTER_VERTICAL | wxALL, 5);
  image->Add(load, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  auto* preview = new wxBoxSizer(wxVERTICAL);
  // There is no picture yet, so the size is given explicitly. wxSHAPED keeps its 1:1 ratio as the
  // space grows, and the 5 has no effect because no border side is named.
  preview->Add(new wxStaticBitmap(parent, 10630, wxNullBitmap, wxDefaultPosition, wxSize(256, 256), 0), 1,
               wxSHAPED | wxALIGN_CENTER, 5);
  auto* embedded = new wxBoxSizer(wxHORIZONTAL);
  embedded->Add(new wxStaticText(parent, 10631, "Embedded profile:"), 0, wxALIGN_CENTER | wxALL, 5);
  embedded->Add(new wxStaticText(parent, 10632, "-", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 1,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);
  preview->Add(embedded, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  image->Add(preview, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(image, 1, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);

  auto* profile = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Choose profile"), wxVERTICAL);
  VoPublishSizer(gColorMatchProfileBoxSizer, profile, parent);
  profile->Add(new wxStaticText(parent, 10633, "-"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Cells fill row by row, three to a row: caption, profile box and intent first, then caption,
  // profile box and check box. The order of the Add calls therefore decides the place of each
  // control.
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  // Only the profile boxes' column widens; their 100 pixels are the minimum.
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(parent, 10634, "Profile 1:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new VowxFilteredComboBox(parent, 10635, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 0, nullptr,
                                     wxCB_DROPDOWN),
            1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The order sets the selection index, from Perceptual at 0 to Absolute at 3, so reordering the
  // entries changes what a stored or compared index means.
  const wxString intents[] = {"Perceptual", "Colorimetric", "Saturation", "Absolute"};
  grid->Add(new wxChoice(parent, 10636, wxDefaultPosition, wxSize(240, -1), WXSIZEOF(intents), intents, 0), 0,
            wxALIGN_CENTER | wxALL, 5);
  grid->Add(new wxStaticText(parent, 10637, "Profile 2:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new VowxFilteredComboBox(parent, 10638, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 0, nullptr,
                                     wxCB_DROPDOWN),
            1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxCheckBox(parent, 10639, "Embed target profile"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  profile->Add(grid, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(profile, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);

  auto* save = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Save image"), wxVERTICAL);
  VoPublishSizer(gColorMatchSaveBoxSizer, save, parent);
  save->Add(new wxStaticText(parent, 10640, "-"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The range of 1000 allows steps of a tenth of a percent: a value of 250 fills a quarter of the
  // bar.
  save->Add(new wxGauge(parent, 10641, 1000, wxDefaultPosition, wxSize(-1, 20), wxGA_HORIZONTAL), 0,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* status = new wxBoxSizer(wxHORIZONTAL);
  // The stretching text takes the row's spare width and so holds the Start button at the right
  // edge.
  status->Add(new wxStaticText(parent, 10642, wxEmptyString), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  status->Add(new wxButton(parent, 10643, "Start", wxDefaultPosition, wxSize(120, -1)), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  save->Add(status, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(save, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}
