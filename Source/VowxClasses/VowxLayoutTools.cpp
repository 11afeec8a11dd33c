#include "VowxLayoutTools.h"

#include <dlfcn.h>

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

namespace {

// Adding a page to a book is no reason to move the keyboard. GTK's notebook focuses the first page
// it is given: that takes the keyboard from the control the user works in and brings a window
// that does not have it to the front (pages are built while the program idles, as the task slider
// holds the keyboard).
template <class Base>
class LayoutPage : public Base {
public:
  using Base::Base;

  void SetFocus() override {
    if (!adding) Base::SetFocus();
  }

  void AddTo(wxBookCtrlBase* book, const wxString& caption) {
    book->AddPage(this, caption, false);
    adding = false;
  }

private:
  bool adding = true;
};

// The toolkit scrolls a window by giving each of its child widgets a new place at once, which GTK
// rejects with a critical message for every hidden one (a spin that a choice opens): the page
// moves its children itself.
class ScrolledLayoutPage : public LayoutPage<wxScrolledWindow> {
public:
  using LayoutPage<wxScrolledWindow>::LayoutPage;

  void ScrollWindow(int dx, int dy, const wxRect*) override {
    for (wxWindow* child : GetChildren()) child->Move(child->GetPosition() + wxPoint(dx, dy));
    Refresh();
  }
};

}  // namespace

wxWindow* VoAddLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                          wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new LayoutPage<wxPanel>(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
  builder(page, false, true);
  page->AddTo(book, caption);
  return page;
}

wxWindow* VoAddScrolledLayoutPage(wxBookCtrlBase* book, const wxString& caption,
                                  wxSizer* (*builder)(wxWindow*, bool, bool)) {
  auto* page = new ScrolledLayoutPage(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL | wxBORDER_NONE | wxVSCROLL | wxHSCROLL, "panel");
  KeepScrollbarsShown(page);
  builder(page, false, true);
  page->SetScrollRate(10, 10);
  page->AddTo(book, caption);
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
