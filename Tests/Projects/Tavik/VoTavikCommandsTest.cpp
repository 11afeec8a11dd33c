/*
 * Checks the rules behind the window's commands: the help topic and the configuration target of a
 * page, the list entry that replaces a chosen heading, and the record of enabled flags. The first
 * three are plain functions whose answers are compared with tables or single values. The record
 * keeps state between calls, so its test depends on the order in which the ids are set.
 */
#include <gtest/gtest.h>

#include "VoTavikCommands.h"

TEST(TavikCommands, EachPageOpensItsHelpTopic) {
  struct Case {
    int page;
    bool reprofiling;
    int tab;
    const char* topic;
  } cases[] = {
      {0, false, -1, "TaskHelp"},
      {1, false, -1, "DLProfileHelp"},
      {2, false, 0, "DLModeRenderingHelp"},
      {2, false, 1, "DLModeExceptionsHelp"},
      {2, false, 2, "DLModeBlackGenerationHelp"},
      {2, false, 3, "DLModeHelp"},
      {2, false, -1, "DLModeHelp"},
      {3, false, -1, "DLSaveHelp"},
      {4, false, -1, "ELProfileHelp"},
      {5, false, -1, "ELSaveHelp"},
      {6, false, -1, "ICCPrinterHelp"},
      {6, true, -1, "ICCUpdatePrinterHelp"},
      {7, false, 0, "ICCPrinterModeGeneralHelp"},
      {7, true, 0, "ICCUpdatePrinterModeGeneralHelp"},
      {7, false, 1, "ICCPrinterModeBlackGenerationHelp"},
      {7, true, 1, "ICCUpdatePrinterModeBlackGenerationHelp"},
      {7, true, -1, "ICCUpdatePrinterModeGeneralHelp"},
      {8, true, -1, "ICCPrinterModeHelp"},
      {9, false, -1, "ICCUpdatePrinterSelectHelp"},
      {10, false, -1, "ICCPrinterSaveHelp"},
      {10, true, -1, "ICCUpdatePrinterSaveHelp"},
      {11, false, -1, "SIProfileHelp"},
      {12, false, -1, "SIModeHelp"},
      {13, false, -1, "SISaveHelp"},
      {14, false, -1, "ColorMatchHelp"},
      {15, false, -1, "LINProfileHelp"},
      {16, false, -1, "LINModePanel"},
      {17, false, -1, "LINSaveHelp"},
      {18, false, -1, "BatchDialogHelp"},
      {19, false, -1, "ProfileMgrDialogHelp"},
      {20, false, -1, "DLUpdaterHelp"},
      {21, false, -1, "DLOptimizeHelp"},
      {22, false, -1, "GeneralHelp"},
      {-1, false, -1, "GeneralHelp"},
  };
  // A tab of -1 still has to give a topic: page 7 uses the one of its tab 0, page 2 uses
  // DLModeHelp, which is also the topic of its tab 3.
  for (const Case& c : cases)
    EXPECT_STREQ(GetPageHelpTopic(c.page, c.reprofiling, c.tab), c.topic) << c.page << " " << c.reprofiling << " " << c.tab;
}

TEST(TavikCommands, ConfigurationsBelongToTheTaskOfThePageExceptOnTheReprofilerPage) {
  using T = VoTavikTask;
  // The index is the page number, and empty braces mean no task and no preset message. Page 9 is
  // empty although the printer pages 6 to 8 and 10 surround it, so a range test from 6 to 10 would
  // be wrong.
  const VoConfigurationTarget targets[TavikPage::Count] = {
      {}, {T::DeviceLink, 4249}, {T::DeviceLink, 4249}, {T::DeviceLink, 4249}, {}, {},
      {T::Printer, 4142}, {T::Printer, 4142}, {T::Printer, 4142}, {}, {T::Printer, 4142},
      {T::InkSaving, 4249}, {T::InkSaving, 4249}, {T::InkSaving, 4249}, {},
      {T::Linearisation, 4249}, {T::Linearisation, 4249}, {T::Linearisation, 4249}, {}, {}, {}, {}};
  // Runs one page past each end of the table, where a default target is expected.
  for (int page = -1; page <= TavikPage::Count; ++page) {
    const VoConfigurationTarget want = page >= 0 && page < TavikPage::Count ? targets[page] : VoConfigurationTarget();
    const VoConfigurationTarget got = GetConfigurationTarget(page);
    EXPECT_EQ(got.task, want.task) << page;
    EXPECT_EQ(got.presetMessage, want.presetMessage) << page;
  }
}

TEST(TavikCommands, AHeadingGivesWayToTheEntryAfterItOrBeforeItWhenItIsLast) {
  // A run of dashes makes a heading wherever it stands in the text, and four are enough; the pairs
  // of dashes around a bracketed title are not.
  EXPECT_TRUE(IsHeadingEntry("-----------------"));
  EXPECT_TRUE(IsHeadingEntry("Options ---- more"));
  EXPECT_FALSE(IsHeadingEntry("--[ Presets ]--"));
  EXPECT_FALSE(IsHeadingEntry("Perceptual"));

  // The arguments are the heading's index and the number of entries. Index 4 of 11 moves on to 5,
  // while index 4 of 5 is the last and moves back to 3. An index outside the list gives -1, as
  // does a list with no other entry.
  EXPECT_EQ(GetEntryAfterHeading(4, 11), 5);
  EXPECT_EQ(GetEntryAfterHeading(0, 2), 1);
  EXPECT_EQ(GetEntryAfterHeading(4, 5), 3) << "the last entry: no entry after it";
  EXPECT_EQ(GetEntryAfterHeading(0, 1), -1) << "a list of only the heading";
  EXPECT_EQ(GetEntryAfterHeading(-1, 3), -1);
  EXPECT_EQ(GetEntryAfterHeading(3, 3), -1);
}

TEST(TavikCommands, TheEnabledRecordKeepsOneEntryPerIdInFirstSeenOrder) {
  VoEnabledRecord record;
  record.Set(10245, true);
  record.Set(10447, false);
  // Setting a known id again must not add an entry or move it: 10245 stays at index 0 and the
  // count stays 2.
  record.Set(10245, false);
  ASSERT_EQ(record.GetCount(), 2);
  EXPECT_EQ(record.GetId(0), 10245);
  EXPECT_FALSE(record.IsEnabled(0)) << "the second call overwrites the flag";
  EXPECT_EQ(record.GetId(1), 10447);
  EXPECT_EQ(record.Find(10447), 1);
  // Find takes an id and returns its index, so 1 is an unknown id here even though index 1 is in
  // use.
  EXPECT_EQ(record.Find(1), -1);
}
