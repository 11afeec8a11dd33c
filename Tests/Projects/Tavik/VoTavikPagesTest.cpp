/*
 * Checks the rules that depend on a page's number or data: which context request it sends, how its
 * Next button is captioned, whether a list's text is a real choice, and whether a control may be
 * enabled. All of them work on plain values, so no window is opened. For enabling, the facts are
 * gathered in one struct and the filter can only turn a request down.
 */
#include <gtest/gtest.h>

#include "VoTavikPages.h"

TEST(TavikPages, EachTaskAsksForItsContextOnItsFirstPageOnly) {
  // The index is the page number and 0 means nothing to request. The printer task asks with 4120
  // on page 6, and its later pages 7 to 10 have 0, so opening one of them directly requests no
  // context.
  const int requests[TavikPage::Count] = {0,     4230, 0, 0, 4040, 0, 4120, 0,    0,    0,    0,
                                          4280,  0,    0, 12300, 4720, 0, 0, 0,    5300, 9180, 4270};
  for (int page = 0; page < TavikPage::Count; ++page) EXPECT_EQ(GetContextRequest(page), requests[page]) << page;
  // One below the table, one past its end and far beyond it: such pages must give 0 and None
  // instead of reading outside the table.
  for (int page : {-1, int(TavikPage::Count), 1000}) {
    EXPECT_EQ(GetContextRequest(page), 0) << page;
    EXPECT_EQ(GetPageTask(page), VoTavikTask::None) << page;
  }
}

TEST(TavikPages, SavePagesCaptionNextAsSaveAndSinglePagesHaveNoNext) {
  struct Case {
    int page;
    const char* key;
  } cases[] = {{1, "NextButton"},    {3, "DLSaveButton"}, {5, "ELSaveButton"}, {9, "NextButton"},
               {10, "ICCSaveButton"}, {13, "DLSaveButton"}, {17, "DLSaveButton"}, {0, nullptr},
               {14, nullptr},         {18, nullptr},        {19, nullptr},        {21, nullptr}};
  for (const Case& c : cases) {
    // A null key means the page has no Next button, so callers must test for it before looking up
    // a caption. Pages 13 and 17 share DLSaveButton with the device-link save page.
    const char* key = GetTavikPageInfo(c.page).nextKey;
    if (c.key)
      EXPECT_STREQ(key, c.key) << c.page;
    else
      EXPECT_EQ(key, nullptr) << c.page;
  }
}

TEST(TavikPages, RealSelectionsAreNeitherEmptyNorPlaceholders) {
  EXPECT_TRUE(IsRealSelectionText("sRGB.icc"));
  EXPECT_FALSE(IsRealSelectionText(""));
  EXPECT_FALSE(IsRealSelectionText("--[ Please choose ]--"));
  // The mark "--[" counts anywhere in the text, not just at its start; with a space before the
  // bracket, as in the next line, it is no mark.
  EXPECT_FALSE(IsRealSelectionText("Profiles --[CMYK]"));
  EXPECT_TRUE(IsRealSelectionText("-- [not a placeholder]"));
}

TEST(TavikPages, EnablingFollowsThePagesData) {
  // All facts set here are favourable and each case works on a copy, so a refusal can be traced to
  // the one fact that the case spoils.
  VoEnableFacts ready;
  ready.dlSourceChosen = ready.dlDestinationChosen = ready.dlChannelActive = true;
  ready.printerHasPatches = ready.printerChannelActive = true;
  ready.linearisationHasPatches = ready.inkSavingProfileChosen = true;

  struct Case {
    const char* what;
    int id;
    int page;
    // A null pointer leaves the facts as they are; the lambdas capture nothing, which lets them
    // convert to this pointer type.
    void (*spoil)(VoEnableFacts&);
    bool expected;
  } cases[] = {
      {"Next with both profiles on a device-link page", 10233, 2, nullptr, true},
      {"placeholder source keeps Next off", 10233, 1, [](VoEnableFacts& f) { f.dlSourceChosen = false; }, false},
      {"no active channel keeps Back off", 10232, 3, [](VoEnableFacts& f) { f.dlChannelActive = false; }, false},
      {"printer pages need patches", 10233, 8, [](VoEnableFacts& f) { f.printerHasPatches = false; }, false},
      {"printer pages need an active ink", 10232, 10, [](VoEnableFacts& f) { f.printerChannelActive = false; }, false},
      {"other pages keep the request", 10233, 4, [](VoEnableFacts& f) { f = VoEnableFacts(); f.page = 4; }, true},
      {"without a book Back keeps the request", 10232, -1, [](VoEnableFacts& f) { f = VoEnableFacts(); }, true},
      {"device-link settings on any page", 10245, 0, [](VoEnableFacts& f) { f.dlDestinationChosen = false; }, false},
      {"linearisation settings need patches", 10364, 15, [](VoEnableFacts& f) { f.linearisationHasPatches = false; }, false},
      {"linearisation pages need patches to go on", 10233, 16, [](VoEnableFacts& f) { f.linearisationHasPatches = false; }, false},
      {"and not to go back", 10232, 15, [](VoEnableFacts& f) { f.linearisationHasPatches = false; }, true},
      {"printer settings need an active ink", 10467, 9, [](VoEnableFacts& f) { f.printerChannelActive = false; }, false},
      {"ink-saving edit needs a profile", 10608, 11, [](VoEnableFacts& f) { f.inkSavingProfileChosen = false; }, false},
      {"unlisted ids keep the request", 10300, 2, [](VoEnableFacts& f) { f = VoEnableFacts(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoEnableFacts facts = ready;
    facts.page = c.page;
    // Runs after the page is set, so a case that resets all facts also resets the page: the one
    // for page 4 puts it back itself, while the one without a book keeps the default.
    if (c.spoil) c.spoil(facts);
    EXPECT_EQ(FilterEnableState(c.id, true, facts), c.expected);
    EXPECT_FALSE(FilterEnableState(c.id, false, facts)) << "a request to disable is never turned round";
  }
}
