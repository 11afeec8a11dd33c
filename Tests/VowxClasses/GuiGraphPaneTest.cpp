#include <wx/filename.h>

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "VoCommMessage.h"
#include "VoCommObject.h"
#include "VoError.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxGraphPane.h"

namespace {

constexpr VoCommId kPaneId = 4711;

struct Chart {
  VoFakeLibrary library;  // records what the pane sends
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "chart", wxDefaultPosition, wxSize(400, 300));
  wxPanel* panel = new wxPanel(frame);  // a frame would stretch a sole child
  VowxGraphPane* pane = new VowxGraphPane(panel, wxID_ANY, wxSize(200, 100), kPaneId);
  Chart() {
    frame->Show();
    VoPumpEvents();
  }
  ~Chart() { frame->Destroy(); }
  wxImage Render() { return pane->RenderBitmap().ConvertToImage(); }
  void Click(int x, int y) {
    wxMouseEvent e(wxEVT_LEFT_DOWN);
    e.m_x = x;
    e.m_y = y;
    e.m_leftDown = true;
    e.SetEventObject(pane);
    pane->GetEventHandler()->ProcessEvent(e);
  }
};

::testing::AssertionResult Near(const wxImage& image, int x, int y, int r, int g, int b) {
  return VoPixelNear(image, x, y, wxColour(r, g, b));
}

}  // namespace

TEST(GraphPane, DrawsItsScript) {
  Chart c;
  c.pane->ShowGrid(false);
  c.pane->AddScript("bc 0 0 255 clear c 255 0 0 f 0 0 0.5 1 c 0 255 0 lw 5 m 0.75 0 l 0.75 1");
  wxImage image = c.Render();
  ASSERT_TRUE(image.IsOk());
  ASSERT_EQ(image.GetWidth(), 200);
  EXPECT_TRUE(Near(image, 50, 50, 255, 0, 0));   // the filled rectangle
  EXPECT_TRUE(Near(image, 120, 50, 0, 0, 255));  // background of the script's "clear"
  EXPECT_TRUE(Near(image, 150, 50, 0, 255, 0));  // the wide green line at x = 0.75

  // The next paint starts from the background the last run left, before the script clears.
  c.pane->Clear();
  c.pane->AddScript("c 0 0 0");
  image = c.Render();
  EXPECT_TRUE(Near(image, 50, 50, 0, 0, 255));
}

TEST(GraphPane, ClicksReportDataCoordinates) {
  Chart c;
  c.Render();
  c.Click(0, 0);
  c.Click(100, 50);
  c.Click(200, 10);  // outside
  c.Click(-1, 10);
  ASSERT_EQ(c.library.calls.size(), 2u);
  EXPECT_EQ(c.library.calls[0].id, 4332);
  EXPECT_EQ(c.library.calls[0].target, kPaneId);
  EXPECT_EQ(c.library.calls[0].param, 0);
  EXPECT_EQ(c.library.calls[0].value, 0);
  EXPECT_EQ(c.library.calls[0].text, "0.000000 1.000000");
  EXPECT_EQ(c.library.calls[1].text, "0.500000 0.500000");

  // The range the last paint left, or the one set since.
  c.pane->SetRange(-120, -120, 120, 120);
  c.Click(100, 50);
  EXPECT_EQ(c.library.calls.back().text, "0.000000 0.000000");
  c.pane->Clear();
  c.pane->AddScript("r 0 0 10 10");
  c.Render();
  c.Click(200 - 1, 0);
  EXPECT_EQ(c.library.calls.back().text, "9.950000 10.000000");
}

TEST(GraphPane, TakesScriptMessagesForItselfAndForEverybody) {
  Chart c;
  VoCommObject::Broadcast(VoCommMessage(4331, 0, 0, "m 0 0"));
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId + 1, 0, "x"));
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "l 1 1"));
  VoCommObject::Broadcast(VoCommMessage(4330, kPaneId, 0, "y"));
  EXPECT_EQ(c.pane->GetScript(), " m 0 0 l 1 1");
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "clear"));
  EXPECT_EQ(c.pane->GetScript(), "");

  // A text that would pass the bound is left out; the chart keeps what it has and still takes
  // its commands. Each text counts with what keeping it costs.
  const std::string huge(VowxGraphPane::kMaxScriptBytes, 'l');
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "m 0 0"));
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, huge.c_str()));
  EXPECT_EQ(c.pane->GetScript(), " m 0 0");
  const size_t kept = 5 + VowxGraphPane::kCostPerText;
  const std::string fitting(VowxGraphPane::kMaxScriptBytes - kept - VowxGraphPane::kCostPerText, 'l');
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, fitting.c_str()));
  EXPECT_EQ(c.pane->GetScript().size(), 6 + 1 + fitting.size()) << "up to the bound itself";
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "x"));
  EXPECT_EQ(c.pane->GetScript().size(), 6 + 1 + fitting.size()) << "not a byte past it";
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "clear"));
  EXPECT_EQ(c.pane->GetScript(), "");
}

// Twelve curves of 1,500 points, as a chart of a dozen measured curves brings: past the
// 256 KB a chart once kept, the last curve draws all the same. The paints on the screen draw it
// in parts, each after the events that wait.
TEST(GraphPane, DrawsADozenFullCurvesWhole) {
  Chart c;
  c.pane->ShowGrid(false);
  c.pane->AddScript("clear");
  size_t bytes = 0;
  for (int curve = 0; curve < 12; ++curve) {
    const bool last = curve == 11;
    std::string script = last ? "c 0 200 0 lw 9" : "c 0 0 0 lw 1";
    const double y = last ? 0.25 : 0.5 + curve * 0.03;
    char point[64];
    for (int i = 0; i <= 1500; ++i) {
      snprintf(point, sizeof point, " %c %.6f %.6f", i == 0 ? 'm' : 'l', i / 1500.0, y);
      script += point;
    }
    bytes += script.size();
    VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, script.c_str()));
  }
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "show"));
  ASSERT_GT(bytes, VowxGraphPane::kBytesDrawnPerPaint);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!c.pane->IsPictureComplete() && std::chrono::steady_clock::now() < deadline) VoPumpEvents();
  ASSERT_TRUE(c.pane->IsPictureComplete()) << "the paints drew the rest";
  const wxImage image = c.Render();
  EXPECT_TRUE(Near(image, 100, 75, 0, 200, 0)) << "the last curve at y = 0.25";
  EXPECT_TRUE(Near(image, 199, 0, 224, 224, 224)) << "no mark when nothing was left out";
}

// Megabytes nobody's chart draws are left out with a mark in the chart's corner; what came
// before still shows, and after "clear" the chart draws again without the mark.
TEST(GraphPane, MarksALeftOutTextUntilCleared) {
  Chart c;
  c.pane->ShowGrid(false);
  c.pane->AddScript("c 255 0 0 f 0 0 0.5 1");
  const std::string hostile(VowxGraphPane::kMaxScriptBytes, 'e');
  c.pane->AddScript(hostile.c_str());
  c.pane->AddScript("c 0 0 255 f 0.5 0 1 0.5");  // fits: taken after the refused one
  wxImage image = c.Render();
  EXPECT_TRUE(Near(image, 50, 50, 255, 0, 0));
  EXPECT_TRUE(Near(image, 150, 75, 0, 0, 255));
  EXPECT_TRUE(Near(image, 197, 1, 255, 0, 0)) << "the mark";
  EXPECT_TRUE(c.pane->IsPartLeftOut());

  c.pane->AddScript("clear");
  c.pane->AddScript("c 0 200 0 f 0 0 1 1");
  image = c.Render();
  EXPECT_TRUE(Near(image, 197, 1, 0, 200, 0)) << "no mark after clear";
  EXPECT_TRUE(Near(image, 50, 50, 0, 200, 0));
  EXPECT_FALSE(c.pane->IsPartLeftOut());
}

// A paint shows the picture the script drew; texts added since draw on where the last run
// stopped (colour, pen and clip kept); a new size draws it all again.
TEST(GraphPane, KeepsItsPictureAndRedrawsAtANewSize) {
  Chart c;
  c.pane->ShowGrid(false);
  // The background colour set here is for the next clear: showing the picture again does not
  // repaint it, as a replay of the script would.
  c.pane->AddScript("r 0 0 10 10 clip 0 0 5 10 c 255 0 0 lw 20 bc 0 0 255");
  wxImage image = c.Render();
  EXPECT_TRUE(Near(image, 50, 50, 224, 224, 224));
  image = c.Render();
  EXPECT_TRUE(Near(image, 50, 50, 224, 224, 224)) << "the same picture again";

  c.pane->AddScript("m 0 5 l 10 5");
  image = c.Render();
  EXPECT_TRUE(Near(image, 50, 50, 255, 0, 0)) << "red and wide, as the first text set";
  EXPECT_TRUE(Near(image, 150, 50, 224, 224, 224)) << "clipped to the left half";

  c.pane->SetSize(300, 100);
  image = c.Render();
  ASSERT_EQ(image.GetWidth(), 300);
  EXPECT_TRUE(Near(image, 50, 50, 255, 0, 0));
  EXPECT_TRUE(Near(image, 250, 50, 0, 0, 255)) << "the whole script again, on the blue it left";
  EXPECT_TRUE(Near(image, 120, 50, 255, 0, 0)) << "the clip follows the size";
}

// A chart starts with the grid on, and a paint clears with what the last run left: a script that
// turns the grid off, in its first text or a later one, shows no grid, not even in the first
// picture. With the range -120..120 and no grid range the grid would cover the upper-right
// quarter only.
TEST(GraphPane, DrawsNoGridItsScriptTurnsOff) {
  struct Case {
    const char* name;
    std::vector<const char*> texts;  // rendered after each
  };
  const Case cases[] = {
      {"in its first text", {"grid off lw 1 c 140 140 140 m -120 0 l 120 0 m 0 -120 l 0 120"}},
      {"in a later text", {"c 0 0 0 m -100 -100 l 100 -100", "grid off"}},
  };
  for (const Case& test : cases) {
    Chart c;
    c.pane->Clear();
    c.pane->SetRange(-120, -120, 120, 120);
    wxImage image;
    for (const char* text : test.texts) {
      c.pane->AddScript(text);
      image = c.Render();
    }
    for (const wxPoint at : {wxPoint(150, 25), wxPoint(110, 5), wxPoint(190, 45), wxPoint(50, 75)})
      EXPECT_TRUE(Near(image, at.x, at.y, 224, 224, 224)) << test.name << " at " << at.x << "," << at.y;
    c.pane->Refresh();
    VoPumpEvents();
    EXPECT_TRUE(c.pane->IsPictureComplete()) << test.name << ": drawn once more at most";
  }

  // A script that keeps the grid on still gets it, in the quarter the range gives it.
  Chart c;
  c.pane->Clear();
  c.pane->SetRange(-120, -120, 120, 120);
  c.pane->AddScript("c 0 0 0");
  const wxImage image = c.Render();
  EXPECT_TRUE(Near(image, 145, 22, 255, 255, 255)) << "the grid's own background, between its lines";
  EXPECT_TRUE(Near(image, 50, 75, 224, 224, 224));
}

TEST(GraphPane, ScriptWriters) {
  Chart c;
  c.pane->SetRange(-120, 0.5, 1e-7, 120);
  c.pane->AddMoveTo(1, 2);
  c.pane->AddLineTo(-1.5, 0);
  c.pane->AddFilledRect(0, 0, 1, 1);
  c.pane->AddColour(300, 2, 3);
  c.pane->AddBackgroundColour(4, 5, 6, 7);
  c.pane->AddText("two words", 0.25, 0.5);
  EXPECT_EQ(c.pane->GetScript(),
            " r -120.000000 0.500000 0.000000 120.000000 m 1.000000 2.000000 l -1.500000 0.000000"
            " f 0.000000 0.000000 1.000000 1.000000 c 300 2 3 bo 7 bc 4 5 6"
            " t \"two words\" 0.250000 0.500000");
  EXPECT_EQ(c.pane->GetState().GetRange().x0, -120);
  // "clear" empties the script and the ranges; other texts only append.
  c.pane->AddScript("clear");
  EXPECT_EQ(c.pane->GetScript(), "");
  EXPECT_EQ(c.pane->GetState().GetRange().x0, 0);
  EXPECT_TRUE(c.pane->HandleGraphMessage(4331, "show"));
  c.pane->AddScript("r 0 0 2 2 showing");
  EXPECT_FALSE(c.pane->HandleGraphMessage(4332, "l 1 1"));
  EXPECT_EQ(c.pane->GetScript(), " show r 0 0 2 2 showing");
}

TEST(GraphPane, BackgroundImage) {
  Chart c;
  try {
    c.pane->SetBackgroundImage("/nonexistent/picture.png");
    ADD_FAILURE() << "no error for a missing picture";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, 20);
  }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxString path = wxFileName::CreateTempFileName("vograph") + ".png";
  wxImage green(10, 10);
  green.SetRGB(wxRect(0, 0, 10, 10), 0, 200, 0);
  ASSERT_TRUE(green.SaveFile(path, wxBITMAP_TYPE_PNG));

  c.pane->ShowGrid(false);
  c.pane->AddScript("r 0 0 2 2");
  c.Render();
  c.pane->SetBackgroundImage(VoUtf8(path).c_str());
  EXPECT_DOUBLE_EQ(c.pane->GetState().GetImageAnchorX(), 0);
  EXPECT_DOUBLE_EQ(c.pane->GetState().GetImageAnchorY(), 2);
  wxImage image = c.Render();
  EXPECT_TRUE(Near(image, 20, 90, 0, 200, 0));
  // The drawn size follows the window's size changes.
  c.pane->SetSize(220, 110);
  EXPECT_EQ(c.pane->GetState().GetImageWidth(), c.pane->GetClientSize().GetWidth());

  // An unreadable picture draws nothing.
  wxFile(path, wxFile::write).Write("not a picture");
  c.pane->SetBackgroundImage(VoUtf8(path).c_str());
  EXPECT_FALSE(c.pane->GetState().HasImage());
  wxRemoveFile(path);
}
