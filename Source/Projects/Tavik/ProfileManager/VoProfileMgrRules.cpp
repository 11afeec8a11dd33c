/*
 * Holds the profile manager's decisions as plain functions that keep no state: callers pass in
 * counts, row numbers or flags and get back texts, a row or a menu. The count text and the menu
 * labels are translated on each call, so they follow the language in use at that moment, while
 * header captions are returned untranslated.
 */
#include "VoProfileMgrRules.h"

#include "VoFormatText.h"
#include "VoLanguage.h"

namespace {

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

}  // namespace

// The row is the entry's position in the table, not the param: param 3 gives row 5 and "Version".
// Moving an entry therefore moves its row. On false, row and caption keep the caller's values.
bool GetHeaderRow(int param, int& row, const char*& caption) {
  // In the order of the list's rows.
  static const struct {
    int param;
    const char* caption;
  } kRows[] = {{1, "Size"},      {4, "Device Class"}, {5, "Color Space"},       {6, "PCS"},
               {7, "Creation Date"}, {3, "Version"},  {14, "Rendering Intent"}, {16, "Creator"},
               {9, "Platform"},  {10, "Flags"},       {11, "Manufacturer"},     {12, "Model"},
               {13, "Attributes"}, {15, "Illuminant"}, {2, "CMM"},              {17, "ID"}};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    if (kRows[i].param != param) continue;
    row = static_cast<int>(i);
    caption = kRows[i].caption;
    return true;
  }
  return false;
}

// Each branch must pass as many numbers as its default text has placeholders, in the same order.
// For example, 12 found, 5 listed and 2 selected reach the last branch; 12, 12 and 2 leave out the
// listed count.
VoString MakeCountText(int found, int listed, int selected) {
  VoString text;
  if (found == listed && selected == 0)
    text.Format(VoTranslateFormat("ProfilesFound", "Profiles: %d found").GetCString(), found);
  else if (selected == 0)
    text.Format(VoTranslateFormat("ProfilesFoundListed", "Profiles: %d found, %d listed").GetCString(), found,
                listed);
  else if (found == listed)
    text.Format(VoTranslateFormat("ProfilesFoundSelected", "Profiles: %d found, %d selected").GetCString(), found,
                selected);
  else
    text.Format(VoTranslateFormat("ProfilesFoundListedSelected", "Profiles: %d found, %d listed, %d selected")
                    .GetCString(),
                found, listed, selected);
  return text;
}

VoString MakeSelectionText(const std::vector<long>& rowNumbers) {
  VoString text;
  // Rows 3 and 7 give " 3 7", with the leading blank; no rows give an empty text.
  for (long number : rowNumbers) text += VoString().Format(" %ld", number);
  return text;
}

std::vector<VoProfileMenuEntry> BuildProfileMenu(const VoProfileMenuFlags& flags, bool oem) {
  std::vector<VoProfileMenuEntry> menu;
  auto entry = [&](int id, const VoString& label) { menu.push_back({id, label}); };
  // The label is also the translation key, so rewording it here loses its translation.
  auto plain = [&](int id, const char* label) { entry(id, Translate(label, label)); };
  auto separator = [&] { menu.push_back({}); };
  auto report = [&](int id, const char* key, const char* kind) {
    entry(id, Translate(key, key) + " (" + Translate(kind, kind) + ")");
  };

  plain(20000, "Open...");
  plain(20001, "Show File...");
  separator();
  // A fixed separator already stands above, so this optional entry brings its own below it.
  if (flags[MenuFlagViewer]) {
    entry(20011, Translate("dICCViewerButton", "ICC Viewer..."));
    separator();
  }
  plain(20002, "Delete...");
  plain(20003, "Duplicate...");
  separator();
  plain(20004, "Show similar");
  plain(20005, "Show All");
  if (flags[MenuFlagReference]) {
    separator();
    plain(20010, "SetProfileAsReference");
  }
  // A separator is added only when its group has an entry, so the menu never ends in one or shows
  // two in a row. The OEM edition keeps the PDF entry, so its group is not empty either.
  if (flags[MenuFlagReport] || flags[MenuFlagReportVariant]) separator();
  if (flags[MenuFlagReport]) {
    report(20006, "ProfileReportOption", "PDF");
    if (!oem) report(20007, "ProfileReportOption", "XML");
  }
  if (flags[MenuFlagReportVariant]) {
    report(20013, "ProfileReportRPOption", "PDF");
    if (!oem) report(20014, "ProfileReportRPOption", "XML");
  }
  if (flags[MenuFlagLinkSource] || flags[MenuFlagLinkDestination] || flags[MenuFlagReprofiler]) separator();
  if (flags[MenuFlagLinkSource]) plain(20015, "SetAsDLSrc");
  if (flags[MenuFlagLinkDestination]) plain(20016, "SetAsDLDst");
  if (flags[MenuFlagReprofiler]) plain(20017, "SetupReprofilerDL");
  if (flags[MenuFlagPreview] || flags[MenuFlagGray] || flags[MenuFlagSmooth]) separator();
  if (flags[MenuFlagPreview]) plain(20008, "SavePreviewProfile");
  if (flags[MenuFlagGray]) plain(20009, "SaveGrayProfile");
  if (flags[MenuFlagSmooth]) plain(20012, "SmoothProfileLUTs");
  return menu;
}
