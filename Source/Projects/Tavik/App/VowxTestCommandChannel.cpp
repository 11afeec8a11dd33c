#include "VowxTestCommandChannel.h"

#include <libintl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/odcombo.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

#include "VoDebug.h"
#include "VowxColorPatchesPane.h"
#include "VowxControlAccess.h"
#include "VowxFilteredComboBox.h"
#include "VowxFilteredComboPopup.h"
#include "VowxScreenCapture.h"
#include "VowxUIHelpers.h"

namespace {

VoString Escape(const VoString& text) {
  VoString out;
  for (int i = 0; i < text.GetLength(); ++i) {
    char c = text[i];
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

// A control whose child windows are parts of it; a book's pages and a group box hold controls of
// their own.
bool IsWholeControl(wxWindow* window) {
  return dynamic_cast<wxControl*>(window) && !dynamic_cast<wxBookCtrlBase*>(window) && !dynamic_cast<wxStaticBox*>(window);
}

// Controls whose items a report lists; others answer a count of their own (text lines).
bool HasItems(VowxControlAccess::Kind kind) {
  switch (kind) {
    case VowxControlAccess::KindRadioBox:
    case VowxControlAccess::KindChoice:
    case VowxControlAccess::KindComboBox:
    case VowxControlAccess::KindListBox:
    case VowxControlAccess::KindListCtrl:
    case VowxControlAccess::KindFilteredComboBox:
    case VowxControlAccess::KindOwnComboBox:
      return true;
    default:
      return false;
  }
}

// A control the user can see, when several have the id (a book's pages, a viewer's panels).
wxWindow* FindShownControl(wxWindow* parent, int32_t id) {
  for (wxWindow* child : parent->GetChildren()) {
    if (!child->IsShown()) continue;
    if (child->GetId() == id) return child;
    if (wxWindow* found = FindShownControl(child, id)) return found;
  }
  return nullptr;
}

// A control of the id that is on the screen; null when none is.
wxWindow* FindControlOnScreen(wxWindow* parent, int32_t id) {
  for (wxWindow* child : parent->GetChildren()) {
    if (!child->IsShown()) continue;
    if (child->GetId() == id && child->IsShownOnScreen()) return child;
    if (wxWindow* found = FindControlOnScreen(child, id)) return found;
  }
  return nullptr;
}

// Why a user could not reach the control; empty when they could. A menu entry has no window.
VoString Unreachable(wxWindow* control) {
  if (!control) return VoString();
  if (!control->IsShownOnScreen()) return "error\tthe control is hidden";
  if (!control->IsEnabled()) return "error\tthe control is disabled";
  return VoString();
}

// Why a user could not choose that button of a radio box; empty when they could.
VoString UnreachableItem(const VowxControlAccess& access, int32_t index) {
  auto* box = dynamic_cast<wxRadioBox*>(access.GetWindow());
  if (!box || index < 0 || index >= static_cast<int32_t>(box->GetCount())) return VoString();
  if (!box->IsItemShown(index)) return "error\tthat item is hidden";
  if (!box->IsItemEnabled(index)) return "error\tthat item is disabled";
  return VoString();
}

bool HasMenuEntry(wxWindow* window, int32_t id) {
  auto* frame = dynamic_cast<wxFrame*>(window);
  wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
  return bar && bar->FindItem(id);
}

// A spin control's own event for its new value, as its arrows, keys and a typed value send it.
void PostSpinEvent(const VowxControlAccess& access) {
  wxWindow* control = access.GetWindow();
  if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(control)) {
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, control->GetId(), spin->GetValue());
    event.SetEventObject(control);
    wxPostEvent(control->GetEventHandler(), event);
    return;
  }
  wxSpinEvent event(wxEVT_SPINCTRL, control->GetId());
  event.SetEventObject(control);
  event.SetPosition(access.GetInt());
  wxPostEvent(control->GetEventHandler(), event);
}

}  // namespace

std::unique_ptr<VowxTestCommandChannel> VowxTestCommandChannel::CreateFromEnvironment() {
  const char* named = getenv(kVariable);
  if (!named || !*named) return nullptr;
  return std::make_unique<VowxTestCommandChannel>(VoString(named));
}

VowxTestCommandChannel::VowxTestCommandChannel(const VoString& path)
    : path(path), logPath(path + ".log") {}

void VowxTestCommandChannel::SetWindow(wxWindow* target, ShowPageFunc show, BookFunc pages) {
  window = target;
  showPage = std::move(show);
  book = std::move(pages);
}

void VowxTestCommandChannel::ReadNewLines() {
  std::ifstream file(path.GetCString(), std::ios::binary);
  if (!file) return;
  file.seekg(static_cast<std::streamoff>(offset));
  std::string chunk(kMaxReadBytes, '\0');
  file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  chunk.resize(static_cast<size_t>(file.gcount()));
  offset += chunk.size();
  for (char c : chunk) {
    if (c != '\n') {
      // A runaway line is kept short and refused whole once it ends.
      if (partial.size() < kMaxLineBytes) partial += c;
      else partialTooLong = true;
      continue;
    }
    pending.push_back({partial, partialTooLong});
    partial.clear();
    partialTooLong = false;
  }
}

void VowxTestCommandChannel::Quit() {
  quitPending = false;
  if (window) window->Close(true);
  else wxTheApp->ExitMainLoop();
}

void VowxTestCommandChannel::OnTick() {
  if (quitPending) {
    if (!ModalDialog()) Quit();
    return;
  }
  if (waitTicks > 0) {
    --waitTicks;
    return;
  }
  // A user's next gesture comes after the program has handled the last one: on a loaded machine
  // the tick can come before the events a command posted, and the next command would overtake them.
  if (wxTheApp && wxTheApp->HasPendingEvents() && deferredTicks < kMaxDeferredTicks) {
    ++deferredTicks;
    return;
  }
  deferredTicks = 0;
  ReadNewLines();
  // Skipped lines take no tick: the next command runs now.
  while (!pending.empty()) {
    PendingLine next = pending.front();
    pending.pop_front();
    ++lineNumber;
    VoString line(next.text.data(), static_cast<int>(next.text.size()));
    VoTestCommand command;
    if (next.tooLong) {
      command.kind = VoTestCommand::Invalid;
      command.error = "the line is too long";
    } else {
      command = ParseTestCommand(line);
    }
    if (command.kind == VoTestCommand::None) continue;
    Run(command, line.Trim(" \t\r"));
    return;
  }
}

void VowxTestCommandChannel::Run(const VoTestCommand& command, const VoString& line) {
  VoString number;
  number.Format("%d\t", lineNumber);
  if (command.kind == VoTestCommand::Invalid) {
    DebugPrint(0, "Command line %d refused: %s\n", lineNumber, command.error.GetCString());
    Log(number + Escape(line) + "\terror\t" + command.error);
    return;
  }
  bool needsWindow =
      command.kind != VoTestCommand::Wait && command.kind != VoTestCommand::Quit && command.kind != VoTestCommand::Pause;
  if (needsWindow && !window) {
    Log(number + Escape(line) + "\terror\tthere is no main window");
    return;
  }
  const bool actsOnTarget = needsWindow && command.kind != VoTestCommand::Show && command.kind != VoTestCommand::Turn &&
                            command.kind != VoTestCommand::Window;
  if (actsOnTarget && !Target()) {
    Log(number + Escape(line) + "\terror\tthe window chosen is closed");
    return;
  }
  bool done = true;
  VoString result = "ok";
  const bool gesture = command.kind == VoTestCommand::Click || command.kind == VoTestCommand::Select ||
                       command.kind == VoTestCommand::Drop || command.kind == VoTestCommand::Type ||
                       command.kind == VoTestCommand::Set || command.kind == VoTestCommand::Key;
  // Only what a user can reach: a disabled or hidden control takes no gesture. A menu entry of
  // the same id is what a click chooses then.
  bool menuEntry = false;
  if (VoString refused = gesture ? Unreachable(Find(command.number)) : VoString(); !refused.IsEmpty()) {
    menuEntry = command.kind == VoTestCommand::Click && HasMenuEntry(Target(), command.number);
    if (!menuEntry) {
      Log(number + Escape(line) + "\t" + refused);
      return;
    }
  }
  switch (command.kind) {
    case VoTestCommand::Show:
    case VoTestCommand::Turn: {
      const bool turn = command.kind == VoTestCommand::Turn;
      wxBookCtrlBase* pages = turn && book ? book() : nullptr;
      if (turn && (!pages || command.number >= static_cast<int>(pages->GetPageCount()))) {
        result = "error\tthe window has no such page";
        break;
      }
      // Timed with the repaint, as a user waits for it.
      auto start = std::chrono::steady_clock::now();
      if (turn)
        pages->ChangeSelection(command.number);
      else if (showPage)
        showPage(command.number, command.flags);
      window->Update();
      std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
      // What the window made of it: the OEM edition, for one, shows page 1 for page 0.
      if (!turn && book) pages = book();
      if (pages)
        result.Format("ok\t%d\t%d\t%.3f", pages->GetSelection(),
                      static_cast<int>(pages->GetPageCount()), taken.count());
      break;
    }
    case VoTestCommand::Click:
      done = Click(command.number, menuEntry);
      break;
    case VoTestCommand::Select:
      result = Select(command.number, command.flags);
      break;
    case VoTestCommand::Drop:
      result = Drop(command.number, command.path);
      break;
    case VoTestCommand::Type:
      result = Type(command.number, command.path);
      break;
    case VoTestCommand::Set:
      result = Set(command.number, command.flags);
      break;
    case VoTestCommand::Screenshot:
      done = Screenshot(Target(), command.path);
      break;
    case VoTestCommand::ScreenshotDialog:
      done = Screenshot(FrontDialog(), command.path);
      break;
    case VoTestCommand::Hover:
      result = Hover(command.number);
      break;
    case VoTestCommand::Key:
      result = Key(command.number, command.path);
      break;
    case VoTestCommand::Activate: {
      wxWindow* target = Target();
      target->CallAfter([target] {
        wxActivateEvent event(wxEVT_ACTIVATE, true, target->GetId());
        event.SetEventObject(target);
        target->GetEventHandler()->ProcessEvent(event);
      });
      break;
    }
    case VoTestCommand::Report:
      result = Report(command.number);
      break;
    case VoTestCommand::Locate:
      result = Locate(command.number, command.flags);
      break;
    case VoTestCommand::Focus:
      result = Focus();
      break;
    case VoTestCommand::Controls:
      result = Controls();
      break;
    case VoTestCommand::Gettext:
      result = "ok\t" + Escape(VoString(dgettext(command.domain.GetCString(), command.path.GetCString())));
      break;
    case VoTestCommand::Window:
      result = SelectWindow(command.path);
      break;
    case VoTestCommand::Wait:
      waitTicks = command.number;
      break;
    case VoTestCommand::Pause:
      if (command.path == "hold")
        VowxFilteredComboBox::HoldPauses();
      else
        VowxFilteredComboBox::EndHeldPauses();
      break;
    case VoTestCommand::Quit:
      if (wxDialog* modal = ModalDialog()) {
        // Closing the window under an open modal dialog would destroy the dialog inside its
        // own event loop: the dialog is cancelled first, and the window closes once it is gone.
        modal->EndModal(wxID_CANCEL);
        quitPending = true;
        Log(number + Escape(line) + "\tok\tthe open dialog was cancelled first");
        return;
      }
      // Logged first: closing may end the program before this function returns.
      Log(number + Escape(line) + "\tok");
      Quit();
      return;
    default:
      break;
  }
  Log(number + Escape(line) + (done ? "\t" + result : VoString("\terror\tnot carried out")));
}

wxDialog* VowxTestCommandChannel::ModalDialog() {
  for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
    auto* dialog = dynamic_cast<wxDialog*>(*it);
    if (dialog && dialog->IsModal() && dialog->IsShown()) return dialog;
  }
  return nullptr;
}

wxDialog* VowxTestCommandChannel::FrontDialog() {
  if (wxDialog* modal = ModalDialog()) return modal;
  // The newest one, as it opens in front of those before it.
  for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
    auto* dialog = dynamic_cast<wxDialog*>(*it);
    if (dialog && dialog->IsShown()) return dialog;
  }
  return nullptr;
}

VoString VowxTestCommandChannel::SelectWindow(const VoString& name) {
  if (name.IsEmpty()) {
    otherWindow = false;
    other = nullptr;
    return "ok";
  }
  // Dialogs share their class's default name: of those, the shown one is meant, the newest when
  // several are (a closed one stays, hidden, until the next idle time destroys it).
  wxWindow* found = nullptr;
  for (wxWindow* top : wxTopLevelWindows) {
    if (top->IsBeingDeleted() || FromWxString(top->GetName()) != name) continue;
    if (!found || !found->IsShown() || top->IsShown()) found = top;
  }
  if (!found) return "error\tno window has that name";
  otherWindow = found != window.get();
  other = otherWindow ? found : nullptr;
  // Brought to the front as a user's click on it does: a screenshot shows only what is seen.
  RaiseWithoutActivating(found);
  return "ok";
}

wxWindow* VowxTestCommandChannel::Scope(int32_t id) const {
  // A modal dialog is what a user can reach while it is open.
  if (wxDialog* modal = ModalDialog(); modal && modal->FindWindow(id)) return modal;
  if (otherWindow) {
    wxWindow* shown = Target() ? FindShownControl(Target(), id) : nullptr;
    return shown ? shown->GetParent() : Target();
  }
  wxBookCtrlBase* pages = book ? book() : nullptr;
  wxWindow* page = pages && pages->GetSelection() >= 0 ? pages->GetPage(pages->GetSelection()) : nullptr;
  return page && page->FindWindow(id) ? page : window.get();
}

wxWindow* VowxTestCommandChannel::Find(int32_t id) const {
  // Unlike FindWindow, this also looks into the floating panels the window owns (the slider).
  wxWindow* scope = Scope(id);
  wxWindow* found = wxWindow::FindWindowById(id, scope);
  // Of controls that share the id (a hidden page's and the shown page's), the one a user sees.
  if (found && !found->IsShownOnScreen())
    if (wxWindow* seen = FindControlOnScreen(scope, id)) return seen;
  return found;
}

bool VowxTestCommandChannel::Click(int32_t id, bool menuEntry) {
  // A control's click comes from the control; a menu entry has no window of its own.
  wxWindow* scope = Scope(id);
  wxWindow* control = menuEntry ? nullptr : Find(id);
  wxWindow* target = Target();
  wxCommandEvent event(control ? wxEVT_BUTTON : wxEVT_MENU, id);
  event.SetEventObject(control ? static_cast<wxObject*>(control) : static_cast<wxObject*>(target));
  // The main window dispatches its controls' clicks by id; a dialog hears them from the control.
  wxPostEvent(control && scope != window && scope == ModalDialog() ? control : target, event);
  return true;
}

VoString VowxTestCommandChannel::Hover(int32_t id) {
  wxWindow* control = Find(id);
  if (!control || !control->IsShownOnScreen()) return "error\tno control shown has that id";
  // The pointer at the control's middle is over the innermost window there, as a user's is: a
  // grid's cell window, a list's rows.
  const wxPoint at = control->ClientToScreen(wxPoint(control->GetClientSize().x / 2, control->GetClientSize().y / 2));
  wxWindow* under = control;
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (wxWindow* child : under->GetChildren()) {
      if (!child->IsTopLevel() && child->IsShownOnScreen() && child->GetScreenRect().Contains(at)) {
        under = child;
        deeper = true;
        break;
      }
    }
  }
  // What the pointer sends as it comes in over that window and moves on it.
  for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_MOTION}) {
    wxMouseEvent event(type);
    event.SetEventObject(under);
    event.SetPosition(under->ScreenToClient(at));
    under->GetEventHandler()->ProcessEvent(event);
  }
  return "ok";
}

VoString VowxTestCommandChannel::Select(int32_t id, int32_t index) {
  if (auto* list = dynamic_cast<wxListCtrl*>(Find(id))) {
    if (index >= list->GetItemCount()) return "error\tthe list has no row of that index";
    // As a click on the row: it alone is selected, and the list reports that itself.
    for (long row = 0; row < list->GetItemCount(); ++row)
      if (row != index) list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->EnsureVisible(index);
    return "ok";
  }
  // A filtered box offers the user only the rows its filter shows: the index is one of those,
  // and choosing it is a click on that row (the filter clears, the event names the entry).
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(Find(id))) {
    if (index >= box->GetVisibleCount()) return "error\tthe control has no item of that index";
    box->CallAfter([box, index] {
      if (index < box->GetVisibleCount()) box->ChooseRow(index);
    });
    return "ok";
  }
  VowxControlAccess access(Find(id));
  wxWindow* control = access.GetWindow();
  if (!control || !HasItems(access.GetKind())) return "error\tno control with items has that id";
  if (index >= access.GetCount()) return "error\tthe control has no item of that index";
  if (VoString refused = UnreachableItem(access, index); !refused.IsEmpty()) return refused;
  // The event the control sends for a user's choice, from the control.
  wxEventType type = wxEVT_CHOICE;
  switch (access.GetKind()) {
    case VowxControlAccess::KindComboBox:
    case VowxControlAccess::KindFilteredComboBox:
    case VowxControlAccess::KindOwnComboBox:
      type = wxEVT_COMBOBOX;
      break;
    case VowxControlAccess::KindListBox:
      type = wxEVT_LISTBOX;
      break;
    case VowxControlAccess::KindRadioBox:
      type = wxEVT_RADIOBOX;
      break;
    default:
      break;
  }
  control->CallAfter([control, id, index, type] {
    VowxControlAccess access(control);
    if (index >= access.GetCount()) return;
    // A radio box keeps no item list: its button is set as a click sets it.
    if (access.GetKind() == VowxControlAccess::KindRadioBox)
      access.SetInt(index);
    else
      access.Select(index);
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    event.SetInt(index);
    event.SetString(ToWxString(access.GetItemString(index)));
    control->GetEventHandler()->ProcessEvent(event);
  });
  return "ok";
}

VoString VowxTestCommandChannel::Key(int32_t id, const VoString& key) {
  wxWindow* control = Find(id);
  if (!control) return "error\tno control has that id";
  // Keys go where the user's keys go: a profile box's dropped-down list, else its text field.
  wxWindow* target = control;
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(control)) {
    if (box->IsPopupShown() && box->GetFilteredPopup())
      target = box->GetFilteredPopup()->GetControl();
    else if (box->GetTextCtrl())
      target = box->GetTextCtrl();
  }
  static const struct {
    const char* name;
    int code;
  } kNamed[] = {{"Up", WXK_UP}, {"Down", WXK_DOWN}, {"Return", WXK_RETURN}, {"Escape", WXK_ESCAPE},
                {"Back", WXK_BACK}, {"Space", WXK_SPACE}};
  // One printable character is its own code; the parser takes no other single character.
  int code = key.GetLength() == 1 ? static_cast<int>(static_cast<unsigned char>(key[0])) : static_cast<int>(WXK_NONE);
  for (const auto& named : kNamed)
    if (key == named.name) code = named.code;
  const bool printable = code >= WXK_SPACE && code < WXK_DELETE;
  const wxChar unicode = printable ? static_cast<wxChar>(code) : static_cast<wxChar>(WXK_NONE);
  target->CallAfter([target, code, unicode] { PressKey(target, code, unicode); });
  return "ok";
}

void VowxTestCommandChannel::PressKey(wxWindow* target, int code, wxChar unicode) {
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = code;
  down.m_uniChar = unicode;
  down.SetEventObject(target);
  if (target->GetEventHandler()->ProcessEvent(down) || unicode == WXK_NONE) return;
  wxKeyEvent character(down);
  character.SetEventType(wxEVT_CHAR);
  target->GetEventHandler()->ProcessEvent(character);
}

VoString VowxTestCommandChannel::Drop(int32_t id, const VoString& file) {
  wxWindow* control = Find(id);
  auto* target = control ? dynamic_cast<wxFileDropTarget*>(control->GetDropTarget()) : nullptr;
  if (!target) return "error\tno control that takes dropped files has that id";
  wxArrayString names;
  names.push_back(ToWxString(file));
  target->OnDropFiles(0, 0, names);
  return "ok";
}

VoString VowxTestCommandChannel::Type(int32_t id, const VoString& text) {
  VowxControlAccess access(Find(id));
  if (access.GetKind() == VowxControlAccess::KindSpin || access.GetKind() == VowxControlAccess::KindSpinDouble) {
    // The field takes the typed text as it does when the user leaves it; a new value is reported.
    const VoString before = access.GetString();
    access.SetString(text);
    if (access.GetString() != before) PostSpinEvent(access);
    return "ok";
  }
  auto* entry = dynamic_cast<wxTextEntry*>(access.GetWindow());
  if (!entry) return "error\tno text field or spin control has that id";
  // SetValue sends the text event that typing sends.
  entry->SetValue(ToWxString(text));
  return "ok";
}

VoString VowxTestCommandChannel::Set(int32_t id, int32_t value) {
  VowxControlAccess access(Find(id));
  wxWindow* control = access.GetWindow();
  if (control && access.GetKind() == VowxControlAccess::KindBook) {
    // A tab chosen: the notebook sends its own page events, as for a click on the tab.
    if (value < 0 || value >= access.GetCount()) return "error\tthe notebook has no tab of that index";
    access.SetInt(value);
    return "ok";
  }
  if (control && access.GetKind() == VowxControlAccess::KindRadioBox) return Select(id, value);
  if (control && (access.GetKind() == VowxControlAccess::KindSpin || access.GetKind() == VowxControlAccess::KindSpinDouble)) {
    access.SetInt(value);
    PostSpinEvent(access);
    return "ok";
  }
  wxEventType type = wxEVT_NULL;
  switch (access.GetKind()) {
    case VowxControlAccess::KindCheckBox: type = wxEVT_CHECKBOX; break;
    case VowxControlAccess::KindRadioButton: type = wxEVT_RADIOBUTTON; break;
    case VowxControlAccess::KindToggle: type = wxEVT_TOGGLEBUTTON; break;
    case VowxControlAccess::KindSlider: type = wxEVT_SLIDER; break;
    default: break;
  }
  if (!control || type == wxEVT_NULL)
    return "error\tno check box, radio button, radio box, slider, spin control or notebook has that id";
  access.SetInt(value);
  wxCommandEvent event(type, id);
  event.SetEventObject(control);
  event.SetInt(access.GetInt());
  wxPostEvent(control->GetEventHandler(), event);
  return "ok";
}

bool VowxTestCommandChannel::Screenshot(wxWindow* target, const VoString& file) {
  if (!target || !target->IsShownOnScreen()) return false;
  const wxSize size = target->GetClientSize();
  if (size.x <= 0 || size.y <= 0) return false;
  // A window other than the main one may have gone behind it since it was chosen.
  if (target != window.get() && target->IsTopLevel()) RaiseWithoutActivating(target);
  // What is pending is painted now, in the window and in the panels floating above it.
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShownOnScreen()) top->Update();
  // As the screen shows it, floating panels and all.
  wxImage picture = CaptureScreenArea(wxRect(target->ClientToScreen(wxPoint(0, 0)), size));
  if (!picture.IsOk()) {
    // Elsewhere the window's own surface, without what covers it.
    wxBitmap own(size.x, size.y, 24);
    {
      wxClientDC source(target);
      wxMemoryDC memory(own);
      memory.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    picture = own.ConvertToImage();
  }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return picture.SaveFile(ToWxString(file), wxBITMAP_TYPE_PNG);
}

VoString VowxTestCommandChannel::Report(int32_t id) {
  VowxControlAccess access(Find(id));
  wxWindow* control = access.GetWindow();
  VoString items;
  int32_t count = control && HasItems(access.GetKind()) ? access.GetCount() : 0;
  auto* rows = dynamic_cast<wxListCtrl*>(control);
  for (int32_t i = 0; i < count; ++i) {
    if (i) items += " | ";
    items += access.GetItemString(i);
    // The other cells of a list's row follow its first, TAB-separated.
    for (int column = 1; rows && column < rows->GetColumnCount(); ++column)
      items += "\t" + FromWxString(rows->GetItemText(i, column));
  }
  VoString report;
  report.Format("%d\t%d\t%d\t", control ? 1 : 0, control && access.IsEnabled() ? 1 : 0,
                control && access.IsShown() ? 1 : 0);
  // A patch grid counts the patches it holds.
  if (auto* grid = dynamic_cast<VowxColorPatchesPane*>(control)) count = grid->GetPatchCount();
  // A table lists its rows, the cells of each TAB-separated.
  if (auto* table = dynamic_cast<wxGrid*>(control)) {
    count = table->GetNumberRows();
    for (int32_t row = 0; row < count; ++row) {
      if (row) items += " | ";
      for (int column = 0; column < table->GetNumberCols(); ++column)
        items += (column ? "\t" : "") + FromWxString(table->GetCellValue(row, column));
    }
  }
  VoString counted;
  counted.Format("\t%d\t", count);
  return report + Escape(control ? access.GetString() : VoString()) + counted + Escape(items);
}

namespace {

// An item's rectangle in the control's client area: a list's or grid's row, a notebook's tab, a
// row of a dropped-down list (in the list's own window, returned in `in`), with the item's text.
// Empty when the control has no such item in view.
wxRect ItemRect(wxWindow* control, int32_t index, wxWindow** in, wxString* text) {
  *in = control;
  wxRect rect;
  if (auto* list = dynamic_cast<wxListCtrl*>(control)) {
    if (index < list->GetItemCount()) {
      list->GetItemRect(index, rect);
      *text = list->GetItemText(index);
    }
  } else if (auto* grid = dynamic_cast<wxGrid*>(control)) {
    if (index < grid->GetNumberRows()) {
      rect = grid->CellToRect(index, 0);
      grid->CalcScrolledPosition(rect.x, rect.y, &rect.x, &rect.y);
      *in = grid->GetGridWindow();
      *text = grid->GetCellValue(index, 0);
    }
  } else if (auto* combo = dynamic_cast<wxComboCtrl*>(control)) {
    auto* rows = dynamic_cast<wxVListBoxComboPopup*>(combo->GetPopupControl());
    if (rows && combo->IsPopupShown() && index < static_cast<int32_t>(rows->GetCount())) {
      rect = rows->GetItemRect(index);
      *in = rows;
      *text = rows->GetString(index);
    }
  } else if (auto* tabs = dynamic_cast<wxNotebook*>(control)) {
    // The toolkit tells only which tab lies under a point: the tab band is searched.
    const int band = tabs->GetPageCount() ? tabs->GetPage(0)->GetPosition().y : 0;
    for (int y = 0; y < band; y += 2)
      for (int x = 0; x < tabs->GetClientSize().x; x += 2)
        if (tabs->HitTest(wxPoint(x, y)) == index) rect.Union(wxRect(x, y, 2, 2));
    if (index < static_cast<int32_t>(tabs->GetPageCount())) *text = tabs->GetPageText(index);
  }
  // Only what the user can see: a row scrolled out of view is not there to click.
  if (!rect.IsEmpty()) rect.Intersect(wxRect((*in)->GetClientSize()));
  return rect;
}

}  // namespace

VoString VowxTestCommandChannel::Locate(int32_t id, int32_t index) {
  wxWindow* control = Find(id);
  if (!control || !control->IsShownOnScreen()) return "error\tno control shown has that id";
  // A dropped-down list's window as the screen shows it, with the count of rows it holds.
  if (index == VoTestCommand::kDroppedList) {
    auto* combo = dynamic_cast<wxComboCtrl*>(control);
    wxWindow* list = combo && combo->IsPopupShown() ? combo->GetPopupWindow() : nullptr;
    auto* rows = combo ? dynamic_cast<wxVListBoxComboPopup*>(combo->GetPopupControl()) : nullptr;
    if (!list || !rows) return "error\tthe control has no list dropped down";
    const wxRect at = list->GetScreenRect();
    VoString result;
    result.Format("ok\t%d\t%d\t%d\t%d\t%u", at.x, at.y, at.width, at.height, rows->GetCount());
    return result;
  }
  wxWindow* in = control;
  wxString text;
  const wxRect rect = index < 0 ? wxRect(control->GetClientSize()) : ItemRect(control, index, &in, &text);
  // The control itself reports its value: a check box's state, a slider's or spin's position.
  if (index < 0) text = wxString::Format("%d", VowxControlAccess(control).GetInt());
  if (rect.IsEmpty()) return "error\tthe control shows no item of that index";
  const wxPoint at = in->ClientToScreen(rect.GetPosition());
  VoString result;
  result.Format("ok\t%d\t%d\t%d\t%d\t", at.x, at.y, rect.width, rect.height);
  return result + Escape(FromWxString(text));
}

namespace {

// The window with the keyboard. Some controls (a choice) give their focus to a part the toolkit
// made, which the window system knows but FindFocus does not: it is looked up from the widget the
// active top-level window focuses.
wxWindow* KeyboardFocus() {
  if (wxWindow* focus = wxWindow::FindFocus()) return focus;
  for (wxWindow* top : wxTopLevelWindows) {
    auto* window = dynamic_cast<wxTopLevelWindow*>(top);
    if (window && window->IsActive()) return ToolkitFocusIn(window);
  }
  return nullptr;
}

}  // namespace

VoString VowxTestCommandChannel::Focus() {
  wxWindow* focus = KeyboardFocus();
  if (!focus) return "ok\tnone";
  // A part of a control (a combo box's field, a list's rows) stands for the control, as `controls`
  // lists it.
  wxWindow* control = focus;
  for (wxWindow* up = focus->GetParent(); up && !up->IsTopLevel(); up = up->GetParent())
    if (IsWholeControl(up)) control = up;
  wxWindow* top = wxGetTopLevelParent(control);
  VoString result;
  result.Format("ok\t%d\t%s\t%d\t%d\t", control->GetId(), FromWxString(control->GetClassInfo()->GetClassName()).GetCString(),
                control->IsShownOnScreen() ? 1 : 0, control->IsEnabled() ? 1 : 0);
  // The toolkit names the focus it will give once its window is activated; keys reach it only
  // when the window system has done so.
  auto* topLevel = dynamic_cast<wxTopLevelWindow*>(top);
  return result + Escape(top ? FromWxString(top->GetName()) : VoString()) + "\t" + Escape(FromWxString(control->GetLabel())) +
         (topLevel && topLevel->IsActive() ? "\t1" : "\t0");
}

namespace {

// Whether the keyboard may come to the window: not where it declines it (an ink's swatch), nor
// to a choice without entries, which GTK shows greyed and never focuses.
bool TakesKeys(wxWindow* window) {
  const auto* choice = dynamic_cast<wxChoice*>(window);
  return window->AcceptsFocusFromKeyboard() && !(choice && choice->IsEmpty());
}

// The shown windows under `parent`, as "id,class,enabled,inPage,takesKeys"; a control's own parts
// (a combo box's field) are not listed, a container's children are.
void ListShown(wxWindow* parent, wxWindow* page, VoString* out) {
  for (wxWindow* child : parent->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShownOnScreen()) continue;
    bool inPage = false;
    for (wxWindow* up = child; up && !inPage; up = up->GetParent()) inPage = up == page;
    VoString entry;
    entry.Format("%s%d,%s,%d,%d,%d", out->IsEmpty() ? "" : " ", child->GetId(),
                 FromWxString(child->GetClassInfo()->GetClassName()).GetCString(), child->IsEnabled() ? 1 : 0,
                 inPage ? 1 : 0, TakesKeys(child) ? 1 : 0);
    *out += entry;
    if (!IsWholeControl(child)) ListShown(child, page, out);
  }
}

}  // namespace

VoString VowxTestCommandChannel::Controls() {
  wxBookCtrlBase* pages = book && !otherWindow ? book() : nullptr;
  wxWindow* page = pages && pages->GetSelection() >= 0 ? pages->GetPage(pages->GetSelection()) : nullptr;
  VoString list;
  ListShown(Target(), page, &list);
  return "ok\t" + list;
}

void VowxTestCommandChannel::Log(const VoString& entry) {
  FILE* file = fopen(logPath.GetCString(), "a");
  if (!file) return;
  fprintf(file, "%s\n", entry.GetCString());
  fclose(file);
}
