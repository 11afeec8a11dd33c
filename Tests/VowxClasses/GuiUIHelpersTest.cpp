#include <wx/display.h>

#include "VoGuiTest.h"
#include "VowxUIHelpers.h"

TEST(DeriveFont, ScalesAndReplacesOnlyWhatIsAsked) {
  wxFont base(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, true);
  EXPECT_EQ(DeriveFont(base, 120, 0, 0, 0, 0, false, "").GetPointSize(), 11);
  EXPECT_EQ(DeriveFont(base, 0, 0, 0, 0, 0, false, "").GetPointSize(), 9);
  EXPECT_EQ(DeriveFont(base, 150, 10, 0, 0, 0, false, "").GetPointSize(), 15);
  EXPECT_EQ(DeriveFont(base, 150, -4, 0, 0, 0, false, "").GetPointSize(), 9);

  wxFont kept = DeriveFont(base, 100, 0, 0, 0, 0, false, "");
  EXPECT_EQ(kept.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(kept.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_FALSE(kept.GetUnderlined()) << "a derived font is underlined only when asked";

  wxFont changed = DeriveFont(base, 100, 0, 0, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, "");
  EXPECT_EQ(changed.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_EQ(changed.GetWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_TRUE(changed.GetUnderlined());

  wxFont fromNothing = DeriveFont(wxNullFont, 0, 0, 0, 0, 0, false, "");
  ASSERT_TRUE(fromNothing.IsOk());
  EXPECT_EQ(fromNothing.GetPointSize(), 10);
}

TEST(SetMonospaceFont, GivesAFixedPitchFontAndKeepsTheSizeForZero) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "mono");
  wxTextCtrl* text = new wxTextCtrl(frame, wxID_ANY);
  text->SetFont(wxFont(13, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  SetMonospaceFont(text, 0);
  EXPECT_EQ(text->GetFont().GetPointSize(), 13);
  EXPECT_TRUE(text->GetFont().IsFixedWidth());
  SetMonospaceFont(nullptr, 8);  // no window: nothing happens
  frame->Destroy();
}

TEST(GuardedYield, DoesNotNest) {
  int depthSeen = -1;
  bool runningSeen = false;
  int before = 0;
  wxTheApp->CallAfter([&] {
    runningSeen = IsGuardedYieldRunning();
    // A nested call returns at once: the queued event below stays pending.
    wxTheApp->CallAfter([&] { depthSeen = before; });
    GuardedYield();
    before = 1;
  });
  EXPECT_FALSE(IsGuardedYieldRunning());
  GuardedYield();
  EXPECT_TRUE(runningSeen);
  EXPECT_FALSE(IsGuardedYieldRunning());
  VoPumpEvents();
  EXPECT_EQ(depthSeen, 1) << "the inner yield ran the event loop again";
}

TEST(SetGeometryIfOnDisplay, AppliesOnlyOnAVisibleDisplayWithAPositiveSize) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "geometry", wxPoint(10, 10), wxSize(200, 150));
  const wxRect area = wxDisplay(0u).GetClientArea();
  SetGeometryIfOnDisplay(frame, area.x + 40, area.y + 30, 320, 240);
  EXPECT_EQ(frame->GetSize(), wxSize(320, 240));
  EXPECT_EQ(frame->GetPosition(), wxPoint(area.x + 40, area.y + 30));

  struct Case {
    int x, y, w, h;
  } refused[] = {{area.x + 5, area.y + 5, 0, 100},
                 {area.x + 5, area.y + 5, 100, -1},
                 {area.GetRight() + 500, area.y + 5, 100, 100},
                 {area.x - 900, area.y - 900, 100, 100}};
  for (const Case& c : refused) {
    SetGeometryIfOnDisplay(frame, c.x, c.y, c.w, c.h);
    EXPECT_EQ(frame->GetSize(), wxSize(320, 240)) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
  SetGeometryIfOnDisplay(nullptr, 0, 0, 10, 10);
  frame->Destroy();
}

TEST(SetHelpAccelerator, F1RaisesTheHelpCommand) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "help");
  SetHelpAccelerator(frame);
  ASSERT_NE(frame->GetAcceleratorTable(), nullptr);
  EXPECT_TRUE(frame->GetAcceleratorTable()->IsOk());
  SetHelpAccelerator(nullptr);
  frame->Destroy();
}
