// The main window's texts: the shipped language files hold every key the window, its menus and
// its pages look up; the localisation's rules without and with translations; the labels of the
// "Further processing" groups.
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/textdlg.h>

#include <climits>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "VoBatchRules.h"
#include "VoError.h"
#include "VoMainWindowFixture.h"
#include "VoStringDB.h"
#include "VowxRadioBoxDialog.h"
#include "VowxTavik3CustomExceptionsDlg.h"
#include "VowxTavik_wdr.h"

namespace {

class MainWindowTexts : public VoMainWindowTest {};

const char* const kLanguageFiles[] = {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"};

std::string ReadLanguageFile(const char* name) {
  std::ifstream in(std::string(VO_SOURCE_DIR) + "/Resources/Languages/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads the shipped files. For another language than English the English texts are left out,
// so that a key without a text of its own in that language counts as missing.
void LoadShippedLanguage(const char* code) {
  VoLanguage* language = VoLanguage::Instance();
  for (const char* name : kLanguageFiles) {
    std::string text = ReadLanguageFile(name);
    ASSERT_FALSE(text.empty()) << name;
    if (std::string(code) != "eng") text = std::regex_replace(text, std::regex("\n[ \t]*eng[ \t]*=[^\n]*"), "");
    language->AddStringDB(text.c_str(), true);
  }
  language->ChooseLanguage(code);
}

// The keys looked up so far that no language data base holds.
std::vector<std::string> MissingKeys() {
  VoLanguage* language = VoLanguage::Instance();
  std::vector<std::string> keys;
  if (language->GetMissingStringsIndex() < 0) return keys;
  const VoStringDB& missing = language->GetStringDB(language->GetMissingStringsIndex());
  for (int i = 0; i < missing.GetCount(); ++i) keys.push_back(missing.GetKey(i).GetCString());
  return keys;
}

std::string Text(const VoString& text) { return text.GetCString(); }
std::string Label(wxWindow* window, int id) { return Text(VowxControlAccess(window, id).GetString()); }
std::string ToolTip(wxWindow* window, int id) {
  wxWindow* control = window->FindWindow(id);
  return control ? VoUtf8(control->GetToolTipText()) : "<none>";
}
std::string Item(wxWindow* window, int id, int index) {
  return Text(VowxControlAccess(window, id).GetItemString(index));
}
std::string BoxTitle(wxSizer* sizer) { return Text(VowxControlAccess(sizer).GetString()); }

// The shipped files whole, as the program loads them, in that language.
void LoadShippedFiles(const char* code) {
  VoLanguage* language = VoLanguage::Instance();
  for (const char* name : kLanguageFiles) language->AddStringDB(ReadLanguageFile(name).c_str(), true);
  language->ChooseLanguage(code);
}

// The English texts of the loaded files that German says otherwise: a control that shows one of
// them in German has stayed English. A text that some key keeps in German as well ("Name",
// "Auto") is German too.
std::set<std::string> EnglishTextsGermanTranslates() {
  std::set<std::string> translated, kept;
  VoLanguage* language = VoLanguage::Instance();
  for (int db = 0; db < language->GetStringDBCount(); ++db) {
    const VoDataBase& strings = language->GetStringDB(db).GetStrings();
    for (int i = 0; i < strings.GetCount(); ++i) {
      const VoDataBase* texts = strings.GetChild(i);
      if (!texts) continue;
      const std::string english = Text(texts->GetString("eng")), german = Text(texts->GetString("ger"));
      if (english.empty() || german.empty()) continue;
      (english == german ? kept : translated).insert(english);
    }
  }
  for (const std::string& text : kept) translated.erase(text);
  return translated;
}

// Where a shown text stands and what it is.
struct ShownText {
  std::string where;
  std::string text;
};

// The texts a window and the children it shows put on the screen: captions, the items of lists,
// the tabs of notebooks and the headings of lists; every tab of a notebook, not only the one in
// front. The separation modes and the further black strategies are the library's to fill, in the
// user's language.
void CollectShownTexts(wxWindow* window, const std::string& where, std::vector<ShownText>& texts) {
  const int id = window->GetId();
  const unsigned libraryItemsFrom = id == 10302 || id == 10515 ? 0 : id == 10304 ? 6 : UINT_MAX;
  auto add = [&](const wxString& text, const std::string& what) {
    if (!text.empty()) texts.push_back({where + what + " of " + std::to_string(id), VoUtf8(text)});
  };
  if (dynamic_cast<wxStaticText*>(window) || dynamic_cast<wxButton*>(window) ||
      dynamic_cast<wxCheckBox*>(window) || dynamic_cast<wxRadioButton*>(window))
    add(static_cast<wxControl*>(window)->GetLabelText(), "caption");
  if (auto* box = dynamic_cast<wxStaticBox*>(window)) add(box->GetLabel(), "group title");
  if (auto* radios = dynamic_cast<wxRadioBox*>(window)) add(radios->GetLabel(), "group title");
  if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
    for (unsigned i = 0; i < items->GetCount() && i < libraryItemsFrom; ++i)
      add(items->GetString(i), "item " + std::to_string(i));
  if (auto* list = dynamic_cast<wxListCtrl*>(window); list && list->InReportView()) {
    for (int i = 0; i < list->GetColumnCount(); ++i) {
      wxListItem column;
      column.SetMask(wxLIST_MASK_TEXT);
      if (list->GetColumn(i, column)) add(column.GetText(), "heading " + std::to_string(i));
    }
  }
  if (auto* book = dynamic_cast<wxNotebook*>(window)) {
    for (size_t i = 0; i < book->GetPageCount(); ++i) {
      add(book->GetPageText(i), "tab " + std::to_string(i));
      CollectShownTexts(book->GetPage(i), where, texts);
    }
    return;
  }
  if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
    for (size_t i = 0; i < book->GetPageCount(); ++i)
      CollectShownTexts(book->GetPage(i), where + "page " + std::to_string(i) + ": ", texts);
    return;
  }
  for (wxWindow* child : window->GetChildren())
    if (child->IsShown() && !child->IsTopLevel()) CollectShownTexts(child, where, texts);
}

}  // namespace

TEST_F(MainWindowTexts, InGermanNoPageOrDialogShowsAnEnglishTextTheLanguageFilesTranslate) {
  LoadShippedFiles("ger");
  const std::set<std::string> english = EnglishTextsGermanTranslates();
  ASSERT_TRUE(english.count("Gray Balance:")) << "the files' English texts";
  std::vector<ShownText> texts;
  for (bool oem : {false, true}) {
    const std::string edition = oem ? "OEM edition, " : "maker's edition, ";
    Open(oem);
    for (int page = 0; page < TavikPage::Count; ++page) window->ShowPage(page, page == TavikPage::ICCReprofiler ? 1 : 0);
    CollectShownTexts(window, edition, texts);

    // The dialogs the pages open.
    VoString exceptions;
    auto* custom = new VowxTavik3CustomExceptionsDlg(window, &exceptions, true);
    CollectShownTexts(custom, edition + "custom exceptions: ", texts);
    custom->Destroy();
    wxTEST_DIALOG(AskConfigurationName(window, "Coated"),
                  VoExpectDialog<wxTextEntryDialog>([&](wxTextEntryDialog* dialog) {
                    CollectShownTexts(dialog, edition + "configuration name: ", texts);
                    return wxID_CANCEL;
                  }));
    VoDestroyTopLevelWindows();
  }
  // The library's choice request and the message boxes.
  auto* choice =
      new VowxRadioBoxDialog(nullptr, {"Title", "Text", "One", "Two"}, "Caption", 0, wxDefaultSize, wxDefaultPosition);
  CollectShownTexts(choice, "choice request: ", texts);
  choice->Destroy();
  for (long buttons : {wxOK, wxOK | wxCANCEL, wxYES_NO, wxYES_NO | wxCANCEL}) {
    wxTEST_DIALOG(ShowMessageDialog(nullptr, "Message", "Caption", buttons),
                  VoExpectDialog<wxMessageDialogBase>([&](wxMessageDialogBase* box) {
                    const std::string where = "message box " + std::to_string(buttons) + ": ";
                    if (buttons & wxYES_NO) {
                      texts.push_back({where + "yes", VoUtf8(box->GetYesLabel())});
                      texts.push_back({where + "no", VoUtf8(box->GetNoLabel())});
                    } else {
                      texts.push_back({where + "ok", VoUtf8(box->GetOKLabel())});
                    }
                    if (buttons & wxCANCEL) texts.push_back({where + "cancel", VoUtf8(box->GetCancelLabel())});
                    return wxID_CANCEL;
                  }));
  }
  // The state of a batch job that has not started.
  texts.push_back({"batch job waiting", GetBatchStateText(0, VoString()).GetCString()});

  std::set<std::string> seen;
  for (const ShownText& shown : texts) {
    if (english.count(shown.text) && seen.insert(shown.where + shown.text).second)
      ADD_FAILURE() << shown.where << " shows \"" << shown.text << "\"";
  }
}

TEST_F(MainWindowTexts, ShippedLanguagesHoldEveryKeyOfTheWindowItsMenusAndItsPages) {
  for (const char* code : {"eng", "ger"}) {
    for (bool oem : {false, true}) {
      SCOPED_TRACE(std::string(code) + (oem ? " OEM edition" : " maker's edition"));
      VoLanguage::DeleteInstance();
      LoadShippedLanguage(code);
      Open(oem);
      for (int page = 0; page < TavikPage::Count; ++page) window->ShowPage(page, page == TavikPage::ICCReprofiler ? 1 : 0);
      // The ink-saving page's exceptions dialog and the batch list's state of a job not started.
      VoString exceptions;
      (new VowxTavik3CustomExceptionsDlg(window, &exceptions, true))->Destroy();
      GetBatchStateText(0, VoString());
      std::string keys;
      for (const std::string& key : MissingKeys()) keys += "\n  " + key;
      EXPECT_TRUE(keys.empty()) << "keys without a text:" << keys;
      VoDestroyTopLevelWindows();
    }
  }
}

TEST_F(MainWindowTexts, WithoutLanguageFilesKeyedRowsKeepTheLayoutsTextsAndDirectRowsTheirDefaults) {
  Open();
  struct Case {
    int id;
    std::string label;
  } labels[] = {
      {10237, "Source-Profile:"},  // keyed: the layout's text
      {10319, "Used Channels:"},   // direct: its default
      {10257, "DLAdvancedRenderingOptionsCaption"},  // direct, the key its own default
      {10345, "SharedCheck"},
      // A key recorded by an earlier row gives later rows that text, not their defaults.
      {10466, "Mode:"},
      {10576, "Mode:"},
      {10361, "Load..."},
      {10362, "Measure..."},
      {10632, "-"},  // fixed
  };
  for (const Case& c : labels) EXPECT_EQ(Label(window, c.id), c.label) << c.id;
  EXPECT_EQ(ToolTip(window, 10269), " ") << "the exceptions' tool tips default to one blank";
  EXPECT_EQ(ToolTip(window, 10345), "SharedCheckTip");
  EXPECT_EQ(ToolTip(window, 10456), "Resize the chart to fit the width");
  EXPECT_EQ(ToolTip(window, 10361), "") << "a direct tool tip with an empty default";

  // Items: keys where the layout has none, fixed texts in every language.
  EXPECT_EQ(Item(window, 10397, 3), "Large");
  EXPECT_EQ(Item(window, 10252, 4), "-----------------");
  EXPECT_EQ(Item(window, 10508, 1), "D65");
  // The rule moves the layout's black strategies down by one: each still shows its own name, as
  // the list sends the strategy of its index.
  for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{2, "UCR"}, {3, "GCR"}, {4, "MinK"}, {5, "MaxK"}})
    EXPECT_EQ(Item(window, 10304, index), name) << index;
  auto* modeBook = wxDynamicCast(window->FindWindow(10347), wxBookCtrlBase);
  ASSERT_NE(modeBook, nullptr);
  EXPECT_EQ(VoUtf8(modeBook->GetPageText(0)), "dDLRenderingBox");

  // The colour-match page's boxes lose their titles; their headings are black and bold.
  for (wxSizer* box : {gColorMatchImageBoxSizer, gColorMatchProfileBoxSizer, gColorMatchSaveBoxSizer})
    EXPECT_EQ(BoxTitle(box), "");
  EXPECT_EQ(BoxTitle(gLINOptionsBoxSizer), "Linearization Options");
  wxWindow* heading = window->FindWindow(10627);
  EXPECT_EQ(heading->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(heading->GetForegroundColour(), *wxBLACK);
  wxWindow* note = window->FindWindow(10449);
  EXPECT_EQ(note->GetForegroundColour(), wxColour(64, 64, 64));
  EXPECT_EQ(note->GetFont().GetPointSize(), 8);
  EXPECT_EQ(window->FindWindow(10412)->GetFont().GetPointSize(), 7) << "90 % of 8 points, rounded";
}

TEST_F(MainWindowTexts, TheMeasureButtonsAreOnlyInTheMakersEditionAndTheOEMHeadlinesAreBold) {
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    Open(oem);
    for (int id : {10444, 10362}) {
      EXPECT_EQ(Control(id).IsShown(), !oem) << id;
      EXPECT_EQ(Control(id).IsEnabled(), !oem) << id;
    }
    EXPECT_FALSE(Control(10448).IsEnabled()) << "in both editions";
    if (oem) {
      EXPECT_EQ(Label(window, 10201), "Headline1Label");
      EXPECT_EQ(window->FindWindow(10201)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
      EXPECT_EQ(Label(window, 10222), "Profile Manager");
    }
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowTexts, TranslationsReplaceTheTextsAndAnEmptyOneOnlyEmptiesDirectRows) {
  VoLanguage::Instance()->AddStringDB(
      "dDLSrcProfileCaption =\n{\n\tger = Quellprofil:\n}\n"
      "dDLDstProfileCaption =\n{\n\tger = $EMPTY\n}\n"
      "UsedChannelsLabel =\n{\n\tger = $EMPTY\n}\n"
      "FitWidthCheckTip =\n{\n\tger = $EMPTY\n}\n"
      "Perceptual =\n{\n\tger = Wahrnehmungsorientiert\n}\n"
      "dDLRenderingBox =\n{\n\tger = Umrechnung\n}\n"
      "dDLCorrProfileCaption =\n{\n\tger = Korrekturprofil:\n}\n",
      true);
  VoLanguage::Instance()->ChooseLanguage("ger");
  Open();
  EXPECT_EQ(Label(window, 10237), "Quellprofil:");
  EXPECT_EQ(Label(window, 10240), "Destination-Profile:") << "a keyed row keeps the layout's text";
  EXPECT_EQ(Label(window, 10319), "") << "a direct row is emptied";
  EXPECT_EQ(ToolTip(window, 10456), "");
  EXPECT_EQ(Item(window, 10252, 0), "Wahrnehmungsorientiert");
  EXPECT_EQ(VoUtf8(wxDynamicCast(window->FindWindow(10347), wxBookCtrlBase)->GetPageText(0)), "Umrechnung");
  EXPECT_EQ(BoxTitle(gDLCorrectionProfileBoxSizer), "Korrekturprofil:");
}

TEST_F(MainWindowTexts, FurtherProcessingLabelsCarryTheReportFormat) {
  Open();
  // Unset: PDF.
  EXPECT_EQ(Label(window, 10357), "ProfileReportOption (PDF)");
  EXPECT_EQ(ToolTip(window, 10357), "ProfileReportOptionToolTip");
  EXPECT_EQ(Label(window, 10561), "CalculateDeviceLinkOption") << "no suffix on the other options";
  EXPECT_EQ(Label(window, 10615), "ProfileReportOption") << "the ink-saving save page shows no format";
  EXPECT_EQ(ToolTip(window, 10615), "");
  EXPECT_EQ(BoxTitle(gDLSaveOptionsBoxSizer), "Further processing");

  // The preference is read afresh on each call.
  library.preferences["PrefsReportOptions/DefaultReportFormat"] = "1";
  for (int page : {3, 5, 10, 13, 17}) window->LocalizeFollowupOptions(page);
  EXPECT_EQ(Label(window, 10357), "ProfileReportOption (XML)");
  EXPECT_EQ(Label(window, 10440), "ProfileReportRPOption (XML)");
  EXPECT_EQ(Label(window, 10398), "ProfileReportOption (XML)");
  EXPECT_EQ(Label(window, 10615), "ProfileReportOption");

  // Any other page is an error, before anything changes.
  library.preferences["PrefsReportOptions/DefaultReportFormat"] = "0";
  try {
    window->LocalizeFollowupOptions(4);
    ADD_FAILURE() << "page 4 has no such group";
  } catch (const VoError& error) {
    EXPECT_EQ(error.code, ErrGeneral);
  }
  EXPECT_EQ(Label(window, 10357), "ProfileReportOption (XML)");
}
