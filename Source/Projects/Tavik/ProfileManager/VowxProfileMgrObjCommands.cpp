// The user's commands on the profile-manager page and the page's small popup menus.
#include <wx/filedlg.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <climits>

#include "VoFileSpec.h"
#include "VoLanguage.h"
#include "VoProfileMgrMessageIds.h"
#include "Vowx3DColorPane.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxControlAccess.h"
#include "VowxPopupMenu.h"
#include "VowxProfileMgrObj.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxRegExValidator.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"
#include "VowxUserEvents.h"

namespace {

constexpr int kFirstPopupId = 21000;
// The entries' ids, and after them the extra entry's.
constexpr int kLastPopupId = kFirstPopupId + kMaxMenuEntries;
// The param of a row command that carries the row.
constexpr int kRowParam = INT_MIN;

// Commands on the selected profiles: the list's buttons and the context menu's entries.
enum class Rows { Each, First };
enum class RowText { None, Name, Path };
const struct {
  int id;
  Rows rows;
  int message;
  int param;
  int64_t value;
  bool toTask;  // else without target: the device-link tasks take them
  RowText text;
} kRowCommands[] = {
    {10040, Rows::Each, MsgProfileSelect, kRowParam, 1, true, RowText::None},
    {20000, Rows::Each, MsgProfileSelect, kRowParam, 1, true, RowText::None},
    {10041, Rows::First, MsgProfileSelect, kRowParam, 2, true, RowText::None},
    {20001, Rows::First, MsgProfileSelect, kRowParam, 2, true, RowText::None},
    {20004, Rows::First, MsgShowSimilar, kRowParam, 0, true, RowText::None},
    {10039, Rows::First, MsgReferenceProfile, kRowParam, 0, true, RowText::None},
    {20010, Rows::First, MsgReferenceProfile, kRowParam, 0, true, RowText::None},
    {20006, Rows::Each, MsgProfileReport, kRowParam, 13, true, RowText::Name},
    {20007, Rows::Each, MsgProfileReport, kRowParam, 26, true, RowText::Name},
    {20013, Rows::Each, MsgProfileReportRP, kRowParam, 13, true, RowText::Name},
    {20014, Rows::Each, MsgProfileReportRP, kRowParam, 26, true, RowText::Name},
    {20015, Rows::First, MsgSourceProfile, -1, 0, false, RowText::Path},
    {20016, Rows::First, MsgDestinationProfile, -1, 0, false, RowText::Path},
    {20017, Rows::First, MsgSetupReprofilerLink, 0, 0, false, RowText::Path},
    {20008, Rows::Each, MsgSavePreviewProfile, kRowParam, 0, true, RowText::None},
    {20009, Rows::Each, MsgSaveGrayProfile, kRowParam, 0, true, RowText::None},
    {20012, Rows::First, MsgSmoothProfileLUTs, kRowParam, 0, true, RowText::None},
};

// Text fields whose every change goes to the library: message and param, the text as it stands.
const struct {
  int id;
  int message;
  int param;
} kTextCommands[] = {{10004, MsgHeaderField, 18},         {10006, MsgHeaderField, 19},
                     {10050, MsgWorkflowSource, -1},      {10053, MsgWorkflowDestination, -1},
                     {10056, MsgPdfxOutputConditionId, 0}, {10058, MsgPdfxOutputCondition, 0},
                     {10060, MsgPdfxInfo, 0},              {10062, MsgPdfxRegistryName, 0}};

const char* const kProfileFilter = "ICC Profiles (*.icc)|*.icc";
const char* const kOutputIntentFilter =
    "ICC Profiles and PDF Files|*.icc;*.pdf|ICC Profiles (*.icc)|*.icc|PDF Files (*.pdf)|*.pdf";
const char* const kColorantFilter =
    "ICC Profiles and TIFF Files|*.icc;*.tif;*.tiff|ICC Profiles (*.icc)|*.icc|TIFF Files (*.tif)|*.tif;*.tiff";

// The popup menus behind five buttons: the library's names and an entry for a file of the user's
// choice.
struct ChoicePopup {
  int button;
  const char* extra;
  const char* message;
  const char* filter;
  bool translated;  // extra entry, dialog message and filter
  int field;        // shows the choice; 0 for none
  int sent;
  int64_t value;
};

constexpr int64_t kNoTag = 0;

const ChoicePopup kPopups[] = {
    {10051, "Other profile...", "Select source profile", kProfileFilter, false, 10050, MsgWorkflowSource, kNoTag},
    {10054, "Other profile...", "Select destination profile", kProfileFilter, false, 10053, MsgWorkflowDestination,
     kNoTag},
    {10063, "Other file...", "Select file", kOutputIntentFilter, true, 0, MsgOutputIntentFile, kNoTag},
    {10134, "Other file...", "Select file", kColorantFilter, false, 0, MsgColorantFromFile, kTagColorantIn},
    {10146, "Other file...", "Select file", kColorantFilter, false, 0, MsgColorantFromFile, kTagColorantOut},
};

const ChoicePopup* FindPopup(int button) {
  for (const ChoicePopup& popup : kPopups)
    if (popup.button == button) return &popup;
  return nullptr;
}

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

VoString MaybeTranslated(const char* text, bool translated) { return translated ? Translate(text, text) : VoString(text); }

int ColorantTag(int id) { return id >= 2200 ? kTagColorantOut : kTagColorantIn; }

}  // namespace

void VowxProfileMgrObj::OnCommand(wxCommandEvent& event) {
  // Control changes made while a library message is handled are no user's doing; what the user
  // did meanwhile is carried out once the program is free.
  if (!panel || !ActNowOrWhenFree(panel, this, &VowxProfileMgrObj::OnCommand, event)) return;
  const int id = event.GetId();
  if (id >= kFirstPopupId && id <= kLastPopupId) {
    chosenPopupItem = id - kFirstPopupId;
    return;
  }
  if (!RunCommand(id)) Send(id);
}

bool VowxProfileMgrObj::RunCommand(int id) {
  for (const auto& command : kRowCommands) {
    if (command.id != id) continue;
    for (int row = 0; profileList && row < profileList->GetItemCount(); ++row) {
      if (!profileList->GetItemState(row, wxLIST_STATE_SELECTED)) continue;
      const VoString name = GetRowName(row);
      VoString text;
      if (command.text == RowText::Name) text = VoFileSpec(name).GetNameWithoutExtension();
      if (command.text == RowText::Path) text = VoFileSpec(name).GetPath();
      const int64_t param = command.param == kRowParam ? row : command.param;
      SendToApp(VoCommMessage(command.message, command.toTask ? GetCommId() : 0, param, text, command.value));
      if (command.rows == Rows::First) break;
    }
    return true;
  }
  for (const auto& command : kTextCommands) {
    if (command.id != id) continue;
    const VowxWholeFieldText* whole = HeaderText(id);
    Send(command.message, command.param,
         whole ? whole->Get(dynamic_cast<wxTextEntry*>(panel->FindWindow(id))) : VowxControlAccess(panel, id).GetString());
    return true;
  }
  for (const auto& filter : kFilters) {
    if (filter.choice != id && filter.invert != id) continue;
    const int choice = VowxControlAccess(panel, filter.choice).GetInt();
    // Before the library's answer, which may set them otherwise.
    ShowFilterChoice(filter, choice);
    Send(filter.message, choice, VoString(), VowxControlAccess(panel, filter.invert).GetInt());
    return true;
  }
  if (FindPopup(id)) {
    RunPopup(id);
    if (id == 10134 || id == 10146) FitColorantPage();
    return true;
  }
  if ((id >= 2001 && id <= 2008) || (id >= 2201 && id <= 2208)) {
    SendColorantName(id);
    return true;
  }
  if ((id >= 2101 && id <= 2108) || (id >= 2301 && id <= 2308)) {
    SendColorantValues(id);
    return true;
  }

  switch (id) {
  case 10038: AskAndSend(MsgProfileDelete, id); break;
  case 20002: AskAndSend(MsgProfileDelete, id); break;
  case 20003: AskAndSend(MsgProfileDuplicate, id); break;
  case 20005: Send(MsgShowSimilar, -1); break;
  case 20011: {
    int count = 0;
    Send(MsgOpenICCViewer, 0, GetSelectedRows(count));
    break;
  }
  case 10042: Send(MsgProfileMgrAction, 0); break;
  case 10032:
    ShowSearchChoice(VowxControlAccess(panel, 10032).GetInt());
    SendSearchFilter();
    break;
  case 10033: SendSearchFilter(); break;
  case 10034: filterTextPending = true; break;
  case 10035: ResetFreeFilter(); break;
  case 10046: Send(MsgReferenceProfile, VowxControlAccess(panel, 10046).GetBool() ? -1 : -2); break;
  case 10048: Send(MsgGamutCompare, -1, VoString(), -1); break;
  case 10009: Send(MsgCurveChoice, VowxControlAccess(panel, 10009).GetInt()); break;
  case 10066:
    if (gamut3D) gamut3D->SetZoomPercent(static_cast<float>(VowxControlAccess(panel, 10066).GetInt()));
    break;
  case 10067:
  case 10071:
    if (auto* views = dynamic_cast<VowxBook*>(panel->FindWindow(10076))) views->SetSelection(id == 10071 ? 1 : 0);
    // The hint speaks of turning and zooming, which only the 3D view does.
    VowxControlAccess(panel, 10077).Show(id != 10071);
    if (g_GamutViewSizer) g_GamutViewSizer->Layout();
    break;
  case 10070: {
    // The sixth entry, "Blackpoint Compensation", goes out as 10.
    const int intent = VowxControlAccess(panel, 10070).GetInt();
    Send(MsgGamutIntent, -2, VoString(), intent == 5 ? 10 : intent);
    break;
  }
  case 10073: {
    const bool sampleEmpty = VowxControlAccess(panel, 10074).GetString().IsEmpty();
    Send(MsgGamutSample, VowxControlAccess(panel, 10073).GetBool() ? 1 : 0,
         sampleEmpty ? VoString("50 0 0 (Lab)") : VoString(), -2);
    break;
  }
  case 10074: {
    const VoString sample = VowxControlAccess(panel, 10074).GetString();
    Send(MsgGamutSample, 1, sample.IsEmpty() ? VoString("50 0 0 (Lab)") : sample, -2);
    break;
  }
  case 10075: ChooseSampleFile(); break;
  case 10079: Send(MsgGamutView, VowxControlAccess(panel, 10079).GetInt()); break;
  case 10080:
    Send(MsgGamutView, VowxControlAccess(panel, 10080).GetBool() ? -1 : VowxControlAccess(panel, 10079).GetInt());
    break;
  case 10133:
  case 10145:
    Send(MsgColorantChoice, 0, VowxControlAccess(panel, id).GetString(),
         id == 10145 ? kTagColorantOut : kTagColorantIn);
    FitColorantPage();
    break;
  default: return false;
  }
  return true;
}

std::vector<VoString> VowxProfileMgrObj::GetPopupItems(int button) const {
  switch (button) {
  case 10051: return sourceProfileItems;
  case 10054: return destinationProfileItems;
  case 10063: return outputIntentItems;
  case 10134: return colorantTableItems;
  default: return outColorantTableItems;
  }
}

VoString VowxProfileMgrObj::GetRowName(int row) const {
  return profileList ? FromWxString(profileList->GetItemText(row, 0)) : VoString();
}

void VowxProfileMgrObj::AskAndSend(int message, int command) {
  int count = 0;
  const VoString selection = GetSelectedRows(count);
  if (count == 0) return;
  if (count > 1) {
    VoString question;
    const VoString number = VoString().Format("%d", count);
    if (command == 10038)
      question.Format("Do you really want to move %d profiles into the trash?", count);
    else if (command == 20002)
      question = Translate("ProfileMgrDelete", "Do you really want to move %1 profiles into the trash?")
                     .Replace("%1", number);
    else
      question = Translate("ProfileMgrDuplicate", "Do you really want to duplicate %1 profiles?").Replace("%1", number);
    if (ShowMessageDialog(nullptr, question, VoString(), wxYES_NO) != wxID_YES) return;
  }
  const std::vector<int> rows = GetSelectedRowIndexes();
  Send(message, 0, selection);
  // The list the library filled again has no current row where none was selected, and takes no
  // key without one: the keyboard goes on at the row that took the first deleted one's place.
  const int left = profileList ? profileList->GetItemCount() : 0;
  if (message == MsgProfileDelete && !rows.empty() && left > 0 &&
      profileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED) < 0)
    profileList->SetItemState(std::min(rows.front(), left - 1), wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

void VowxProfileMgrObj::SendSearchFilter() {
  const VoString text = VowxControlAccess(panel, 10034).GetString();
  Send(MsgFilterSearch, VowxControlAccess(panel, 10032).GetInt(), text, VowxControlAccess(panel, 10033).GetInt());
}

void VowxProfileMgrObj::SendColorantName(int id) {
  const VoString name = VowxControlAccess(panel, id).GetString();
  if (name.IsEmpty()) return;
  Send(MsgColorantName, id - (id >= 2200 ? 2201 : 2001), name, ColorantTag(id));
}

void VowxProfileMgrObj::SendColorantValues(int id) {
  const VoString values = VowxRegExValidator::GetNumberText(VowxControlAccess(panel, id).GetString());
  const int row = id - (id >= 2300 ? 2301 : 2101);
  if (values.CountTokens(false, " ") == 3) {
    Send(MsgColorantValue, row, values, ColorantTag(id));
    return;
  }
  // Until the library paints it again, the swatch shows that the row has no colour.
  const int swatch = (id >= 2300 ? 10137 : 10125) + row;
  if (auto* pane = dynamic_cast<VowxColorPane*>(panel->FindWindow(swatch))) pane->SetColour(wxColour(255, 255, 255));
}

void VowxProfileMgrObj::RunPopup(int button) {
  const ChoicePopup* popup = FindPopup(button);
  // The names as shown: the library may change the list while the menu is open.
  std::vector<VoString> names = GetPopupItems(button);
  if (names.size() > static_cast<size_t>(kMaxMenuEntries)) names.resize(kMaxMenuEntries);
  const int count = static_cast<int>(names.size());

  wxMenu menu;
  menu.Append(kFirstPopupId + count, ToWxString(MaybeTranslated(popup->extra, popup->translated)));
  menu.AppendSeparator();
  for (int i = 0; i < count; ++i) menu.Append(kFirstPopupId + i, ToWxLabel(names[i]));
  chosenPopupItem = -1;
  ShowPopupMenu(panel, menu);
  const int chosen = chosenPopupItem;
  chosenPopupItem = -1;

  if (chosen == count) {
    wxFileDialog dialog(panel, ToWxString(MaybeTranslated(popup->message, popup->translated)), wxEmptyString,
                        wxEmptyString, ToWxString(MaybeTranslated(popup->filter, popup->translated)), wxFD_OPEN);
    wxArrayString paths;
    if (RunFileDialog(dialog, paths) != wxID_OK || paths.empty()) return;
    const VoString path = ToVoPath(paths[0]);
    if (popup->field) VowxControlAccess(panel, popup->field).SetString(path);
    Send(popup->sent, -1, path, popup->value);
  } else if (chosen >= 0 && chosen < count) {
    if (popup->field) VowxControlAccess(panel, popup->field).SetString(names[chosen]);
    Send(popup->sent, chosen, VoString(), popup->value);
  }
}

void VowxProfileMgrObj::ChooseSampleFile() {
  const VoString request =
      Translate("SelectSampleImage",
                "Select File\t\tTIFF Files (*.tif)|*.tif|JPEG Files (*.jpg)|*.jpg|Measurement Files (*.txt)|*.txt|"
                "Other Files (*.*)|*.*")
          .Replace("\\t", "\t");
  std::unique_ptr<wxFileDialog> dialog(ShowFileDialog(false, request, panel));
  wxArrayString paths;
  if (!dialog || RunFileDialog(*dialog, paths) != wxID_OK || paths.empty()) return;
  Send(MsgGamutSample, 1, ToVoPath(paths[0]), 0);
}

