#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "VoGlobalsOptions.h"

namespace {

// Copies by length, so a NUL inside the text would be compared too instead of ending it early.
std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

// Controls as a map; counts every change so a refused text can be seen to change nothing.
struct FakeControls : VoGlobalsControls {
  // An id that was never set counts as unchecked; count comes first because at throws for a
  // missing id.
  bool IsChecked(int id) const override { return checks.count(id) && checks.at(id); }
  void SetChecked(int id, bool on) override {
    checks[id] = on;
    // Counts calls, not differences: setting a control to the value it already has is counted as
    // well.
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
  // One pair of sets spans the three tables, so an id or key repeated in another table collapses
  // and lowers the size.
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
  // The text has only nine entries, so the controls of missing keys must be set too, which clears
  // what they showed before.
  EXPECT_EQ(controls.changes, 34) << "every control is set";
  EXPECT_TRUE(controls.checks[10004]);
  EXPECT_FALSE(controls.checks[10001]) << "the real device class";
  EXPECT_FALSE(controls.checks[10003]) << "class names match exactly";
  EXPECT_FALSE(controls.checks[10002]) << "missing key";
  EXPECT_TRUE(controls.checks[10024]) << "TRUE in any case";
  EXPECT_FALSE(controls.checks[10013]) << "yes is not a switch value";
  EXPECT_TRUE(controls.checks[10016]);
  EXPECT_FALSE(controls.checks[10026]);
  // The quotes are dropped on reading, but the blanks inside them belong to the value.
  EXPECT_EQ(controls.texts[10018], "  two words ");
  EXPECT_EQ(controls.texts[10029], "5.0");
  EXPECT_EQ(controls.texts[10030], "") << "missing key: empty, not the fixed hint";
}

TEST(GlobalsOptions, EachControlRulesItsKey) {
  FakeControls controls;
  VoString text = "FastTest = yes\r\nSpotColorOptimizerClipLo = 5.0\r\n";
  controls.checks[10024] = true;
  controls.checks[10001] = true;
  controls.texts[10018] = "  run all ";
  // Each call writes one key, and the text carries over to the next call. 10029 is not in the
  // list, so its 5.0 must survive although its control is empty.
  for (int id : {10024, 10004, 10001, 10018}) ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, id, controls)) << id;
  // A fresh set of controls, so what is read back can come only from the text.
  FakeControls back;
  ASSERT_TRUE(VoGlobalsOptions::TextToControls(text, back));
  EXPECT_EQ(back.texts[10018], "  run all ");
  EXPECT_EQ(back.texts[10029], "5.0");
  EXPECT_TRUE(back.checks[10024]);
  EXPECT_TRUE(back.checks[10001]);
  EXPECT_FALSE(back.checks[10004]);
}

// A control changes its key's own line; comments, blank lines, other keys and their layout stay.
TEST(GlobalsOptions, AControlRewritesOnlyItsKeysLine) {
  const struct {
    const char* name;
    int id;
    // Null leaves the field unset; an empty or blank string stands for a cleared field, which
    // removes the key's entries instead of writing an empty value.
    const char* typed;  // for a field; a check box is checked
    const char* before;
    const char* after;
  } cases[] = {
      {"in place", 10024, nullptr, "# my note\r\n\r\nFastTest = yes\r\n  Unknown   =  3\r\n",
       "# my note\r\n\r\nFastTest = 1\r\n  Unknown   =  3\r\n"},
      {"first of two", 10024, nullptr, "FastTest = 0\n#{\nFastTest = 0\n#}\nFastTest = 0\n",
       "FastTest = 1\n#{\nFastTest = 0\n#}\nFastTest = 0\n"},
      {"added last", 10001, nullptr, "# c\n\nA = 1\n", "# c\n\nA = 1\nDivaDeviceName = VoDivaSimulatorDevice\n"},
      {"added after a last line without its end", 10024, nullptr, "A = 1\n# c", "A = 1\n# c\nFastTest = 1\n"},
      {"added inside a wrapped text", 10024, nullptr, "{\n# c\nA = 1\n}\n", "{\n# c\nA = 1\nFastTest = 1\n}\n"},
      {"quoted where it needs to", 10018, "  run all ", "zcmd = x\n# c\n", "zcmd = \"  run all \"\n# c\n"},
      {"apart from what followed it on its line", 10018, "go", "zcmd = \"a b\" B = 2\n", "zcmd = go\n B = 2\n"},
      {"angle form", 10024, nullptr, "{\n\t<\"FastTest\" = \"0\">\n\t# c\n}\n", "{\n\tFastTest = 1\n\t# c\n}\n"},
      {"every entry removed with its line", 10029, " \t ",
       "SpotColorOptimizerClipLo = 5.0\n# keep\n\nSpotColorOptimizerClipLo = 7\r\nzcmd = x\n", "# keep\n\nzcmd = x\n"},
      {"removed from a shared line", 10029, "", "zcmd = \"a\" SpotColorOptimizerClipLo = 5\n# c\n", "zcmd = \"a\" \n# c\n"},
      {"another id changes nothing", 10011, nullptr, "#c\na   =   1\n", "#c\na   =   1\n"},
  };
  for (const auto& c : cases) {
    FakeControls controls;
    controls.checks[c.id] = true;
    if (c.typed) controls.texts[c.id] = c.typed;
    VoString text = c.before;
    ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, c.id, controls)) << c.name;
    // Compares every byte, so a changed line end, tab or blank in an untouched line fails too.
    EXPECT_EQ(Str(text), c.after) << c.name;
  }
}

// Where keeping the text as written cannot read back (a quote open to its end takes in whatever
// is added), the text is written again whole rather than saying what the control does not.
TEST(GlobalsOptions, AChangeAlwaysReadsBack) {
  FakeControls controls;
  controls.checks[10024] = true;
  VoString text = "zcmd = \"open";
  ASSERT_TRUE(VoGlobalsOptions::ControlsToText(text, 10024, controls));
  FakeControls back;
  ASSERT_TRUE(VoGlobalsOptions::TextToControls(text, back));
  // Only the value is checked, not the layout, since a text written again whole need not look as
  // it did.
  EXPECT_TRUE(back.checks[10024]) << Str(text);
}

TEST(GlobalsOptions, UnreadableTextChangesNothing) {
  // The second text starts with a valid line, so applying entries while still parsing would show
  // up as a change.
  for (const char* bad : {"FastTest=1\n", "FastTest = 1\nbroken line\n", "{\n{\nx = 1\n}\n}\n", "<a = \"b\"\n"}) {
    FakeControls controls;
    EXPECT_FALSE(VoGlobalsOptions::TextToControls(bad, controls)) << bad;
    EXPECT_EQ(controls.changes, 0) << bad;
    controls.checks[10024] = true;
    controls.texts[10029] = "4";
    // The text is refused whichever control is asked for, whether it is checked, filled or
    // neither.
    for (int id : {10024, 10029, 10004, 1}) {
      VoString text = bad;
      EXPECT_FALSE(VoGlobalsOptions::ControlsToText(text, id, controls)) << bad;
      EXPECT_EQ(Str(text), bad);
    }
  }
}
