/*
 * Builds the window entirely in its constructor: an animation and a caption in one row, with the
 * frame sized around them.
 */
#include "VowxSearchProgressDialog.h"

#include <wx/filename.h>
#include <wx/imaggif.h>

#include "VowxUIHelpers.h"

VowxSearchProgressDialog::VowxSearchProgressDialog(const VoString& text)
    : wxDialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxSTAY_ON_TOP, "dialog") {
  SetBackgroundColour(*wxWHITE);
  // The handler list is program-wide and owns what it is given, so a second dialog adds no
  // duplicate.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxImage::AddHandler(new wxGIFHandler);

  wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
  animation = new wxAnimationCtrl(this, IdAnimation, wxNullAnimation, wxDefaultPosition,
                                  wxDefaultSize, wxAC_DEFAULT_STYLE | wxBORDER_NONE, "animationctrl");
  sizer->Add(animation, 0, wxALIGN_CENTER_VERTICAL | wxALL, 10);
  wxStaticText* label = new wxStaticText(this, IdText, ToWxLabel(text));
  sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 10);
  // A missing or unreadable file leaves the caption without a moving picture.
  if (wxFileName::FileExists("throbber.gif") && animation->LoadFile("throbber.gif"))
    animation->Play();
  // Fitting comes after loading, so the picture's size counts.
  SetSizerAndFit(sizer);
  Layout();
}
