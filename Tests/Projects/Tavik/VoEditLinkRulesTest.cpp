/*
 * Checks the exception boxes and the output options of the edit-link page. The box tests turn
 * checked boxes into a mask through a callback and read single boxes back from it. The last test
 * combines the state of three options into save flags.
 */
#include <gtest/gtest.h>

#include <set>

#include "VoEditLinkRules.h"

TEST(EditLinkRules, ExceptionMaskHoldsTheBitsOfTheCheckedBoxesOnly) {
  // The sum of the eight bits listed below: 0x1000 + 0x300 + 0x75.
  EXPECT_EQ(GetEditLinkExceptionMask([](int) { return true; }), 0x1375);
  EXPECT_EQ(GetEditLinkExceptionMask([](int) { return false; }), 0);
  struct Case {
    int id, mask;
  } cases[] = {{10422, 0x1}, {10423, 0x4}, {10424, 0x100}, {10425, 0x200},
               {10426, 0x10}, {10427, 0x40}, {10428, 0x20}, {10429, 0x1000}};
  for (const Case& c : cases) {
    // One box at a time, so two swapped bits cannot cancel out as they would in the full mask.
    EXPECT_EQ(GetEditLinkExceptionMask([&c](int id) { return id == c.id; }), c.mask) << c.id;
    // Read back: only its own box, whatever other bits the library sets.
    for (int id = 10421; id <= 10430; ++id)
      EXPECT_EQ(IsEditLinkExceptionSet(c.mask | 0x2 | 0x8000, id), id == c.id) << c.id << " " << id;
  }
  // A set drops repeated ids, so a size of 8 proves that the boxes are distinct.
  std::set<int> boxes;
  for (const VoExceptionBit& box : GetEditLinkExceptionBits()) boxes.insert(box.id);
  EXPECT_EQ(boxes.size(), 8u);
  EXPECT_FALSE(IsEditLinkExceptionBox(10430));
  EXPECT_TRUE(IsEditLinkExceptionBox(10429));
}

// In the third row only the report option is shown. It adds 2, as in the first row, and 8 now that
// it is checked, while the two hidden options add nothing although they are checked.
TEST(EditLinkRules, SaveFlagsOfTheOutputBoxes) {
  struct Case {
    VoOptionState preview, report, reprofiler;
    int flags;
  } cases[] = {
      // Only "Create Profile Report" shown and enabled, not checked.
      {{}, {true, true, false}, {}, 2},
      {{true, false, true}, {true, false, true}, {true, true, true}, 1 + 4 + 16 + 32},
      {{false, true, true}, {true, true, true}, {false, true, true}, 2 + 8},
  };
  for (const Case& c : cases) {
    const auto state = [&c](int id) { return id == 10441 ? c.preview : id == 10439 ? c.report : c.reprofiler; };
    EXPECT_EQ(GetSaveFlags(GetEditLinkSaveFlags(), state), c.flags);
  }
}
