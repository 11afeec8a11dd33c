#include "VowxLayoutTools.h"

#include <dlfcn.h>

#include <wx/notebook.h>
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

void VoLayOutNested(wxWindow* window) {
  if (!window) return;
  if (wxSizer* sizer = window->GetSizer()) {
    if (dynamic_cast<wxScrollHelperBase*>(window)) window->FitInside();
    const wxSize room = window->GetClientSize();
    if (room.x > 0 && room.y > 0) {
      window->Layout();
    } else {
      // A window not given a size yet (a tab never shown) gets it when it is first shown, but the
      // toolkit places its controls at their old sizes before the new layout: they get the least
      // they need meanwhile rather than none.
      sizer->SetDimension(wxPoint(0, 0), sizer->GetMinSize());
    }
  }
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) VoLayOutNested(child);
}

int VoNotebookTabsWidth(wxWindow* notebook) {
#ifdef __WXGTK__
  if (!dynamic_cast<wxNotebook*>(notebook) || !notebook->GetHandle()) return 0;
  // wx makes its notebooks' tabs scroll, and a scrolling notebook asks only for its widest tab;
  // without scrolling it asks for all of them.
  using SetScrollable = void (*)(void*, int);
  using PreferredWidth = void (*)(void*, int*, int*);
  static const auto setScrollable = reinterpret_cast<SetScrollable>(dlsym(RTLD_DEFAULT, "gtk_notebook_set_scrollable"));
  static const auto preferredWidth =
      reinterpret_cast<PreferredWidth>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
  if (!setScrollable || !preferredWidth) return 0;
  int minimum = 0, natural = 0;
  setScrollable(notebook->GetHandle(), 0);
  preferredWidth(notebook->GetHandle(), &minimum, &natural);
  setScrollable(notebook->GetHandle(), 1);
  return minimum;
#else
  (void)notebook;
  return 0;
#endif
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
