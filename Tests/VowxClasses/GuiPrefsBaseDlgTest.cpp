// The preferences dialog base: key prefix, storing through the proxy, construction order and
// the close box.
#include <string>
#include <vector>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxMessageIds.h"
#include "VowxPrefsBaseDlg.h"

namespace {

// Notes the order in which the base class calls its hooks and keeps one text field as the
// preference to load and store. The hooks use the base's GetPref() and SetPref(), so the key
// prefix is applied there and not here.
class SamplePrefsDlg : public VowxPrefsBaseDlg {
public:
  SamplePrefsDlg() : VowxPrefsBaseDlg(VoCommId(4711), nullptr, "Prefs") {}

  void CreateControls() override {
    steps.push_back("create");
    field = new wxTextCtrl(this, 10100, "");
  }
  void TranslateControls() override { steps.push_back("translate"); }
  void LoadPrefs() override {
    steps.push_back("load");
    // ChangeValue() sends no text event, so loading a preference does not look like an edit by the
    // user.
    field->ChangeValue(wxString::FromUTF8(GetPref("Name", "nobody").GetCString()));
  }
  void StorePrefs() override {
    steps.push_back("store");
    SetPref("Name", field->GetValue().utf8_str().data());
  }

  std::vector<std::string> steps;
  wxTextCtrl* field = nullptr;
};

class PrefsBaseDlg : public ::testing::Test {
protected:
  // The tests create dialogs with new and leave them to this call. The library is a member and is
  // destroyed after TearDown(), so it is still there while the dialogs go away.
  void TearDown() override { VoDestroyTopLevelWindows(); }
  VoFakeLibrary library;
};

TEST_F(PrefsBaseDlg, KeyPrefixAndGroups) {
  SamplePrefsDlg* dialog = new SamplePrefsDlg;
  EXPECT_STREQ(dialog->GetKeyPrefix().GetCString(), "Prefs") << "kept as given by the constructor";
  EXPECT_EQ(VoUtf8(dialog->GetTitle()), "Preferences");
  // A prefix that is not empty ends in one slash, added only if it is missing. An empty prefix
  // stays empty, so that keys do not begin with a slash.
  struct Case {
    const char* prefix;
    const char* expected;
  } cases[] = {{"PrefsViewOptions", "PrefsViewOptions/"}, {"A/B/", "A/B/"}, {"", ""}, {"A/B", "A/B/"}};
  for (const Case& c : cases) {
    dialog->SetKeyPrefix(c.prefix);
    EXPECT_STREQ(dialog->GetKeyPrefix().GetCString(), c.expected) << c.prefix;
  }
  dialog->SetKeyPrefix("PrefsViewOptions");
  EXPECT_STREQ(dialog->GetGroupKey("Popups").GetCString(), "PrefsViewOptions/Popups/");
  EXPECT_STREQ(dialog->GetGroupKey("Popups/").GetCString(), "PrefsViewOptions/Popups/");
  EXPECT_STREQ(dialog->GetGroupKey("").GetCString(), "PrefsViewOptions/");
}

TEST_F(PrefsBaseDlg, LoadsAndStoresThroughTheProxy) {
  library.preferences["PrefsViewOptions/Name"] = "Ada";
  SamplePrefsDlg* dialog = new SamplePrefsDlg;
  // The prefix has to be set before Init(), which loads the preferences: "Name" is then read as
  // "PrefsViewOptions/Name".
  dialog->SetKeyPrefix("PrefsViewOptions");
  dialog->Init();
  EXPECT_EQ(dialog->steps, (std::vector<std::string>{"create", "translate", "load"}));
  EXPECT_EQ(VoUtf8(dialog->field->GetValue()), "Ada");

  dialog->field->ChangeValue("Grace");
  // Drops the calls recorded while loading, so that calls[0] below is the write.
  library.Clear();
  dialog->ApplyPrefs();
  ASSERT_EQ(library.Count(MsgPreference), 1);
  EXPECT_EQ(library.calls[0].param, 1);
  EXPECT_EQ(library.calls[0].text, "PrefsViewOptions/Name = Grace");
  EXPECT_EQ(library.preferences["PrefsViewOptions/Name"], "Grace");

  // The value changes behind the dialog's back, and only ReloadPrefs() brings it into the field.
  library.preferences["PrefsViewOptions/Name"] = "Linus";
  dialog->ReloadPrefs();
  EXPECT_EQ(VoUtf8(dialog->field->GetValue()), "Linus");

  library.Clear();
  // An empty key gives an empty text, not the default passed in.
  EXPECT_TRUE(dialog->GetPref("", "default").IsEmpty());
  dialog->SetPref("", "x");
  EXPECT_TRUE(library.calls.empty()) << "empty keys never reach the library";
}

TEST_F(PrefsBaseDlg, CloseBoxEndsAtOnceWithoutAskingTheLibrary) {
  SamplePrefsDlg* dialog = new SamplePrefsDlg;
  dialog->Init();
  dialog->Show();
  // Calls made while the dialog was set up and shown must not count as close requests.
  library.Clear();
  wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
  close.SetEventObject(dialog);
  dialog->GetEventHandler()->ProcessEvent(close);
  EXPECT_EQ(library.Count(MsgCloseRequest), 0);
  EXPECT_EQ(dialog->GetReturnCode(), wxID_CLOSE);
  EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
