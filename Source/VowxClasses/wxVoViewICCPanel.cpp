/*
 * Turns the library's request for content into the page's virtual Commit().
 */
#include "wxVoViewICCPanel.h"

wxIMPLEMENT_CLASS(wxVoViewICCPanel, wxPanel);

wxVoViewICCPanel::wxVoViewICCPanel(wxWindow* book, VoCommId handle)
    : wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
              "panel"),
      VoCommObject(handle, true) {}

wxVoViewICCPanel::~wxVoViewICCPanel() { Unregister(this); }

// Overrides must pass on ids they don't handle, or 5005 never reaches Commit().
void wxVoViewICCPanel::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == kMsgCommit) Commit();
}
