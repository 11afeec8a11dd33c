#include <wx/filename.h>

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

  // A script that would pass the bound is left out; the chart keeps what it has and still
  // takes its commands.
  const std::string huge(VowxGraphPane::kMaxScriptBytes, 'l');
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "m 0 0"));
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, huge.c_str()));
  EXPECT_EQ(c.pane->GetScript(), " m 0 0");
  const std::string fitting(VowxGraphPane::kMaxScriptBytes - 12, 'l');
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, fitting.c_str()));
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "show"));
  EXPECT_EQ(c.pane->GetScript().size(), VowxGraphPane::kMaxScriptBytes) << "up to the bound itself";
  VoCommObject::Broadcast(VoCommMessage(4331, kPaneId, 0, "clear"));
  EXPECT_EQ(c.pane->GetScript(), "");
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
