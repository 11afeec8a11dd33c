#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "VoGlobalsOptions.h"

namespace {

std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

// Controls as a map; counts every change so a refused text can be seen to change nothing.
struct FakeControls : VoGlobalsControls {
  bool IsChecked(int id) const override { return checks.count(id) && checks.at(id); }
  void SetChecked(int id, bool on) override {
    checks[id] = on;
    ++changes;
  }
  VoString GetText(int id) const override { return texts.count(id) ? VoString(texts.at(id).c_str()) : VoString(); }
  void SetText(int id, const VoString& text) override {
    texts[id] = Str(text);
    ++changes;
  }
  std::map<int, bool> checks;
  std::map<int, std::string> texts;
  int changes = 0;
};

}  // namespace

TEST(GlobalsOptions, TablesCoverThirtyFourDistinctControls) {
  std::set<int> ids;
  std::set<std::string> keys;
  for (const auto& o : GlobalsDeviceOptions) ids.insert(o.id), keys.insert(o.key);
  for (const auto& o : GlobalsSwitchOptions) ids.insert(o.id), keys.insert(o.key);
  for (const auto& o : GlobalsTextOptions) ids.insert(o.id), keys.insert(o.key);
  EXPECT_EQ(ids.size(), 34u);
  EXPECT_EQ(keys.size(), 34u);
}

TEST(GlobalsOptions, TextRulesTheControls) {
  FakeControls controls;
  const VoString text =
      "# comment\r\nEizoDeviceName = VoEizoSimulatorDevice\r\nDivaDeviceName = VoDivaDevice\r\n"
      "NECDeviceName = vonecsimulatordevice\r\nFastTest = TRUE\r\nLoadModules = yes\r\n"
      "KeepTempFiles = 1\r\nSkipPDFRegression = 0\r\nzcmd = \"  two words \"\r\n"
      "SpotColorOptimizerClipLo = 5.0\r\n";
  ASSERT_TRUE(VoGlobalsOptions::TextToControls(text, controls));
  EXPECT_EQ(controls.changes, 34) << "every control is set";
  EXPECT_TRUE(controls.checks[10004]);
  EXPECT_FALSE(controls.checks[10001]) << "the real device class";
  EXPECT_FALSE(controls.checks[10003]) << "class names match exactly";
  EXPECT_FALSE(controls.checks[10002]) << "missing key";
  EXPECT_TRUE(controls.checks[10024]) << "TRUE in any case";
  EXPECT_FALSE(controls.checks[10013]) << "yes is not a switch value";
  EXPECT_TRUE(controls.checks[10016]);
  EXPECT_FALSE(controls.checks[10026]);
  EXPECT_EQ(controls.texts[10018], "  two words ");
  EXPECT_EQ(controls.texts[10029], "5.0");
  EXPECT_EQ(controls.texts[10030], "") << "missing key: empty, not the fixed hint";
}

TEST(GlobalsOptions, EachControlRulesItsKey) {
  FakeControls controls;
  VoString text = "# kept until the first change\r\nFastTest = yes\r\nSpotColorOptimizerClipLo = 5.0\r\n";

  controls.checks[10024] = true;
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, 10024, controls));
  EXPECT_EQ(Str(text), "FastTest = 1\r\nSpotColorOptimizerClipLo = 5.0\r\n");

  controls.checks[10004] = false;
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, 10004, controls));
  controls.checks[10001] = true;
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, 10001, controls));
  EXPECT_EQ(Str(text),
            "FastTest = 1\r\nSpotColorOptimizerClipLo = 5.0\r\nEizoDeviceName = VoEizoDeviceSDK3\r\n"
            "DivaDeviceName = VoDivaSimulatorDevice\r\n");

  // A field with only blanks removes its key; one with blanks around a value keeps them.
  for (const char* blank : {"", "   ", " \t "}) {
    VoString withKey = "SpotColorOptimizerClipLo = 5.0\nSpotColorOptimizerClipLo = 7\nzcmd = x\n";
    controls.texts[10029] = blank;
    ASSERT_TRUE(VoGlobalsOptions::ControlsToText(withKey, 10029, controls));
    EXPECT_EQ(Str(withKey), "zcmd = x\n") << "'" << blank << "'";
  }
  controls.texts[10018] = "  run all ";
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, 10018, controls));
  FakeControls back;
  ASSERT_TRUE(VoGlobalsOptions::TextToControls(text, back));
  EXPECT_EQ(back.texts[10018], "  run all ");
  EXPECT_TRUE(back.checks[10024]);
  EXPECT_TRUE(back.checks[10001]);
  EXPECT_FALSE(back.checks[10004]);

  // An id of no table only rewrites the text in the data base's layout.
  VoString layout = "#c\na   =   1\n";
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(layout, 10011, controls));
  EXPECT_EQ(Str(layout), "a = 1\n");
}

TEST(GlobalsOptions, UnreadableTextChangesNothing) {
  for (const char* bad : {"FastTest=1\n", "FastTest = 1\nbroken line\n", "{\n{\nx = 1\n}\n}\n", "<a = \"b\"\n"}) {
    FakeControls controls;
    EXPECT_FALSE(VoGlobalsOptions::TextToControls(bad, controls)) << bad;
    EXPECT_EQ(controls.changes, 0) << bad;
    controls.checks[10024] = true;
    controls.texts[10029] = "4";
    for (int id : {10024, 10029, 10004, 1}) {
      VoString text = bad;
      EXPECT_FALSE(VoGlobalsOptions::ControlsToText(text, id, controls)) << bad;
      EXPECT_EQ(Str(text), bad);
    }
  }
}
