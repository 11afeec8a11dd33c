/*
 * Checks how dates turn into text and back, how they compare and subtract, and what an interval
 * stores in a database. Equality also covers reserved fields beside the six numbers of the text,
 * so the parse tests compare whole dates. The daylight-saving test changes the time zone of the
 * whole process and has to put it back before it ends. The interval test relies on the date format
 * that the first test checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "VoDataBase.h"
#include "VoDate.h"
#include "VoError.h"
#include "VoInterval.h"

namespace {

void ExpectDate(const VoDate& d, int y, int mo, int da, int h, int mi, int s) {
  EXPECT_EQ(d, VoDate(y, mo, da, h, mi, s)) << d.Format().GetCString();
}

}  // namespace

TEST(VoDate, FormatWritesDateWithoutAndTimeWithLeadingZeros) {
  EXPECT_STREQ(VoDate(2013, 1, 1, 9, 5, 0).Format().GetCString(), "2013-1-1 09:05:00");
  EXPECT_STREQ(VoDate().Format().GetCString(), "0-0-0 00:00:00");
}

TEST(VoDate, ParseAcceptsTheKnownForms) {
  struct Case {
    const char* text;
    int y, mo, d, h, mi, s;
  } cases[] = {
      {"2013-01-01 00:00:00", 2013, 1, 1, 0, 0, 0},
      {"24.12.2020 18:30:15", 2020, 12, 24, 18, 30, 15},
      {"2021 7 4", 2021, 7, 4, 0, 0, 0},
      {"2021 7 4 13", 2021, 7, 4, 13, 0, 0},  // four numbers: the hour stays from the longer try
      {"2021-7-4 13:14", 2021, 7, 4, 13, 14, 0},
      {"  1999-12-31 23:59:59", 1999, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    VoDate d;
    d.Parse(c.text);
    ExpectDate(d, c.y, c.mo, c.d, c.h, c.mi, c.s);
  }
}

TEST(VoDate, ParseRejectsTextsThatDoNotRead) {
  for (const char* text : {"24.12.2020", "", "yesterday", "2020 12"}) {
    // Six different non-zero values, so that a field overwritten by a partial read shows up below.
    VoDate d(1, 2, 3, 4, 5, 6);
    try {
      d.Parse(text);
      ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const VoError& e) {
      EXPECT_EQ(e.code, ErrSyntax);
    }
    // A failed parse leaves the date as it was.
    ExpectDate(d, 1, 2, 3, 4, 5, 6);
  }
}

TEST(VoDate, FormatAndParseRoundTrip) {
  VoDate d(2024, 2, 29, 23, 7, 9);
  VoDate back;
  back.Parse(d.Format());
  EXPECT_EQ(back, d);
}

TEST(VoDate, EqualityAndEmptinessSeeEveryField) {
  VoDate a(2020, 1, 1), b(2020, 1, 1);
  EXPECT_FALSE(a != b);
  b.reservedFlag = true;
  EXPECT_TRUE(a != b);
  EXPECT_TRUE(VoDate().IsEmpty());
  VoDate r;
  r.reserved2 = 1;
  EXPECT_FALSE(r.IsEmpty());
}

TEST(VoDate, DifferenceCountsWholeDaysAcrossDaylightSaving) {
  // Run in a zone with daylight saving so that a change lies between the dates.
  const char* old = getenv("TZ");
  // setenv may invalidate the pointer from getenv, so the value is copied first.
  std::string saved = old ? old : "";
  // Central European time, with summer time from the last Sunday in March to the last Sunday in
  // October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(VoDate(2020, 3, 2) - VoDate(2020, 3, 1), 86400);
  // Only 47 hours pass between these two local midnights, yet the result is 172800 seconds, two
  // full days.
  EXPECT_EQ(VoDate(2020, 3, 30) - VoDate(2020, 3, 28), 2 * 86400);  // 29 March: clocks go forward
  EXPECT_EQ(VoDate(2020, 10, 26) - VoDate(2020, 10, 24, 12), 86400 + 12 * 3600);
  EXPECT_EQ(VoDate(2020, 3, 1) - VoDate(2020, 3, 2), -86400);
  EXPECT_EQ(VoDate::SecondsToDays(2 * 86400 + 86399), 2);
  // An empty TZ is not the same as none, so a variable that was not set is removed.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(VoInterval, WriteToStoresOnlyWhatDiffersFromEmpty) {
  VoRef<VoDataBase> db;
  db.Attach(new VoDataBase);
  VoInterval full;
  full.SetType(VoInterval::TypeRange);
  full.SetCount(3);
  full.SetUnit(7);
  full.SetActive(true);
  full.SetStartDate(VoDate(2020, 1, 2));
  full.SetEndDate(VoDate(2020, 2, 3, 4, 5, 6));
  full.WriteTo(*db);
  EXPECT_STREQ(db->GetString("Type").GetCString(), "1");
  EXPECT_STREQ(db->GetString("Count").GetCString(), "3");
  EXPECT_STREQ(db->GetString("Unit").GetCString(), "7");
  EXPECT_STREQ(db->GetString("Active").GetCString(), "true");
  EXPECT_STREQ(db->GetString("StartDate").GetCString(), "2020-1-2 00:00:00");
  EXPECT_STREQ(db->GetString("EndDate").GetCString(), "2020-2-3 04:05:06");
  db->SetString("Other", "kept");

  // Writing an empty interval over the full one removes its six keys and leaves the foreign one.
  VoInterval().WriteTo(*db);
  EXPECT_EQ(db->GetCount(), 1);
  EXPECT_STREQ(db->GetKey(0).GetCString(), "Other");
}
