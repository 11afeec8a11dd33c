/*
 * Keeps a row of child pages of which the selected one is shown. The base class holds the windows
 * in m_pages, while pageTexts runs parallel to it and selection indexes both, so inserting and
 * removing must adjust all three together. SetSelection asks handlers and can be vetoed, unless
 * page events are off; ChangeSelection switches silently. Both return the previous index.
 */
#include "VowxBook.h"

wxIMPLEMENT_DYNAMIC_CLASS(VowxBook, wxBookCtrlBase);

wxBEGIN_EVENT_TABLE(VowxBook, wxBookCtrlBase)
  EVT_SIZE(VowxBook::OnSize)
wxEND_EVENT_TABLE()

VowxBook::VowxBook() { Init(); }

VowxBook::VowxBook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                   long style, const wxString& name) {
  Init();
  Create(parent, id, pos, size, style, name);
}

void VowxBook::Init() {
  selection = -1;
  sendPageEvents = true;
}

void VowxBook::EnablePageEvents(bool on) { sendPageEvents = on; }

int VowxBook::GetSelection() const { return selection; }

bool VowxBook::SetPageText(size_t n, const wxString& text) {
  if (n >= pageTexts.size()) return false;
  pageTexts[n] = text;
  return true;
}

wxString VowxBook::GetPageText(size_t n) const {
  return n < pageTexts.size() ? pageTexts[n] : wxString();
}

int VowxBook::GetPageImage(size_t) const {
  wxFAIL_MSG("VowxBook::GetPageImage() not implemented");
  return -1;
}

bool VowxBook::SetPageImage(size_t, int) { return true; }

bool VowxBook::DeleteAllPages() {
  pageTexts.Clear();
  wxBookCtrlBase::DeleteAllPages();
  // With -1, OnSize returns before it would index the emptied page array.
  selection = -1;
  return true;
}

void VowxBook::ShowPage(size_t n) {
  wxWindow* page = m_pages[n];
  if (!page) return;
  // OnSize resizes only the selected page, so a page that was hidden may have an outdated size and
  // is fitted before it shows.
  page->SetSize(GetPageRect());
  page->Show();
}

int VowxBook::SetSelection(size_t n) {
  wxCHECK_MSG(n < GetPageCount(), -1, "invalid page index in VowxBook::SetSelection()");
  const int old = selection;
  if (static_cast<int>(n) == old) return old;
  // The old page is hidden before handlers are asked, so a veto below has to show it again.
  if (old != -1 && m_pages[old]) m_pages[old]->Hide();
  if (!sendPageEvents) {
    selection = static_cast<int>(n);
    ShowPage(n);
    return old;
  }
  wxBookCtrlEvent changing(wxEVT_BOOKCTRL_PAGE_CHANGING, GetId(), static_cast<int>(n), GetSelection());
  changing.SetEventObject(this);
  // ProcessEvent returns false when nobody handled the event, which counts as consent. During this
  // event GetSelection still gives the old page.
  if (!GetEventHandler()->ProcessEvent(changing) || changing.IsAllowed()) {
    ShowPage(n);
    selection = static_cast<int>(n);
    wxBookCtrlEvent changed(wxEVT_BOOKCTRL_PAGE_CHANGED, GetId(), static_cast<int>(n), old);
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
  } else {
    // After a veto selection was never changed, so only the visibility is put back. The caller
    // still gets the old index, and must read GetSelection to learn whether the switch took place.
    if (old != -1 && m_pages[old]) m_pages[old]->Show();
    if (m_pages[n]) m_pages[n]->Hide();
  }
  return old;
}

int VowxBook::ChangeSelection(size_t n) {
  wxCHECK_MSG(n < GetPageCount(), -1, "invalid page index in VowxBook::ChangeSelection()");
  const int old = selection;
  if (static_cast<int>(n) != old) {
    if (old != -1 && m_pages[old]) m_pages[old]->Hide();
    ShowPage(n);
    selection = static_cast<int>(n);
  }
  return old;
}

bool VowxBook::InsertPage(size_t n, wxWindow* page, const wxString& text, bool select,
                          int imageId) {
  // The toolkit asserts on these; a refused insertion is answer enough.
  if (!page || n > GetPageCount()) return false;
  if (!wxBookCtrlBase::InsertPage(n, page, text, select, imageId)) return false;
  pageTexts.Insert(text, n);
  // A page put at or before the selected one moves it up: with page 2 selected, inserting at 1
  // makes it 3. An empty selection of -1 is never moved.
  if (selection >= static_cast<int>(n)) ++selection;
  // The new page is selected on request; otherwise an existing selection stays (-1 means no
  // switch), and a book without one gets page 0.
  const int target = select ? static_cast<int>(n) : (selection != -1 ? -1 : 0);
  if (target != selection) page->Hide();
  if (target != -1) SetSelection(target);
  InvalidateBestSize();
  return true;
}

wxWindow* VowxBook::DoRemovePage(size_t n) {
  const size_t count = GetPageCount();
  wxWindow* page = n < count ? wxBookCtrlBase::DoRemovePage(n) : nullptr;
  if (n < pageTexts.size()) pageTexts.RemoveAt(n);
  if (!page) return nullptr;
  const int s = selection;
  if (s < static_cast<int>(n)) return page;
  // When the selected page itself goes, -1 keeps SetSelection from hiding the page that has moved
  // into its index.
  selection = s == static_cast<int>(n) ? -1 : s - 1;
  int show = -1;
  if (count == 1)
    show = -1;
  else if (s == 0 || count == 2)
    show = 0;
  else
    show = s - 1;
  // With four pages and page 2 selected, removing page 2 shows page 1. Removing page 0 instead
  // moves the selection to 1, which equals show, so nothing is switched.
  if (show != -1 && show != selection) SetSelection(show);
  return page;
}

wxRect VowxBook::GetPageRect() const {
  const wxSize client = GetClientSize();
  return wxRect(0, 5, client.x, client.y);
}

void VowxBook::OnSize(wxSizeEvent& event) {
  wxBookCtrlBase::OnSize(event);
  if (selection == -1) return;
  wxWindow* page = m_pages[selection];
  wxCHECK_RET(page, "NULL page in VowxBook?");
  page->SetSize(GetPageRect());
}
