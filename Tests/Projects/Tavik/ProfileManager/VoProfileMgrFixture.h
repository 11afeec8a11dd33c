// The profile manager under test: its page built into a frame as the main window builds it, the
// object bound to it, and the frame routing the page's events to the object as the main window
// does (ProfileMgrPage); with the fake library in place of the real one (ProfileMgrHost).
#pragma once

#include <wx/listctrl.h>
#include <wx/slider.h>

#include <string>
#include <vector>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoProfileMgrMessageIds.h"
#include "VowxControlAccess.h"
#include "VowxProfileMgrObj.h"
#include "VowxProfileMgr_wdr.h"

// The profile-manager context the fake library names: positive, outside the comm-id range.
constexpr VoCommId kProfileMgrHandle = 300019;

class ProfileMgrPage {
public:
  explicit ProfileMgrPage(bool bind = true, bool addressed = true) {
    frame = new wxFrame(nullptr, wxID_ANY, "Tavik", wxDefaultPosition, wxSize(1190, 850));
    page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    ProfileMgrSplitterDialogFunc(page, false, true);
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    frame->GetSizer()->Add(page, 1, wxGROW);
    object = new VowxProfileMgrObj();
    for (wxEventType type : {wxEVT_BUTTON, wxEVT_CHOICE, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_SLIDER,
                             wxEVT_TEXT, wxEVT_MENU})
      frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) { object->OnCommand(event); });
    for (wxEventType type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_RIGHT_CLICK,
                             wxEVT_LIST_COL_END_DRAG})
      frame->Bind(wxEventTypeTag<wxListEvent>(type), [this](wxListEvent& event) { object->OnListEvent(event); });
    frame->Show();
    frame->Layout();
    if (bind) object->InitPanel(page);
    if (addressed) object->SetCommId(kProfileMgrHandle);
    VoPumpEvents();
  }
  // The window goes first: its last events still reach the object.
  ~ProfileMgrPage() {
    frame->Destroy();
    VoPumpEvents();
    object->Release();
  }

  // Selects exactly these rows as the user does (the list's own events follow).
  void SelectRows(std::initializer_list<int> rows) {
    wxListCtrl* list = object->GetProfileList();
    for (int i = 0; i < list->GetItemCount(); ++i) list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    for (int row : rows) list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }

  // As the user: the control takes the value and sends the command event it sends.
  void Click(int id) { Command(id, wxEVT_BUTTON, 0); }
  void Check(int id, bool on) {
    VowxControlAccess(page, id).SetBool(on);
    Command(id, wxEVT_CHECKBOX, on ? 1 : 0);
  }
  void Choose(int id, int index) {
    VowxControlAccess(page, id).Select(index);
    Command(id, wxEVT_CHOICE, index);
  }
  void Slide(int id, int value) {
    VowxControlAccess(page, id).SetInt(value);
    Command(id, wxEVT_SLIDER, value);
  }
  void Radio(int id) {
    VowxControlAccess(page, id).SetBool(true);
    Command(id, wxEVT_RADIOBUTTON, 1);
  }
  // A text field's SetValue reports the change as typing does.
  void Type(int id, const std::string& text) {
    if (auto* field = dynamic_cast<wxTextCtrl*>(page->FindWindow(id))) field->SetValue(wxString::FromUTF8(text));
  }
  void Command(int id, wxEventType type, int value) {
    wxWindow* control = page->FindWindow(id);
    ASSERT_NE(control, nullptr) << id;
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
  }
  // A menu entry chosen: its command reaches the object through the window, as a popup's does.
  void Menu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    page->GetEventHandler()->ProcessEvent(event);
  }

  VowxControlAccess Control(int id) const { return VowxControlAccess(page, id); }
  std::string Text(int id) const { return Control(id).GetString().GetCString(); }
  template <class T>
  T* Get(int id) const {
    return dynamic_cast<T*>(page->FindWindow(id));
  }
  // The list's row as "cell0|cell1|..." over its columns.
  static std::string Row(wxListCtrl* list, int row) {
    std::string text;
    for (int column = 0; column < list->GetColumnCount(); ++column)
      text += (column ? "|" : "") + VoUtf8(list->GetItemText(row, column));
    return text;
  }
  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    wxListCtrl* list = object->GetProfileList();
    for (int i = 0; i < list->GetItemCount(); ++i)
      if (list->GetItemState(i, wxLIST_STATE_SELECTED)) rows.push_back(i);
    return rows;
  }
  wxFrame* frame = nullptr;
  wxPanel* page = nullptr;
  VowxProfileMgrObj* object = nullptr;
};

// Constructed before the page, which asks the library as it binds.
struct VoFakeLibraryHolder {
  VoFakeLibrary library;
};

class ProfileMgrHost : public VoFakeLibraryHolder, public ProfileMgrPage {
public:
  explicit ProfileMgrHost(bool bind = true, bool addressed = true) : ProfileMgrPage(bind, addressed) {}

  // As the library: a message to the profile-manager context.
  void Receive(int id, int64_t param = 0, const std::string& text = std::string(), int64_t value = 0) {
    library.Send(id, kProfileMgrHandle, param, text, value);
  }
  // Rows "Profile <n>.icc", "Output", "CMYK", "Lab" in the library's order.
  void AddRows(int count) {
    for (int i = 0; i < count; ++i) Receive(MsgProfileRow, 0, "Profile " + std::to_string(i) + ".icc\tOutput\tCMYK\tLab");
  }
  std::vector<VoFakeCall> Sent(int id) const { return library.Calls(id); }
};

// A call as "param value text", for comparisons.
inline std::string Call(const VoFakeCall& call) {
  return std::to_string(call.param) + " " + std::to_string(call.value) + " " + call.text;
}
inline std::vector<std::string> Calls(const std::vector<VoFakeCall>& calls) {
  std::vector<std::string> lines;
  for (const VoFakeCall& call : calls) lines.push_back(Call(call));
  return lines;
}
