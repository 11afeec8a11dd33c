#include "VowxTavik3Dlg.h"

#include <dlfcn.h>

#include <wx/grid.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/popupwin.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/statbox.h>

#include "VoDebug.h"
#include "VowxBook.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxIconBitmaps.h"
#include "VowxKBXBatchObj.h"
#include "VowxKeyboardFocus.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxUIHelpers.h"

namespace {

// The toolkit's own functions, looked up once: the program does not build against GTK's headers.
struct GtkFocusChain {
  using Append = void* (*)(void*, void*);
  using Free = void (*)(void*);
  using Set = void (*)(void*, void*);
  using Get = int (*)(void*, void**);
  using Find = void* (*)(void*, const void*);
  Append append = reinterpret_cast<Append>(dlsym(RTLD_DEFAULT, "g_list_append"));
  Free free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_list_free"));
  Find find = reinterpret_cast<Find>(dlsym(RTLD_DEFAULT, "g_list_find"));
  Set set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_container_set_focus_chain"));
  Get get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_container_get_focus_chain"));
  bool Ok() const { return append && free && find && set && get; }
};

bool IsContainer(wxWindow* window) {
  if (window->GetChildren().empty() || window->IsTopLevel()) return false;
  // A notebook is a stop of its own, for its tabs; its pages are containers.
  if (dynamic_cast<wxBookCtrlBase*>(window)) return true;
  return !dynamic_cast<wxControl*>(window) || dynamic_cast<wxStaticBox*>(window);
}

// The toolkit fixes a container's Tab order once, leaving out the children that take no keyboard
// at that moment: a page or a group whose controls were all hidden or disabled then (a page built
// after the window, the black-point inputs of a mode) would never be reached once they are shown,
// and a control focused in such a page could not be left with Tab. The order is set again with
// every container and every control that ever takes the keyboard; Tab passes over those that
// have nothing to take it now. A native notebook orders its pages itself.
void KeepInTabOrder(wxWindow* parent) {
  static const GtkFocusChain chain;
  if (!chain.Ok() || !parent->m_wxwindow) return;
  void* order = nullptr;
  void* known = nullptr;
  const bool set = chain.get(parent->m_wxwindow, &known);
  bool missing = !set;
  for (wxWindow* child : parent->GetChildren())
    if (!child->IsTopLevel() && (IsContainer(child) || child->AcceptsFocusFromKeyboard())) {
      order = chain.append(order, child->m_widget);
      missing |= !chain.find(known, child->m_widget);
    }
  // Where the toolkit's own order holds them all, it stays.
  if (missing) chain.set(parent->m_wxwindow, order);
  chain.free(order);
  chain.free(known);
}

// A panel decides whether it takes the keyboard itself only when a child is added: one whose
// controls were hidden or disabled then, and are shown later, stays a Tab stop that shows nothing
// and keeps Tab from its controls. Containers never take it.
void KeepContainersOffTab(wxWindow* parent) {
  KeepInTabOrder(parent);
  for (wxWindow* child : parent->GetChildren()) {
    if (!IsContainer(child)) continue;
    if (!dynamic_cast<wxBookCtrlBase*>(child)) child->SetCanFocus(false);
    KeepContainersOffTab(child);
  }
}

}  // namespace

wxBEGIN_EVENT_TABLE(VowxTavik3Dlg, VowxFrame)
  EVT_ACTIVATE(VowxTavik3Dlg::OnActivate)
  EVT_MOUSE_EVENTS(VowxTavik3Dlg::OnMouse)
  EVT_ICONIZE(VowxTavik3Dlg::OnIconize)
  EVT_MAXIMIZE(VowxTavik3Dlg::OnMaximize)
  EVT_TIMER(wxID_ANY, VowxTavik3Dlg::OnLayoutTimer)
  // The menu entries with handlers of their own stand before the generic one.
  EVT_MENU(25003, VowxTavik3Dlg::OnCheckForUpdate)
  EVT_MENU(25001, VowxTavik3Dlg::OnOpenEditTargets)
  EVT_MENU(25002, VowxTavik3Dlg::OnOpenTestcharts)
  EVT_MENU(5020, VowxTavik3Dlg::OnOpenReadme)
  EVT_MENU(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_RADIOBUTTON(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_RADIOBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_SLIDER(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_COMBOBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_TEXT(wxID_ANY, VowxTavik3Dlg::OnCommand)
  // A spin control tells its committed value with this. (wxEVT_SPIN is a slider's or scroll bar's
  // track event, which a slider's own event follows.)
  EVT_COMMAND(wxID_ANY, wxEVT_SPINCTRL, VowxTavik3Dlg::OnCommand)
  EVT_HYPERLINK(wxID_ANY, VowxTavik3Dlg::OnHyperlink)
  EVT_LIST_ITEM_SELECTED(10103, VowxTavik3Dlg::OnListEvent)
  EVT_LIST_ITEM_DESELECTED(10103, VowxTavik3Dlg::OnListEvent)
  EVT_LIST_ITEM_RIGHT_CLICK(10103, VowxTavik3Dlg::OnListEvent)
  EVT_WINDOW_CREATE(VowxTavik3Dlg::OnCreate)
  EVT_LIST_ITEM_SELECTED(10036, VowxTavik3Dlg::OnListEvent)
  EVT_LIST_ITEM_DESELECTED(10036, VowxTavik3Dlg::OnListEvent)
  EVT_LIST_ITEM_RIGHT_CLICK(10036, VowxTavik3Dlg::OnListEvent)
  EVT_LIST_COL_END_DRAG(10036, VowxTavik3Dlg::OnListEvent)
  EVT_SPLITTER_SASH_POS_CHANGED(10001, VowxTavik3Dlg::OnSplitter)
  EVT_SPLITTER_SASH_POS_CHANGING(10001, VowxTavik3Dlg::OnSplitter)
  EVT_GRID_CELL_LEFT_CLICK(VowxTavik3Dlg::OnGridClick)
  EVT_GRID_CELL_RIGHT_CLICK(VowxTavik3Dlg::OnGridContextMenu)
wxEND_EVENT_TABLE()

VowxTavik3Dlg::VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build)
    : VowxFrame(commId, parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                "frame"),
      layoutTimer(this) {
  colorMatch = new VowxColorMatchObj(this, commId);
  batch = new VowxKBXBatchObj();
  profileMgr = new VowxProfileMgrObj();
  linkUpdater = new VowxDeviceLinkUpdaterObj(nullptr, 0);
  linkOptimiser = new VowxOptDeviceLinkObj();
  SetIcon(IconResource("Icon16"));
  WatchActivations();
  // A settings tab shown for the first time may hold containers the page's showing did not see.
  Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    event.Skip();
    if (wxWindow* page = book ? book->GetCurrentPage() : nullptr) KeepContainersOffTab(page);
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (!TabIntoSlidePanel(event)) event.Skip();
  });
  if (build) CreateContents();
}

VowxTavik3Dlg::~VowxTavik3Dlg() {
  StopWatchingActivations();
  // No message may reach the window once its member objects are gone.
  Unregister(this);
  layoutTimer.Stop();
  idleBuildDelay.Stop();
  // The children outlive this part of the window and must not call into it.
  for (const PointerSource& source : pointerSources)
    if (source.window) source.window->Unbind(source.type, &VowxTavik3Dlg::OnMouse, this);
  slidePanel = nullptr;
  book = nullptr;
  bottomBanner = nullptr;
  for (VoCommObject* member : std::initializer_list<VoCommObject*>{linkOptimiser, linkUpdater, profileMgr, batch, colorMatch})
    member->Release();
  linkOptimiser = nullptr;
  linkUpdater = nullptr;
  profileMgr = nullptr;
  batch = nullptr;
  colorMatch = nullptr;
}

bool VowxTavik3Dlg::IsForMe(const VoCommMessage& message) const {
  if (batch->IsForMe(message) || profileMgr->IsForMe(message)) return true;
  const VoCommId target = message.GetTarget();
  for (VoCommId handle : taskHandles)
    if (handle != 0 && handle == target) return true;
  // The colour match's and the optimiser's messages of a kind go to the status line, as every
  // task's do, and the file they show clears it.
  if (GetMemberTask(target) != VoTavikTask::None && (message.GetId() == MsgMessageOfKind || ShowsTakenFile(message)))
    return true;
  return VowxFrame::IsForMe(message);
}

int VowxTavik3Dlg::GetCurrentPage() const { return book ? book->GetSelection() : -1; }

void VowxTavik3Dlg::TakeKeyboard() {
  // The home page is worked in the task slider: it takes the keyboard once it is open and the
  // window has come up. Raising the window as well would take it back from the slider later.
  if (slidePanel && slidePanel->IsShown() && GetCurrentPage() == TavikPage::Home) {
    slidePanel->RequestKeyboard();
    return;
  }
  Raise();
  FocusPage();
}

void VowxTavik3Dlg::SetFocus() {
  // Under GTK, focusing a control of a window without the keyboard brings the window forward: the
  // program's own focus moves (a slide panel closing, a page built when idle) must not take the
  // keyboard from the program the user went on to.
  // Nor the task slider's: on the home page the keyboard belongs there (a page built when idle
  // would bring the window forward over it).
  if (slidePanel && slidePanel->KeepsKeyboard() && GetCurrentPage() == TavikPage::Home) return;
  if (!IsKeyboardElsewhere()) FocusPage();
}

void VowxTavik3Dlg::FocusPage() {
  // A shown control of the window that has the keyboard keeps it, with what the user typed there;
  // so does the list a profile box dropped down, which is a window of its own.
  wxWindow* focus = FindFocus();
  wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
  if (dynamic_cast<wxPopupWindow*>(top) && top->GetParent()) top = wxGetTopLevelParent(top->GetParent());
  if (focus && focus != this && top == this && focus->IsShownOnScreen()) return;
  wxWindow* page = book ? book->GetCurrentPage() : nullptr;
  if (page && page->IsShownOnScreen())
    page->SetFocus();
  else
    VowxFrame::SetFocus();
}


void VowxTavik3Dlg::FocusFirstControl() {
  wxWindow* page = book ? book->GetCurrentPage() : nullptr;
  if (page) {
    KeepInTabOrder(book);
    KeepContainersOffTab(page);
  }
  if (!page || !page->IsShownOnScreen() || IsKeyboardElsewhere()) return;
  if (wxWindow* focus = FindFocus(); focus && focus->IsShownOnScreen() && page->IsDescendant(focus)) return;
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(top);
    if (dialog && dialog->IsShown() && dialog->IsModal()) return;
  }
  // The toolkit's own first Tab stop of the page, the way Tab enters it. Not the page's SetFocus,
  // which goes back to the control it focused last.
  if (FocusFirstTabStop(page)) return;
  FocusPage();
}

bool VowxTavik3Dlg::TabIntoSlidePanel(const wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_TAB || (event.GetModifiers() & ~wxMOD_SHIFT) != 0) return false;
  if (GetCurrentPage() != TavikPage::Home || !slidePanel || !slidePanel->IsShown()) return false;
  // Only a key pressed in the window itself (the slider's own keys come by here as well).
  auto* from = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (from && wxGetTopLevelParent(from) != this) return false;
  // The keyboard belongs in the slider, and the window only came to the front for a moment (the
  // window manager's late answer to its coming up): the key goes on in the slider.
  if (slidePanel->KeepsKeyboard()) {
    slidePanel->Raise();
    FocusFirstTabStop(slidePanel, !event.ShiftDown());
    return true;
  }
  // The window's own controls first: Tab enters the panel where it would go round to the window's
  // first control again, or where the window holds nothing that takes the keyboard.
  if (FocusNextTabStop(this, !event.ShiftDown())) return true;
  // Shown, the panel is activated as a click on it would; Tab then goes round its own controls.
  slidePanel->KeepKeyboard();
  slidePanel->Raise();
  FocusFirstTabStop(slidePanel, !event.ShiftDown());
  return true;
}

void VowxTavik3Dlg::OnCreate(wxWindowCreateEvent& event) {
  event.Skip();
  if (book && book->GetPageCount() > TavikPage::DLOptimizer) windowComplete = true;
}

void VowxTavik3Dlg::PushPageHistory(int page) {
  if (recordHistory) pageHistory.Push(page, IsReprofiling());
}

int VowxTavik3Dlg::PopPageHistory() {
  bool reprofiling = IsReprofiling();
  const int page = pageHistory.Pop(reprofiling);
  pageFlags = reprofiling ? pageFlags | 1 : pageFlags & ~1;
  return page;
}

bool CheckSliderEnabled(wxWindow* window, int id, const char* name) {
  if (VowxControlAccess(window, id).IsEnabled()) return true;
  DebugPrint(0, "CheckSliderEnabled: SLIDER '%s' IS NOT ENABLED!", name ? name : "");
  return false;
}

ShowSlidePanelAgain::ShowSlidePanelAgain(VowxTavik3SlidePanel* panel)
    : panel(panel), hadKeyboard(panel && panel->wxTopLevelWindow::IsActive()) {}

ShowSlidePanelAgain::~ShowSlidePanelAgain() {
  if (!panel) return;
  panel->SetAnimationEnabled(true);
  // A closed panel stays hidden: shown, the toolkit's smallest frame would stay as a strip over
  // the page's edge.
  panel->Show(panel->GetState() != VowxSliderPanelBase::Closed);
  // The keyboard went to the main window while the panel was hidden: it comes back.
  if (hadKeyboard && panel->GetState() == VowxSliderPanelBase::Open) panel->RequestKeyboard();
}
