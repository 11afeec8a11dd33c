#include "VowxLayoutTools.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

wxWindow* VoAddLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                          wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
  builder(page, false, true);
  book->AddPage(page, caption, false);
  return page;
}

namespace {

// The toolkit scrolls a window by giving each of its child widgets a new place at once, which GTK
// rejects with a critical message for every hidden one (a spin that a choice opens): the page
// moves its children itself.
class ScrolledLayoutPage : public wxScrolledWindow {
public:
  using wxScrolledWindow::wxScrolledWindow;

  void ScrollWindow(int dx, int dy, const wxRect*) override {
    for (wxWindow* child : GetChildren()) child->Move(child->GetPosition() + wxPoint(dx, dy));
    Refresh();
  }
};

}  // namespace

wxWindow* VoAddScrolledLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                                  wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new ScrolledLayoutPage(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL | wxBORDER_NONE | wxVSCROLL | wxHSCROLL, "panel");
  KeepScrollbarsShown(page);
  builder(page, false, true);
  page->SetScrollRate(10, 10);
  book->AddPage(page, caption, false);
  return page;
}

void VoLayoutSizer(wxSizer* sizer) {
  if (!sizer) return;
  // The positions a scrolled page's sizers hold carry the scroll offset of the page's last layout:
  // a group laid out alone after the user scrolled would land that much off, and a row that grew
  // would lie beyond what the page scrolls to.
  if (auto* page = dynamic_cast<wxScrolledWindow*>(sizer->GetContainingWindow())) {
    page->FitInside();
    page->Layout();
    return;
  }
  sizer->Layout();
}

wxWindow* VoAddPreparedWindow(wxSizer* sizer, wxWindow* parent, int id, const char* builder,
                              int proportion, int flags, int border) {
  wxWindow* window = parent->FindWindow(id);
  wxASSERT_MSG(window != nullptr, wxString::Format("%s: window %d must exist before the build", builder, id));
  if (window != nullptr) {
    sizer->Add(window, proportion, flags, border);
  }
  return window;
}

void VoPublishSizer(wxSizer*& slot, wxSizer* sizer, wxWindow* page) {
  slot = sizer;
  // Forget the sizer with its page, unless a later build has published another one meanwhile.
  page->Bind(wxEVT_DESTROY, [&slot, sizer, page](wxWindowDestroyEvent& event) {
    if (event.GetEventObject() == page && slot == sizer) {
      slot = nullptr;
    }
    event.Skip();
  });
}
