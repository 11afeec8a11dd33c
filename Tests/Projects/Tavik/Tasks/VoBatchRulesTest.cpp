/*
 * Checks the rules behind the batch list: the state and name texts of a row, the entries of its
 * context menu, the table of actions and the width of the name column. Most tests are tables of
 * inputs and expected results, run through one function each. The fixture fills the VoLanguage
 * singleton with three German words, so translated and untranslated parts can be told apart. The
 * last test reads the shipped language files into objects of its own instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoBatchRules.h"
#include "VoLanguage.h"

namespace {

// Stands between groups in the expected menus. It is an entry of the list but no action, so
// looking it up must give null.
constexpr int kSeparator = BatchMenuSeparator;

// VoLanguage is one object for the whole process. It is deleted before and after each test, so no
// strings or chosen language carry over from one test to the next.
class BatchRules : public ::testing::Test {
protected:
  void SetUp() override {
    VoLanguage::DeleteInstance();
    VoLanguage::Instance()->AddStringDB("Waiting... =\n{\n\tger = Wartet...\n}\nFailed =\n{\n\tger = Fehler\n}\n"
                                        "Done =\n{\n\tger = Fertig\n}\n",
                                        true);
    VoLanguage::Instance()->ChooseLanguage("ger");
  }
  void TearDown() override { VoLanguage::DeleteInstance(); }
};

// Copies the characters, so the result outlives the temporary VoString that the calls below pass
// in.
std::string Str(const VoString& text) { return text.GetCString(); }

} // namespace

// Positive values are tenths of a percent, cut and not rounded: 555 gives 55 % and 5 gives 0 %.
// The value 0 shows the waiting word whatever the text says, and -2 shows the text alone. Each
// tab-separated part is translated by itself and an unknown one stays as it is. Only the first two
// parts are shown, so "Third" is dropped.
TEST_F(BatchRules, StateTextShowsProgressInWholePercentsAndTranslatesTheLibrarysWords) {
  struct Case {
    int value;
    const char* text;
    const char* state;
  } cases[] = {
      {555, "", "55 %"},
      {1000, "Done", "100 % | Fertig"},
      {5, "", "0 %"},
      {0, "ignored", "Wartet..."},
      {-1, "Done", ""},
      {-3, "Done", ""},
      {-2, "Failed", "Fehler"},
      {-2, "Failed\tDone", "Fehler | Fertig"},
      {-2, "Failed\tDone\tThird", "Fehler | Fertig"},
      {-2, "Unknown key", "Unknown key"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(GetBatchStateText(c.value, c.text)), c.state) << c.value << " " << c.text;
}

// Names keep all three parts and are not cut after two as the state text is.
TEST_F(BatchRules, NameTextJoinsTheTabSeparatedParts) {
  EXPECT_EQ(Str(GetBatchNameText("Coated\tFOGRA39\tv2")), "Coated | FOGRA39 | v2");
  EXPECT_EQ(Str(GetBatchNameText("single")), "single");
  EXPECT_EQ(Str(GetBatchNameText("")), "");
}

// Start, Stop and Delete come from the words in the action text, the other entries from bits of
// the mask. The menu has its own order: "eDeleteStr eStopStr" still lists Stop first. The words
// are case-sensitive, so "estartstr" adds nothing. Separators stand only between groups that have
// entries, never first or last.
TEST_F(BatchRules, ContextMenuFollowsTheActionTextAndTheAvailabilityMask) {
  constexpr uint32_t all = 0xFFFFFFFF;
  struct Case {
    const char* actions;
    uint32_t mask;
    std::vector<int> entries;
  } cases[] = {
      {"", 1u << 8, {BatchActionDeviceLink}},
      {"eStartStr", (1u << 0) | (1u << 16),
       {BatchActionStart, kSeparator, BatchActionProfileReportPDF, BatchActionProfileReportXML, kSeparator,
        BatchActionShowProfile}},
      {"eDeleteStr eStopStr", 1u << 6, {BatchActionStop, BatchActionDelete, kSeparator, BatchActionPreviewProfile}},
      {"estartstr", 0, {}},
      {"eStartStr eStopStr eDeleteStr", all,
       {BatchActionStart, BatchActionStop, BatchActionDelete, kSeparator, BatchActionProfileReportPDF,
        BatchActionProfileReportXML, BatchActionOpenProfileReport, BatchActionReprofileReportPDF,
        BatchActionReprofileReportXML, BatchActionOpenReprofileReport, kSeparator, BatchActionDeviceLink,
        kSeparator, BatchActionPreviewProfile, kSeparator, BatchActionShowProfile, BatchActionRevealProfile}},
      {"", (1u << 5) | (1u << 15), {BatchActionOpenReprofileReport, kSeparator, BatchActionRevealProfile}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetBatchMenuEntries(c.actions, c.mask), c.entries) << c.actions << " " << std::hex << c.mask;
  }
}

TEST_F(BatchRules, EachActionHasItsButtonRequestAndEnablingBit) {
  struct Case {
    int button;
    int code;
    int message;
    int request;
    // A bit number, not a mask, with -1 for an action that has none. Actions may share a bit, as
    // 32003 and 32004 share bit 0.
    int bit;
  } cases[] = {
      {10087, 32000, 6104, 0, -1},      {10088, 32001, 6103, 0, -1},     {10090, 32002, 6105, 0, -1},
      {10091, 32003, 6108, 0x402, 0},   {10092, 32004, 6108, 0x802, 0},  {10099, 32005, 6108, 0x80, 6},
      {10093, 32006, 6108, 0x4, 2},     {10097, 32007, 6108, 0x20, 5},   {10101, 32008, 6108, 0x10000, 16},
      {10102, 32009, 6108, 32768, 15},  {10095, 32010, 6108, 1040, 3},   {10096, 32011, 6108, 0x810, 3},
      {0, 32012, 6108, 0x200, -1},
  };
  // Fails when an action is added to the table without a row here, which the loop alone would not
  // notice.
  ASSERT_EQ(GetBatchActions().size(), std::size(cases));
  for (const Case& c : cases) {
    const VoBatchActionInfo* action = FindBatchAction(c.code);
    // Must stop the test here, because the lines below read through the pointer.
    ASSERT_NE(action, nullptr) << c.code;
    EXPECT_EQ(action->buttonId, c.button) << c.code;
    EXPECT_EQ(action->message, c.message) << c.code;
    EXPECT_EQ(action->request, c.request) << c.code;
    EXPECT_EQ(action->availableBit, c.bit) << c.code;
  }
  // The codes run from 32000 to 32012, so these two lie just outside either end.
  EXPECT_EQ(FindBatchAction(31999), nullptr);
  EXPECT_EQ(FindBatchAction(32013), nullptr);
  EXPECT_EQ(FindBatchAction(BatchMenuSeparator), nullptr);
}

// The other widths are taken from the first one: 600 - 30 - 80 - 200 - 4 = 286. With 300 the rest
// would be -14, so the minimum of 50 applies.
TEST_F(BatchRules, NameColumnTakesWhatIsLeftButAtLeastFifty) {
  EXPECT_EQ(GetBatchNameColumnWidth(600, 30, 80, 200, 4), 286);
  EXPECT_EQ(GetBatchNameColumnWidth(300, 30, 80, 200, 4), 50);
  EXPECT_EQ(GetBatchNameColumnWidth(0, 0, 0, 0, 0), 50);
}

// "Start", "Stop" and "Delete" read well as their own texts; the others are keys.
TEST_F(BatchRules, EveryActionKeyHasItsMenuTextShippedInEachLanguage) {
  for (const char* language : {"eng", "ger"}) {
    // A separate object keeps the shipped strings apart from the fixture's German words in the
    // singleton.
    VoLanguage shipped;
    for (const char* file : {"VoStrings-UTF8.txt", "ApplicationStrings-UTF8.txt"})
      shipped.LoadStringDB((std::string(VO_SOURCE_DIR) + "/Resources/Languages/" + file).c_str(), true);
    shipped.SetTextEncoding(VoLanguage::EncodingUTF8);
    shipped.ChooseLanguage(language);
    for (const VoBatchActionInfo& action : GetBatchActions()) {
      if (!std::string(action.key).starts_with("BatchDlg")) continue;
      // Adds the key and the language to a failure message, since the same check runs for each
      // pair.
      SCOPED_TRACE(std::string(action.key) + " " + language);
      EXPECT_FALSE(shipped.GetString(action.key, "", false).IsEmpty()) << "the menu would show the key";
    }
  }
}
