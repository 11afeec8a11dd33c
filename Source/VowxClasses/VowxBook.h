// VowxBook: a page container without tabs. It shows exactly one child page over its whole client
// area; the program switches pages from its own buttons and messages. Like a panel it is no
// keyboard stop of its own: Tab goes into the shown page's controls and focusing the book focuses
// them.
#pragma once

#include <wx/bookctrl.h>
#include <wx/containr.h>
#include <wx/wx.h>

class VowxBook : public wxNavigationEnabled<wxBookCtrlBase> {
public:
  VowxBook();
  VowxBook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0,
           const wxString& name = "VowxBook");

  void Init();
  // Whether SetSelection sends the page-changing and page-changed notifications.
  virtual void EnablePageEvents(bool on);

  int GetSelection() const override;
  bool SetPageText(size_t n, const wxString& text) override;
  wxString GetPageText(size_t n) const override;
  int GetPageImage(size_t n) const override;
  bool SetPageImage(size_t n, int imageId) override;
  bool DeleteAllPages() override;
  bool InsertPage(size_t n, wxWindow* page, const wxString& text, bool select = false,
                  int imageId = NO_IMAGE) override;
  int SetSelection(size_t n) override;
  int ChangeSelection(size_t n) override;

protected:
  wxWindow* DoRemovePage(size_t n) override;
  // Pages start 5 pixels below the top and are as high as the whole client area.
  wxRect GetPageRect() const override;
  void OnSize(wxSizeEvent& event);

private:
  void ShowPage(size_t n);

  int selection = -1;
  wxArrayString pageTexts;
  bool sendPageEvents = true;

  wxDECLARE_DYNAMIC_CLASS(VowxBook);
  wxDECLARE_EVENT_TABLE();
};
