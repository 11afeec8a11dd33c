// The skin tables: each page's banner and OEM row, the slide panel's task information and the
// pointer's task buttons.
#include <gtest/gtest.h>

#include <string>

#include "VoTavikSkin.h"

namespace {

// Joins a whole skin into one string, so a single comparison covers every field and a failure
// prints the full row. The order is icon, line key, text key with its default, back key with its
// default, title key and subtitle key.
std::string BannerRow(const VoBannerSkin& s) {
  return std::string(s.icon) + "|" + s.lineKey + "|" + s.textKey + "=" + s.textDefault + "|" + s.backKey + "=" +
         s.backDefault + "|" + s.titleKey + "|" + s.subtitleKey;
}

// The bars keep empty fields visible: a page without texts or button gives "||0".
std::string OEMRow(const VoOEMSkin& s) {
  return std::string(s.titleKey) + "|" + s.detailKey + "|" + std::to_string(s.button);
}

} // namespace

TEST(TavikSkin, EachPageOfTheMakersEditionHasItsTasksBanner) {
  const std::string deviceLink =
      "DeviceLink.png|DLLineColor|DLTextColor=0 0 0|DLBackColor=224 64 64|MenuDeviceLink|SliderInfoDeviceLinkText2";
  const std::string editLink = "EditLink.png|ELLineColor|ELTextColor=0 0 0|ELBackColor=255 239 0|MenuDeviceLinkEdit|"
                               "SliderInfoDeviceLinkEditText2";
  const std::string printer = "Printer.png|PrinterLineColor|PrinterTextColor=0 0 0|PrinterBackColor=193 219 160|"
                              "MenuPrinterProfiling|SliderInfoPrinterProfilingText2";
  const std::string reprofiler = "Reprofiler.png|RPLineColor|RPTextColor=0 0 0|RPBackColor=224 64 224|"
                                 "MenuPrinterReprofiling|SliderInfoPrinterReprofilingText2";
  const std::string saveInk =
      "SaveInk.png|SILineColor|SITextColor=0 0 0|SIBackColor=224 64 224|MenuSaveInk|SliderInfoSaveInkText2";
  // The line key starts with KBX while the text and back keys start with LIN, so the line key
  // cannot be built from the others' prefix.
  const std::string linearisation =
      "LinearizeDL.png|KBXLineColor|LINTextColor=0 0 0|LINBackColor=128 128 128|MenuLIN|SliderInfoLinearizeText2";
  // The row for pages without a task: icon, title and subtitle are empty, but the colour keys are
  // still filled in, so a banner can be coloured on any page.
  const std::string other = "|OtherLineColor|OtherTextColor=0 0 0|HomeBackColor=242 242 242||";
  // The mode matters on printer pages, where 6 and 10 switch between the printer and the
  // reprofiler rows; page 3 with reprofiling set keeps the device-link row.
  struct Case {
    int page;
    bool reprofiling;
    std::string row;
  } cases[] = {
      {1, false, deviceLink},
      {3, true, deviceLink},
      {4, false, editLink},
      {5, false, editLink},
      {6, false, printer},
      {6, true, reprofiler},
      {10, false, printer},
      {10, true, reprofiler},
      {11, false, saveInk},
      {13, false, saveInk},
      {14, false, "ColorMatch.png|CMLineColor|CMTextColor=0 0 0|CMBackColor=204 213 218|MenuColorMatch|"
                  "SliderInfoColorMatchText2"},
      {15, false, linearisation},
      {17, false, linearisation},
      {18, false, "Batch.png|BatchLineColor|BatchTextColor=0 0 0|BatchBackColor=204 213 218|MenuBatch|"
                  "SliderInfoBatchText2"},
      {19, false, "ProfileMgr.png|PMLineColor|PMTextColor=0 0 0|PMBackColor=204 213 218|MenuProfileManager|"
                  "SliderInfoProfileMgrText2"},
      {20, false, "Recalculate.png|DLULineColor|DLUTextColor=0 0 0|DLUBackColor=204 213 218|"
                  "MenuDeviceLinkRecalculate|SliderInfoRecalculateText2"},
      {21, false, "DLOptimize.png|DLOptLineColor|DLOptTextColor=0 0 0|DLOptBackColor=128 128 128|MenuDLOptimize|"
                  "SliderInfoDLOptText2"},
      {0, false, other},
      {0, true, other},
      {-1, false, other},
      {22, false, other},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BannerRow(GetBannerSkin(c.page, c.reprofiling)), c.row) << c.page << (c.reprofiling ? " reprofiling" : "");
}

TEST(TavikSkin, EveryLineKeyOfTheBannersIsATaskLineColour) {
  // Includes -1 and 22, which get the row without a task, so its OtherLineColor must be a known
  // line key as well.
  for (int page = -1; page <= 22; ++page)
    for (bool reprofiling : {false, true})
      EXPECT_GE(GetTaskLineIndex(GetBannerSkin(page, reprofiling).lineKey), 0) << page;
  EXPECT_EQ(GetTaskLineIndex("KBXLineColor"), 11);
  EXPECT_EQ(GetTaskLineIndex("LINLineColor"), -1) << "the linearisation pages have no line colour of their own";
  // A null key is accepted and counts as unknown, like a name that is not in the list.
  EXPECT_EQ(GetTaskLineIndex(nullptr), -1);
}

TEST(TavikSkin, EachPageOfTheOEMEditionHasItsTextsAndPressedButton) {
  // Page 9 shows that the mode picks the pressed button: 10205 with reprofiling, 10203 without.
  // Page 21 has a banner of its own in the other edition but an empty row here, so the two tables
  // must be kept up separately.
  struct Case {
    int page;
    bool reprofiling;
    const char* row;
  } cases[] = {
      {2, false, "DLInfoTitleText|DLInfoDetailText|10208"},   {4, false, "ELInfoTitleText|ELInfoDetailText|10210"},
      {9, true, "RPInfoTitleText|RPInfoDetailText|10205"},    {9, false, "ICCInfoTitleText|ICCInfoDetailText|10203"},
      {12, false, "SIInfoTitleText|SIInfoDetailText|10212"},  {14, false, "CMInfoTitleText|CMInfoDetailText|10219"},
      {16, false, "LINInfoTitleText|LINInfoDetailText|10217"}, {18, false, "BatchInfoTitleText|BatchInfoDetailText|10223"},
      {19, false, "PMInfoTitleText|PMInfoDetailText|10221"},  {20, false, "DLUInfoTitleText|DLUInfoDetailText|10214"},
      {21, false, "||0"},                                      {0, false, "||0"},
      {-1, false, "||0"},
  };
  for (const Case& c : cases) EXPECT_EQ(OEMRow(GetOEMSkin(c.page, c.reprofiling)), c.row) << c.page;
}

TEST(TavikSkin, SlideInformationKeysFollowTheTasksNames) {
  // The same object is filled again by each later call, so what a check sees comes from the last
  // call that succeeded.
  VoSlideInfo info;
  ASSERT_TRUE(GetSlideInfo(6, info)) << "the optimiser has information although no button leads to it";
  EXPECT_EQ(info.picture, "DLOptimizeBg.png");
  EXPECT_EQ(info.firstTextKey, "SliderInfoOptimizeText1");
  EXPECT_EQ(info.firstColourKey, "DLOptimizeBgColor1");
  EXPECT_EQ(info.firstPositionKey, "DLOptimizeBgPos1");
  EXPECT_EQ(info.secondTextKey, "SliderInfoOptimizeText2");
  EXPECT_EQ(info.secondColourKey, "DLOptimizeBgColor2");
  EXPECT_EQ(info.secondPositionKey, "DLOptimizeBgPos2");
  // The order is the task index that GetSlideTask returns for a button, so moving an entry would
  // show another task's picture. The names stand here without the extension, which the loop adds.
  const char* pictures[kSlideInfoCount] = {"PrinterProfilingBg", "PrinterReprofilingBg", "DLProfilingBg", "DLEditingBg",
                                           "RecalculateBg",      "LinearizeDLBg",        "DLOptimizeBg",  "DLInkSaveBg",
                                           "ColorMatchBg",       "BatchBg",              "ProfileManagerBg"};
  for (int task = 0; task < kSlideInfoCount; ++task) {
    ASSERT_TRUE(GetSlideInfo(task, info));
    EXPECT_EQ(info.picture, VoString(pictures[task]) + ".png");
  }
  // For task 10 the text key says ProfileMgr while the picture is ProfileManagerBg.png, and for
  // task 6 Optimize stands beside DLOptimize. The text and picture names are therefore separate
  // data, and neither can be derived from the other.
  GetSlideInfo(10, info);
  EXPECT_EQ(info.secondTextKey, "SliderInfoProfileMgrText2");
  // A marker value: the two calls below, just outside the valid 0 to 10, must return false and
  // leave the caller's object as it was.
  info.picture = "kept";
  EXPECT_FALSE(GetSlideInfo(-1, info));
  EXPECT_FALSE(GetSlideInfo(11, info));
  EXPECT_EQ(info.picture, "kept");
}

TEST(TavikSkin, SlidePositionsReadTwoNumbersAndKeepWhatDoesNotRead) {
  // The last row overflows in both directions and expects the limits of a 32-bit int. The lower
  // one is written as -2147483647 - 1 because 2147483648 does not fit an int, so its negation
  // would have a wider type.
  struct Case {
    const char* text;
    int x, y;
  } cases[] = {{"315 188", 315, 188}, {" -4\t7 ", -4, 7}, {"12", 12, 2}, {"", 1, 2},
               {"x 5", 1, 2},         {"9 y", 9, 2},    {"99999999999 -99999999999", 2147483647, -2147483647 - 1}};
  for (const Case& c : cases) {
    // Set afresh for each case, as these are the values that must survive a failed read: "12"
    // changes x and leaves y at 2, and "x 5" changes neither, because the 5 is not taken once the
    // first number fails.
    int x = 1, y = 2;
    ReadSlidePosition(c.text, x, y);
    EXPECT_EQ(x, c.x) << c.text;
    EXPECT_EQ(y, c.y) << c.text;
  }
}

TEST(TavikSkin, PointerButtonsLeadToTheirTasks) {
  // Pairs of button id and task index. The ids do not follow the task order, so 10214 leads to
  // task 4 but 10212 to task 7, and the index cannot be worked out from the id. Task 6 is absent,
  // as no button leads to it.
  const int expected[][2] = {{10203, 0}, {10205, 1}, {10208, 2}, {10210, 3}, {10212, 7},
                             {10219, 8}, {10223, 9}, {10221, 10}, {10214, 4}, {10217, 5}};
  for (const auto& pair : expected) EXPECT_EQ(GetSlideTask(pair[0]), pair[1]) << pair[0];
  // An id between two known buttons must give -1, which GetSlideInfo in turn refuses, so an
  // unknown button brings up no information.
  EXPECT_EQ(GetSlideTask(10204), -1);
  EXPECT_EQ(GetSlideTask(0), -1);
}
