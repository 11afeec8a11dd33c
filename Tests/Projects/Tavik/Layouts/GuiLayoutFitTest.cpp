// Every page of both main layouts at the main window's default size, each notebook tab of a page
// shown in turn: no control may be cut off, overlap another, lie on or below its group's frame, or
// show its text cut, nor a notebook hide a tab behind scroll arrows (inside a scrolled tab, the
// whole area it scrolls over counts where a scroll bar in sight brings it into view); the real
// window's pages likewise in every shipped language, and on a monitor narrower and lower than the
// window's default size. With VO_SCREENSHOT_DIR set it also saves a picture of every page of both
// editions and a report of what it found on each (scripts/screenshot --pages runs it so).
#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/time.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "VoDataBase.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoMonitorMgr.h"
#include "VoTavikPages.h"
#include "VowxApp.h"
#include "VowxBook.h"
#include "VowxDisplayMonitors.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"

namespace {

struct Edition {
  const char* name;
  wxSizer* (*builder)(wxWindow*, bool, bool);
  int book;
  wxSize size;        // the main window's default (and minimum) size
  int topBanner;      // heights of the banners the main window makes
  int bottomBanner;
};

// What a window manager's frame (openbox's title bar and borders) takes of a window's size: the
// default size is the whole window's, so the pages get this much less than without a manager.
const wxSize kManagerFrame(2, 25);

const Edition kMaker = {"maker", TavikMainDialogFunc, 10236, {1190, 850}, 102, 22};
const Edition kOem = {"oem", ForvaMainDialogFunc, 10228, {1390, 850}, 85, 22};

std::string Text(const wxRect& rect) {
  return "(" + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
         std::to_string(rect.height) + ")";
}

wxRect ClientArea(wxWindow* window) { return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()); }

// Lets the toolkit lay out and paint what changed.
void SettleWindow(wxWindow* window) {
  for (int i = 0; i < 3; ++i) {
    VoPumpEvents();
    window->Update();
    wxMilliSleep(10);
  }
}

// The main window as far as the layouts see it: a frame of the default size with a menu bar,
// the two banners and the main window's background.
struct MainWindow {
  wxFrame* frame;
  wxBookCtrlBase* book = nullptr;

  explicit MainWindow(const Edition& edition)
      : frame(new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), edition.size)) {
    auto* menus = new wxMenuBar;
    menus->Append(new wxMenu, "File");
    menus->Append(new wxMenu, "Help");
    frame->SetMenuBar(menus);
    frame->SetBackgroundColour(wxColour(242, 242, 242));
    Banner(10200, edition.topBanner, wxColour(40, 40, 40));
    Banner(10234, edition.bottomBanner, wxColour(90, 90, 90));
    frame->SetSizer(edition.builder(frame, false, false));
    frame->SetSize(edition.size - kManagerFrame);
    frame->Show();
    frame->Layout();
    book = dynamic_cast<wxBookCtrlBase*>(frame->FindWindow(edition.book));
    Settle();
  }
  ~MainWindow() { frame->Destroy(); }

  void Banner(int id, int height, const wxColour& colour) {
    auto* banner = new wxPanel(frame, id, wxDefaultPosition, wxSize(-1, height));
    banner->SetBackgroundColour(colour);
  }

  void ShowPage(size_t index) {
    book->ChangeSelection(index);
    frame->Layout();
    book->GetPage(index)->Layout();
    Settle();
  }

  void Settle() { SettleWindow(frame); }
};

bool Shown(wxWindow* window) { return window->IsShown() && window->GetSize().x > 0 && window->GetSize().y > 0; }

std::string Name(wxWindow* window) {
  std::string name = window->GetClassInfo() ? VoUtf8(window->GetClassInfo()->GetClassName()) : "window";
  return name + " " + std::to_string(window->GetId()) +
         (window->GetLabel().empty() ? "" : " \"" + VoUtf8(window->GetLabel()) + "\"");
}

// The area a scrolled window's children may take: its whole contents along a direction it
// scrolls in with a scroll bar in sight, the part it shows along any other. A scroll bar in sight
// takes room of its own beside the contents; GTK's overlay bars take none and show only while the
// pointer moves over the window, so what lies beyond the view looks cut.
wxRect ScrolledArea(wxWindow* window, wxScrollHelperBase* scrolled, const wxRect& visible) {
  const wxRect shown = ClientArea(window).Intersect(visible);
  wxRect area(window->ClientToScreen(scrolled->CalcScrolledPosition(wxPoint(0, 0))), window->GetVirtualSize());
  int unitX = 0, unitY = 0;
  scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
  const wxSize outer = window->GetSize();
  const wxSize inner = window->GetClientSize();
  const bool barBelow = scrolled->IsScrollbarShown(wxHORIZONTAL) && inner.y < outer.y;
  const bool barBeside = scrolled->IsScrollbarShown(wxVERTICAL) && inner.x < outer.x;
  if (unitX == 0 || !barBelow) {
    area.x = shown.x;
    area.width = shown.width;
  }
  if (unitY == 0 || !barBeside) {
    area.y = shown.y;
    area.height = shown.height;
  }
  return area;
}

// The static-box sizer whose frame is the box, anywhere below the sizer.
wxStaticBoxSizer* FrameSizer(wxSizer* sizer, wxStaticBox* box) {
  if (!sizer) return nullptr;
  if (auto* framed = dynamic_cast<wxStaticBoxSizer*>(sizer); framed && framed->GetStaticBox() == box) return framed;
  for (wxSizerItem* item : sizer->GetChildren())
    if (wxStaticBoxSizer* found = FrameSizer(item->GetSizer(), box)) return found;
  return nullptr;
}

void ShownWindowsIn(wxSizer* sizer, std::vector<wxWindow*>& windows) {
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (!item->IsShown()) continue;
    if (item->GetSizer()) ShownWindowsIn(item->GetSizer(), windows);
    if (item->GetWindow() && Shown(item->GetWindow())) windows.push_back(item->GetWindow());
  }
}

// The controls of a group that reach onto or beyond its frame. GTK draws the frame's lower line in
// the box's last pixel row and lays the group's last row out down to it; a group given less height
// than it needs pushes that row over the line.
void CheckFrame(wxStaticBox* box, std::vector<std::string>& problems, const std::string& where) {
  wxStaticBoxSizer* framed = FrameSizer(box->GetParent()->GetSizer(), box);
  if (!framed) return;
  std::vector<wxWindow*> inside;
  ShownWindowsIn(framed, inside);
  const wxRect frame = box->GetScreenRect();
  for (wxWindow* control : inside) {
    if (!frame.Contains(control->GetScreenRect()))
      problems.push_back("on its group's frame: " + where + Name(control) + " " + Text(control->GetScreenRect()) +
                         " in " + Name(box) + " " + Text(frame));
  }
}

// The texts a control cannot show whole at its size: GTK ends a drop-down's entry with "..." and
// cuts a caption at the control's edge. A text field scrolls and a wrapped text is measured by its
// lines, so neither counts.
void CheckText(wxWindow* control, std::vector<std::string>& problems, const std::string& where) {
  std::vector<wxString> texts;
  if (auto* choice = dynamic_cast<wxChoice*>(control)) {
    for (const wxString& item : choice->GetStrings()) texts.push_back(item);
  } else if (dynamic_cast<wxButton*>(control) || dynamic_cast<wxCheckBox*>(control) ||
             dynamic_cast<wxRadioButton*>(control) ||
             (dynamic_cast<wxStaticText*>(control) && !control->HasFlag(wxST_ELLIPSIZE_END | wxST_ELLIPSIZE_MIDDLE |
                                                                        wxST_ELLIPSIZE_START))) {
    texts.push_back(control->GetLabel());
  }
  if (texts.empty()) return;
  control->InvalidateBestSize();
  const int room = control->GetSize().x;
  if (room >= control->GetBestSize().x) return;
  // The room the control leaves its text: what it asks for beyond its longest text.
  int longest = 0;
  for (const wxString& text : texts) longest = std::max(longest, control->GetTextExtent(text).x);
  const int frame = control->GetBestSize().x - longest;
  for (const wxString& text : texts) {
    if (text.empty() || control->GetTextExtent(text).x + frame <= room) continue;
    problems.push_back("cut text: " + where + Name(control) + " shows \"" + VoUtf8(text) + "\" in " +
                       std::to_string(room) + " of " + std::to_string(control->GetTextExtent(text).x + frame) +
                       " pixels");
  }
}

// The tabs of the notebooks in sight that cannot show side by side: GTK then gives the tabs scroll
// arrows and hides those beyond them.
void CheckTabs(wxWindow* window, std::vector<std::string>& problems) {
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) CheckTabs(child, problems);
  auto* book = dynamic_cast<wxNotebook*>(window);
  if (!book || !window->IsShownOnScreen()) return;
#ifdef __WXGTK__
  using TabLabel = void* (*)(void*, void*);
  using ChildVisible = int (*)(void*);
  static const auto tabLabel = reinterpret_cast<TabLabel>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_tab_label"));
  static const auto childVisible = reinterpret_cast<ChildVisible>(dlsym(RTLD_DEFAULT, "gtk_widget_get_child_visible"));
  ASSERT_TRUE(tabLabel && childVisible);
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    void* label = tabLabel(book->GetHandle(), book->GetPage(i)->GetHandle());
    if (label && !childVisible(label))
      problems.push_back("tab behind scroll arrows: " + Name(book) + " \"" + VoUtf8(book->GetPageText(i)) +
                         "\" in " + std::to_string(book->GetSize().x) + " pixels");
  }
#else
  (void)problems;
#endif
}

// Problems of a container's children, and of the children of its panels, scrolled windows and
// every page of its books in turn: a child not wholly inside the area the container shows (or
// can scroll to), two siblings that overlap, a control on its group's frame, a cut text. Static
// boxes frame their siblings and are left out of the overlap test.
void Inspect(wxWindow* container, const wxRect& visible, std::vector<std::string>& problems,
             const std::string& where = std::string()) {
  std::vector<wxWindow*> shown;
  for (wxWindow* child : container->GetChildren()) {
    if (!Shown(child) || child->IsTopLevel()) {
      continue;
    }
    const wxRect rect = child->GetScreenRect();
    if (!visible.Contains(rect)) {
      problems.push_back("cut off: " + where + Name(child) + " " + Text(rect) + " outside " + Text(visible));
    }
    if (auto* box = dynamic_cast<wxStaticBox*>(child)) CheckFrame(box, problems, where);
    CheckText(child, problems, where);
    if (!dynamic_cast<wxStaticBox*>(child)) {
      for (wxWindow* other : shown) {
        if (rect.Intersects(other->GetScreenRect())) {
          problems.push_back("overlap: " + where + Name(child) + " and " + Name(other));
        }
      }
      shown.push_back(child);
    }
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
      const int selected = book->GetSelection();
      for (size_t i = 0; i < book->GetPageCount(); ++i) {
        book->ChangeSelection(i);
        wxWindow* page = book->GetPage(i);
        page->Layout();
        SettleWindow(container);
        wxRect area = page->GetScreenRect().Intersect(ClientArea(book)).Intersect(visible);
        if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(page)) {
          area = ScrolledArea(page, scrolled, area);
          // A tab may scroll down, never sideways: a scroll bar below it covers its last row and
          // the user sees the right part of a row cut until they scroll.
          if (page->GetVirtualSize().x > page->GetClientSize().x)
            problems.push_back("scrolls sideways: " + where + "tab \"" + VoUtf8(book->GetPageText(i)) + "\" of " +
                               Name(book) + " holds " + std::to_string(page->GetVirtualSize().x) + " pixels in " +
                               std::to_string(page->GetClientSize().x));
        }
        Inspect(page, area, problems, where + "tab \"" + VoUtf8(book->GetPageText(i)) + "\" of " + Name(book) + ": ");
      }
      if (selected != wxNOT_FOUND) book->ChangeSelection(selected);
      SettleWindow(container);
    } else if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(child)) {
      Inspect(child, ScrolledArea(child, scrolled, visible), problems, where);
    } else if (VoUtf8(child->GetClassInfo()->GetClassName()) == "wxPanel") {
      Inspect(child, child->GetScreenRect().Intersect(visible), problems, where);
    }
  }
}


// The problems of the main layout's own controls; the book is one control here.
std::vector<std::string> FrameProblems(MainWindow& main) {
  std::vector<std::string> problems;
  const wxRect area = ClientArea(main.frame);
  std::vector<wxWindow*> shown;
  for (wxWindow* child : main.frame->GetChildren()) {
    if (!Shown(child) || child->IsTopLevel()) {
      continue;
    }
    if (!area.Contains(child->GetScreenRect())) {
      problems.push_back("cut off: " + Name(child));
    }
    for (wxWindow* other : shown) {
      if (child->GetScreenRect().Intersects(other->GetScreenRect())) {
        problems.push_back("overlap: " + Name(child) + " and " + Name(other));
      }
    }
    shown.push_back(child);
  }
  return problems;
}

std::vector<std::string> PageProblems(wxWindow* frame, wxBookCtrlBase* book, size_t index) {
  std::vector<std::string> problems;
  wxWindow* page = book->GetPage(index);
  const wxRect visible = page->GetScreenRect().Intersect(ClientArea(book)).Intersect(ClientArea(frame));
  Inspect(page, visible, problems);
  CheckTabs(page, problems);
  return problems;
}

std::vector<std::string> PageProblems(MainWindow& main, size_t index) { return PageProblems(main.frame, main.book, index); }

// The frame's client area as the screen shows it.
wxBitmap Grab(wxWindow* window) {
  const wxSize size = window->GetClientSize();
  wxBitmap bitmap(size);
  wxClientDC source(window);
  wxMemoryDC target(bitmap);
  target.Blit(0, 0, size.x, size.y, &source, 0, 0);
  target.SelectObject(wxNullBitmap);
  return bitmap;
}

bool IsNote(const std::string& problem) { return problem.rfind("note:", 0) == 0; }

void ExpectFits(const std::vector<std::string>& problems, const std::string& where) {
  for (const std::string& problem : problems) {
    if (!IsNote(problem)) {
      ADD_FAILURE() << where << ": " << problem;
    }
  }
}

}  // namespace

TEST(PagesAtDefaultSize, EveryPageAndEveryTabOfBothEditionsFits) {
  for (const Edition* edition : {&kMaker, &kOem}) {
    SCOPED_TRACE(edition->name);
    MainWindow main(*edition);
    ASSERT_NE(main.book, nullptr);
    ExpectFits(FrameProblems(main), "main layout");
    for (size_t page = 1; page < main.book->GetPageCount(); ++page) {
      main.ShowPage(page);
      ExpectFits(PageProblems(main, page), "page " + std::to_string(page));
    }
  }
}

// The shipped language files, as the program loads them, in the language of that code.
void LoadLanguage(const char* code) {
  VoLanguage::DeleteInstance();
  VoLanguage* language = VoLanguage::Instance();
  for (const char* file : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    language->LoadStringDB(VoString(VO_SOURCE_DIR "/Resources/Languages/") + file, true);
  language->ChooseLanguage(code);
}

// The main window as the program makes it: the task pages are built when first shown (or while
// the window is idle), after the window and its language's texts are up.
class DeferringMainWindow : public VowxTavik3Dlg {
public:
  DeferringMainWindow() : VowxTavik3Dlg(nullptr, 0, "Tavik", false) { CreateContents(true); }
};

// The real main window of the edition at the size it takes on the monitor, less what a window
// manager's frame would take of it; with every page built at once, or as the program builds them.
VowxTavik3Dlg* OpenMainWindow(bool oem, bool deferred = false) {
  VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
  VowxTavik3Dlg* window = deferred ? new DeferringMainWindow : new VowxTavik3Dlg(nullptr, 0, "Tavik", true);
  const wxSize inFrame = window->GetMinSize() - kManagerFrame;
  window->SetMinSize(inFrame);
  window->SetSize(inFrame);
  window->Show();
  SettleWindow(window);
  return window;
}

void CloseMainWindow(VowxTavik3Dlg* window) {
  window->Destroy();
  VoPumpEvents();
  VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", false);
}

// Every page of the real window, with the texts and the pages the window itself sets up.
void ExpectEveryPageFits(VowxTavik3Dlg* window) {
  wxBookCtrlBase* book = window->GetBook();
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->GetPageCount(), size_t(TavikPage::Count));
  for (int page = TavikPage::DLProfiles; page < TavikPage::Count; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    window->ShowPage(page, 0);
    SettleWindow(window);
    // The profile manager fits its panes when the window's layout timer runs after the switch.
    const wxLongLong end = wxGetLocalTimeMillis() + 20000;
    while (page == TavikPage::ProfileMgr && window->GetProfileMgr()->IsLayoutPending() && wxGetLocalTimeMillis() < end)
      SettleWindow(window);
    // The toolkit hides a notebook's tabs behind its arrows, or shows them, only when it next
    // allocates the notebook, a frame or more after the window sized it: a problem counts once it
    // has lasted until the deadline.
    std::vector<std::string> problems = PageProblems(window, book, page);
    while (!std::all_of(problems.begin(), problems.end(), IsNote) && wxGetLocalTimeMillis() < end) {
      SettleWindow(window);
      problems = PageProblems(window, book, page);
    }
    ExpectFits(problems, "page " + std::to_string(page));
  }
}

// The real window's pages in a shipped language at the window's default size; the task pages
// the window appends to the layout's (batch, profile manager, link updater and optimiser) too.
void ExpectPagesFitIn(const char* language) {
  VoFakeLibrary library;
  library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "0";
  for (bool deferred : {false, true}) {
    for (bool oem : {false, true}) {
      SCOPED_TRACE(std::string(language) + (oem ? " oem" : " maker") + (deferred ? ", pages built when shown" : ""));
      LoadLanguage(language);
      VowxTavik3Dlg* window = OpenMainWindow(oem, deferred);
      ExpectEveryPageFits(window);
      CloseMainWindow(window);
    }
  }
  VoLanguage::DeleteInstance();
}

TEST(PagesAtDefaultSize, TheMainWindowsPagesFitInEnglish) { ExpectPagesFitIn("eng"); }

TEST(PagesAtDefaultSize, TheMainWindowsPagesFitInGerman) {
  ExpectPagesFitIn("ger");
}

// A laptop's monitor of 1366 x 768, narrower than the OEM window's default width and lower than
// both editions' default height.
void NarrowMonitor(VoArray<VoMonitorInfo>& monitors) {
  VoMonitorInfo monitor;
  monitor.rect = VoRect(0, 0, 1366, 768);
  monitor.name = "laptop";
  monitor.primary = true;
  monitors.InsertAt(0, monitor);
}

// On a monitor smaller than the window's default size the window keeps inside the monitor, and
// every control of every page stays inside the window or scrolls into it, in every shipped
// language.
TEST(PagesOnASmallMonitor, TheWindowKeepsInsideTheMonitorAndEveryControlStaysReachable) {
  VoFakeLibrary library;
  library.preferences["UpdateCheck/UpdateIntervalEnabled"] = "0";
  VoMonitorMgr::SetMonitorSource(&NarrowMonitor);
  const struct {
    const char* language;
    bool oem;
  } cases[] = {{"eng", false}, {"eng", true}, {"ger", false}, {"ger", true}};
  for (const auto& [code, oem] : cases) {
    SCOPED_TRACE(std::string(code) + (oem ? " oem" : " maker"));
    LoadLanguage(code);
    VowxTavik3Dlg* window = OpenMainWindow(oem);
    window->Move(0, 0);
    SettleWindow(window);
    EXPECT_TRUE(wxRect(0, 0, 1366, 768).Contains(window->GetScreenRect())) << Text(window->GetScreenRect());
    EXPECT_LE(window->GetMinSize().x, 1366);
    ExpectEveryPageFits(window);
    CloseMainWindow(window);
  }
  InstallDisplayMonitorSource();
  VoLanguage::DeleteInstance();
}

// The link's black-generation tab is taller than the window's default size shows: it scrolls so
// that the custom black point's inputs can be reached, in both editions.
TEST(PagesAtDefaultSize, LinkBlackGenerationTabScrollsToItsCustomBlackPoint) {
  for (const Edition* edition : {&kMaker, &kOem}) {
    SCOPED_TRACE(edition->name);
    MainWindow main(*edition);
    main.ShowPage(2);
    auto* tabs = dynamic_cast<wxNotebook*>(main.frame->FindWindow(10347));
    ASSERT_NE(tabs, nullptr);
    tabs->ChangeSelection(2);
    main.Settle();
    auto* tab = dynamic_cast<wxScrolledWindow*>(tabs->GetPage(2));
    ASSERT_NE(tab, nullptr);
    wxWindow* custom = tab->FindWindow(10336);
    ASSERT_NE(custom, nullptr);
    tab->Scroll(0, tab->GetVirtualSize().y);
    main.Settle();
    const wxRect shown = ClientArea(tab).Intersect(ClientArea(main.frame));
    EXPECT_TRUE(shown.Contains(custom->GetScreenRect()));
  }
}

// Number fields of 40 pixels show an ink limit of three digits whole.
TEST(PagesAtDefaultSize, InkLimitFieldsShowThreeDigits) {
  MainWindow main(kMaker);
  for (auto [page, id] : {std::pair{2, 10328}, {2, 10331}, {7, 10535}, {12, 10580}}) {
    auto* field = dynamic_cast<wxTextCtrl*>(main.book->GetPage(page)->FindWindow(id));
    ASSERT_NE(field, nullptr) << id;
    EXPECT_LE(field->GetSizeFromTextSize(field->GetTextExtent("400")).x, field->GetSize().x) << id;
  }
}

TEST(PagesAtDefaultSize, Screenshots) {
  const char* dir = std::getenv("VO_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') {
    GTEST_SKIP() << "VO_SCREENSHOT_DIR names no folder for the pictures";
  }
  wxInitAllImageHandlers();
  wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  std::ofstream report(std::string(dir) + "/report.txt");
  for (const Edition* edition : {&kMaker, &kOem}) {
    MainWindow main(*edition);
    ASSERT_NE(main.book, nullptr);
    for (const std::string& problem : FrameProblems(main)) {
      report << edition->name << " main layout: " << problem << "\n";
    }
    for (size_t i = 0; i < main.book->GetPageCount(); ++i) {
      main.ShowPage(i);
      const std::string file = std::string(dir) + "/" + edition->name + "-" + (i < 10 ? "0" : "") +
                               std::to_string(i) + "-" + VoUtf8(main.book->GetPageText(i)) + ".png";
      EXPECT_TRUE(Grab(main.frame).SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
      const std::vector<std::string> problems = PageProblems(main, i);
      report << edition->name << " page " << i << " (" << VoUtf8(main.book->GetPageText(i)) << "): "
             << (problems.empty() ? "fits" : std::to_string(problems.size()) + " findings") << "\n";
      for (const std::string& problem : problems) {
        report << "  " << problem << "\n";
      }
    }
  }

  // The dialogs built like pages, at the size their layouts give them.
  auto* prefs = new wxDialog(nullptr, wxID_ANY, "Preferences", wxPoint(0, 0), wxDefaultSize);
  prefs->SetSizerAndFit(TavikPrefsDialogFunc(prefs, false, false));
  auto* slider = new wxFrame(nullptr, wxID_ANY, "slider", wxPoint(0, 0));
  for (int id : {10685, 10686, 10687}) {
    (new wxPanel(slider, id, wxDefaultPosition, wxSize(-1, 35)))->SetBackgroundColour(wxColour(60, 60, 60));
  }
  (new wxPanel(slider, 10688, wxDefaultPosition, wxSize(-1, 20)))->SetBackgroundColour(wxColour(90, 90, 90));
  (new wxPanel(slider, 10689, wxDefaultPosition, wxSize(6, -1)))->SetBackgroundColour(wxColour(160, 160, 160));
  TavikSliderDialogFunc(slider, true, true);
  slider->Fit();
  for (auto [window, name] : {std::pair<wxTopLevelWindow*, const char*>{prefs, "prefs"}, {slider, "slider"}}) {
    window->Show();
    for (int i = 0; i < 3; ++i) {
      VoPumpEvents();
      window->Update();
      wxMilliSleep(10);
    }
    std::vector<std::string> problems;
    Inspect(window, ClientArea(window), problems);
    report << "dialog " << name << ": " << (problems.empty() ? "fits" : std::to_string(problems.size()) + " findings")
           << "\n";
    for (const std::string& problem : problems) {
      report << "  " << problem << "\n";
    }
    EXPECT_TRUE(Grab(window).SaveFile(std::string(dir) + "/dialog-" + name + ".png", wxBITMAP_TYPE_PNG));
    window->Destroy();
  }
}

