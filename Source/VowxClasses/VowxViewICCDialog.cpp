/*
 * Shows a profile's tags in a list above a book of panels and carries messages both ways.
 * HandleMessage turns incoming messages into rows, pages, menu items and choice items, while the
 * event handlers turn user actions into messages that Send addresses to the window's own handle.
 * ReplyWithSelectedRows differs: it answers to a target named in the request. List, choice and
 * status field are looked up by id at each use and skipped when absent; the book is looked up
 * once, in the constructor, and its pages must stay in step with the panel array.
 */
#include "VowxViewICCDialog.h"

#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <vector>

#include "VoColorSpace.h"
#include "VowxBook.h"
#include "VowxFileDropTarget.h"
#include "VowxMenuTools.h"
#include "VowxMessageIds.h"
#include "VowxItemEditor.h"
#include "VowxUIHelpers.h"
#include "VowxViewICC_wdr.h"
#include "wxVoViewICCGraphPanel.h"
#include "wxVoViewICCHeaderPanel.h"
#include "wxVoViewICCHexDumpPanel.h"
#include "wxVoViewICCTextDumpPanel.h"

wxIMPLEMENT_CLASS(VowxViewICCDialog, VowxFrame);

// The wxID_ANY entries catch the text, button and choice events of all controls that reach the
// frame, so OnCommand has to skip those it does not know.
wxBEGIN_EVENT_TABLE(VowxViewICCDialog, VowxFrame)
  EVT_MENU_RANGE(VowxViewICCDialog::kFirstMenuId, VowxViewICCDialog::kLastMenuId,
                 VowxViewICCDialog::OnMenu)
  EVT_TEXT(wxID_ANY, VowxViewICCDialog::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxViewICCDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxViewICCDialog::OnCommand)
  EVT_LIST_ITEM_SELECTED(IdViewICCTagList, VowxViewICCDialog::OnTagSelected)
  EVT_LIST_ITEM_ACTIVATED(IdViewICCTagList, VowxViewICCDialog::OnTagActivated)
wxEND_EVENT_TABLE()

namespace {

// The position in this table is the column index. Column 0 holds the row number that AddTagRow
// makes itself; the cells of a tag row's text fill the columns from "Signature" on, so a new
// column must match the order of the cells sent.
constexpr struct {
  const char* title;
  int width;
} kColumns[] = {{"No", 40},   {"Signature", 80}, {"Type", 80},
                {"Size", 80}, {"Offset", 80},    {"Info", 300}};

}  // namespace

VowxViewICCDialog::VowxViewICCDialog(wxWindow* parent, VoCommId handle)
    : VowxFrame(handle, parent, wxID_ANY, "Text", wxDefaultPosition, wxDefaultSize,
                wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                    wxRESIZE_BORDER,
                "frame") {
  // The controls must exist before anything below, which finds them by id.
  ViewICCDialogFunc(this, true, true);
  if (wxListCtrl* list = GetTagList()) {
    for (int i = 0; i < static_cast<int>(WXSIZEOF(kColumns)); ++i)
      list->InsertColumn(i, kColumns[i].title, wxLIST_FORMAT_LEFT);
    for (int i = 0; i < static_cast<int>(WXSIZEOF(kColumns)); ++i)
      list->SetColumnWidth(i, kColumns[i].width);
  }
  book = wxDynamicCast(FindWindow(IdViewICCBook), VowxBook);
  // The placeholder page has to go before the first panel arrives: SelectPanel uses an index into
  // the panel array as the page index, and a page left in front would shift them by one.
  if (book && book->GetPageCount() > 0) book->DeletePage(0);
  auto* splitter = wxDynamicCast(FindWindow(IdViewICCSplitter), wxSplitterWindow);
  if (splitter) splitter->SetSashGravity(0.4);
  // The viewer looks like a dialog.
  const wxColour dialogColour = wxDialog::GetClassDefaultAttributes().colBg;
  if (GetBackgroundColour() != dialogColour) {
    SetBackgroundColour(dialogColour);
    Refresh();
    Update();
  }
  SetMenuBar(new wxMenuBar);
  InstallFileDropTarget(this, kMsgOpenFile, handle, 0, 0);
  // The fitted layout is only as tall as the panel row: the tag list would start hidden. A
  // size that shows both panes comes first; a stored geometry still wins.
  SetSize(FromDIP(wxSize(760, 640)));
  Layout();
  // The sash is placed after Layout, when the splitter has its real height: a client height of 500
  // puts it at 200. The 2/5 matches the gravity of 0.4 set above, so later resizing keeps about
  // the same split.
  if (splitter) {
    splitter->SetMinimumPaneSize(FromDIP(60));
    splitter->SetSashPosition(splitter->GetClientSize().y * 2 / 5);
  }
  MakeUniqueName("ViewICCDlg");
  RestoreGeometry(VoString());
}

VowxViewICCDialog::~VowxViewICCDialog() = default;

wxListCtrl* VowxViewICCDialog::GetTagList() const {
  return wxDynamicCast(FindWindow(IdViewICCTagList), wxListCtrl);
}

void VowxViewICCDialog::Send(int id, int64_t param, const VoString& text) {
  SendToApp(VoCommMessage(id, GetCommId(), param, text, 0));
}

// The 64-bit parameter is read as a panel handle up front, but it means that only for the panel
// messages; the choice and row requests read the parameter afresh. Ids not listed go to the frame.
void VowxViewICCDialog::HandleMessage(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const auto panelHandle = static_cast<VoCommId>(message.GetParam64());
  switch (message.GetId()) {
    case kMsgAddMenuItem:
      // 5003 is the header row's message: never a menu command.
      if (message.GetParam() != MsgViewerHeaderPanel)
        AddMenuItemByPath(GetMenuBar(), message.GetParam(), text, -1, VoString());
      break;
    case MsgViewerTagList:
      // An empty text clears the list, header row included; the next row sent brings the header
      // back through AddTagRow.
      if (!text.IsEmpty())
        AddTagRow(text);
      else if (wxListCtrl* list = GetTagList())
        list->DeleteAllItems();
      break;
    case MsgViewerAddTextPanel:
      if (book) AddPanel(new wxVoViewICCTextDumpPanel(book, panelHandle));
      break;
    case MsgViewerAddHexPanel:
      if (book) AddPanel(new wxVoViewICCHexDumpPanel(book, panelHandle));
      break;
    case MsgViewerAddGraphPanel:
    case MsgViewerAddGraphPanel2:
      if (book) AddPanel(new wxVoViewICCGraphPanel(book, panelHandle));
      break;
    case MsgViewerHeaderPanel:
      if (book) AddPanel(new wxVoViewICCHeaderPanel(book, panelHandle));
      break;
    case MsgViewerSelectPanel:
      SelectPanel(panelHandle);
      break;
    case MsgViewerChoiceItems:
      if (auto* choice = wxDynamicCast(FindWindow(IdViewICCChoice), wxChoice)) {
        // As with the tag list, an empty text clears. Items past kMaxListItems are dropped without
        // an answer.
        if (text.IsEmpty())
          choice->Clear();
        else if (choice->GetCount() < static_cast<unsigned>(kMaxListItems))
          choice->Append(ToWxString(ClipItemText(text)));
      }
      break;
    case MsgViewerChoice:
      // SetSelection raises no choice event in wxWidgets, so a selection made here is not sent
      // back by OnCommand.
      if (auto* choice = wxDynamicCast(FindWindow(IdViewICCChoice), wxChoice)) {
        // An index the choice does not have is ignored.
        if (message.GetParam64() >= 0 && message.GetParam64() < choice->GetCount())
          choice->SetSelection(message.GetParam());
      }
      break;
    case MsgViewerCollectRows:
      ReplyWithSelectedRows(message.GetParam64());
      break;
    case MsgViewerStatusText:
      if (auto* status = wxDynamicCast(FindWindow(IdViewICCStatus), wxTextCtrl))
        ShowFieldText(status, ToWxString(ClipFieldText(status, text)), false);
      break;
    default:
      VowxFrame::HandleMessage(message);
  }
}

// Appends one tag from tab-separated cells. On an empty list the header row is made first, so the
// first tag lands in row 1 with number 1 and item data 1. Row, number and item data stay equal
// because rows are only appended or all cleared, and OnTagSelected relies on that when it counts
// from the row.
void VowxViewICCDialog::AddTagRow(const VoString& text) {
  wxListCtrl* list = GetTagList();
  if (!list) return;
  const int columns = list->GetColumnCount();
  long number = list->GetItemCount();
  if (number == 0) {
    list->InsertItem(0, wxEmptyString);
    list->SetItemData(0, 0);
    if (columns > 1) list->SetItem(0, 1, "header");
    number = 1;
  }
  std::vector<VoString> cells;
  // One column is taken by the number, so six columns leave room for five cells: cell 0 goes to
  // column 1, cell 4 to column 5. Missing cells leave their columns blank.
  text.Split(cells, '\t', static_cast<size_t>(std::max(columns - 1, 0)));
  const long row = list->InsertItem(number, wxString::Format("%2ld", number));
  list->SetItemData(row, number);
  for (int cell = 0; cell < static_cast<int>(cells.size()) && cell + 1 < columns; ++cell)
    list->SetItem(row, cell + 1, ToWxLabel(cells[cell]));
}

// Needs a book; HandleMessage checks for it before creating the panel. Page and array entry are
// added together so that page i is panels[i], which SelectPanel depends on. The new panel becomes
// the visible page.
void VowxViewICCDialog::AddPanel(wxVoViewICCPanel* panel) {
  book->AddPage(panel, wxEmptyString, true);
  book->SetSelection(book->GetPageCount() - 1);
  panels.Add(panel);
}

// A handle that no panel has leaves the current page as it is.
void VowxViewICCDialog::SelectPanel(VoCommId handle) {
  if (!book) return;
  for (int i = 0; i < panels.GetCount(); ++i) {
    if (panels.GetAt(i)->GetCommId() == handle) {
      book->SetSelection(i);
      return;
    }
  }
}

// Sends one reply for each selected tag, to the target held in the low 32 bits of the token.
// Selected rows 1 and 3 give the replies 0 and 2. The search runs upwards, so a selected header is
// met first and stops the loop before a reply has gone out.
void VowxViewICCDialog::ReplyWithSelectedRows(int64_t token) {
  wxListCtrl* list = GetTagList();
  if (!list) return;
  const auto target = static_cast<VoCommId>(static_cast<int32_t>(token));
  for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
       row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
    // The header row is no tag: a selection that holds it answers nothing.
    if (row == 0) break;
    SendToApp(VoCommMessage(MsgReply, target, list->GetItemData(row) - 1, VoString(), 0));
  }
}

// Row 0 asks for the header panel; row 3 reports tag index 2.
void VowxViewICCDialog::OnTagSelected(wxListEvent& event) {
  const long row = event.GetIndex();
  if (row == 0)
    Send(MsgViewerHeaderPanel);
  else
    Send(MsgViewerTagSelected, row - 1);
}

void VowxViewICCDialog::OnTagActivated(wxListEvent& event) {
  if (event.GetIndex() != 0) EditSignature();
}

// The search gives -1 when nothing is selected and 0 for the header, and neither has a signature
// to edit. With several rows selected only the topmost is edited.
void VowxViewICCDialog::EditSignature() {
  wxListCtrl* list = GetTagList();
  if (!list) return;
  const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (row <= 0) return;
  const long number = static_cast<long>(list->GetItemData(row));
  if (number == 0) return;
  // wxGetTextFromUser returns an empty string on Cancel too, so cancelling and confirming an empty
  // field both end without a message.
  const VoString answer = FromWxString(
      wxGetTextFromUser("Enter Signature", "hallo", wxEmptyString, this, wxDefaultCoord,
                        wxDefaultCoord, true));
  if (answer.IsEmpty()) return;
  // The library would write whatever it gets into the profile's tag table.
  if (!IsSignatureText(answer)) {
    ShowMessageDialog(this, "A tag signature is four ASCII characters, such as \"desc\".", "Enter Signature",
                      wxOK | wxICON_INFORMATION);
    return;
  }
  Send(MsgViewerEditSignature, number - 1, answer);
}

// Most commands go to the library as their bare id. Saving and signature editing need input from
// the user first, so they are handled here.
void VowxViewICCDialog::OnMenu(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id < kFirstMenuId || id > kLastMenuId) {
    VowxFrame::OnMenu(event);
    return;
  }
  if (id == kMsgSaveAs) {
    wxFileDialog dialog(this, "Select a file", wxEmptyString, wxEmptyString, "*.icc",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    wxArrayString paths;
    // The library gets one message either way: the chosen path, or a tick when the dialog is
    // cancelled.
    if (RunFileDialog(dialog, paths) == wxID_OK && !paths.IsEmpty())
      Send(kMsgSaveAs, 0, FromWxString(paths[0]));
    else
      Send(MsgIdleTick);
  } else if (id == MsgViewerEditSignature) {
    EditSignature();
    // The tick follows whether or not EditSignature sent a change.
    Send(MsgIdleTick);
  } else {
    Send(id);
  }
}

void VowxViewICCDialog::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case IdViewICCChoice:
      if (auto* choice = wxDynamicCast(FindWindow(IdViewICCChoice), wxChoice))
        Send(MsgViewerChoice, choice->GetSelection());
      break;
    case IdViewICCCommit:
      Send(MsgViewerPanelCommand);
      break;
    default:
      // Skipping lets wxWidgets look further for a handler; without it, events of the other
      // controls would end here.
      event.Skip();
  }
}
