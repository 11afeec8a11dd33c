// The splash screen and the about pane: opening on the library's answer to 1011, one splash at a
// time, closing through the library (a click asks with 1101, the library's 1101 closes), and the
// picture with its text.
#include <unistd.h>
#include <wx/imagpng.h>

#include <filesystem>
#include <string>

#include "VoDataBase.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoProgramApp.h"
#include "VowxAboutPane.h"
#include "VowxApp.h"
#include "VowxMessageIds.h"
#include "VowxSplashPane.h"
#include "VowxTavikSplashDlg.h"

namespace fs = std::filesystem;

namespace {

const wxColour kPictureColour(20, 40, 90);

// Pictures are found by their plain names in the working directory: each test runs in a folder
// of its own that holds a plain picture under the given name.
class PictureFolder {
public:
  PictureFolder() : previous(fs::current_path()) {
    // The program registers it at start-up.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    folder = fs::path(testing::TempDir()) / ("splash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
  }
  ~PictureFolder() {
    fs::current_path(previous);
    fs::remove_all(folder);
  }
  void Add(const char* name, const wxSize& size) {
    wxImage image(size);
    image.SetRGB(wxRect(size), kPictureColour.Red(), kPictureColour.Green(), kPictureColour.Blue());
    ASSERT_TRUE(image.SaveFile(name, wxBITMAP_TYPE_PNG));
  }

private:
  fs::path previous;
  fs::path folder;
};

void LeftDown(wxWindow* window) {
  wxMouseEvent event(wxEVT_LEFT_DOWN);
  event.SetEventObject(window);
  event.SetPosition(wxPoint(5, 5));
  window->GetEventHandler()->ProcessEvent(event);
}

// Whether some pixel of the row span has the colour (text is thin: a sample may miss it).
bool RowHasColour(const wxImage& image, int y0, int y1, int x0, int x1, const wxColour& colour) {
  for (int y = y0; y < y1 && y < image.GetHeight(); ++y)
    for (int x = x0; x < x1 && x < image.GetWidth(); ++x)
      if (VoPixelNear(image, x, y, colour, 40)) return true;
  return false;
}

class SplashScreen : public ::testing::Test {
protected:
  void SetUp() override { pictures.Add("Splash.png", wxSize(400, 240)); }
  void TearDown() override {
    VoDestroyTopLevelWindows();
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", false);
    VoLanguage::DeleteInstance();
  }

  PictureFolder pictures;
  VoFakeLibrary library;
};

TEST_F(SplashScreen, TheLibrarysAnswerTo1011OpensItInTheMakersEditionOnly) {
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    VoProgramApp app(oem);
    // The answer comes inside the program's 1011, its param the splash screen's handle.
    library.onCall = [this](const VoFakeCall& call) {
      if (call.id == 1011) library.Send(1011, VoCommId(), 0x100000000LL + 16778227);
    };
    app->SendToApp(VoCommMessage(1011));
    VowxTavikSplashDlg* splash = VowxTavikSplashDlg::GetOpen();
    if (oem) {
      EXPECT_EQ(splash, nullptr);
      continue;
    }
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->GetCommId(), 16778227) << "the param cut to 32 bits";
    EXPECT_TRUE(splash->IsShown());
    EXPECT_TRUE(splash->GetIcon().IsOk());
    EXPECT_TRUE(splash->HasFlag(wxSTAY_ON_TOP));
    EXPECT_TRUE(splash->HasFlag(wxBORDER_NONE));
    EXPECT_EQ(VoUtf8(splash->GetTitle()), "");
    splash->Close();
    VoPumpEvents();
    EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), nullptr);
  }
}

TEST_F(SplashScreen, OneSplashAtATime) {
  VowxTavikSplashDlg* first = ShowSplashDialog(VoTarget(2000));
  EXPECT_EQ(ShowSplashDialog(VoTarget(3000)), first);
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), first);
  first->Close();
  // Until the toolkit deletes it, a closing splash is no longer the open one.
  VowxTavikSplashDlg* second = ShowSplashDialog(VoTarget(3000));
  EXPECT_NE(second, first);
  EXPECT_EQ(second->GetCommId(), 3000);
  VoPumpEvents();
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), second) << "the first one's end leaves the second open";
}

TEST_F(SplashScreen, AClickAsksTheLibraryWhoseAnswerClosesIt) {
  VowxTavikSplashDlg* splash = ShowSplashDialog(VoTarget(16778227));
  auto* pane = dynamic_cast<VowxSplashPane*>(splash->FindWindow(VowxTavikSplashDlg::kPaneId));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetSize(), wxSize(400, 240)) << "the pane takes the picture's size";
  EXPECT_EQ(splash->GetClientSize(), wxSize(410, 250)) << "the layout's margin of 5 around it";

  // A library that does not answer leaves the splash open.
  library.Clear();
  LeftDown(pane);
  ASSERT_EQ(library.Count(MsgCloseRequest), 1);
  const VoFakeCall request = library.Calls(MsgCloseRequest)[0];
  EXPECT_EQ(request.target, VoTarget(16778227));
  EXPECT_EQ(request.param, 0);
  EXPECT_EQ(request.value, 0);
  EXPECT_EQ(request.text, "");
  VoPumpEvents();
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), splash);

  // The library answers as the stand-in does: 1101 back to the asking window.
  library.onCall = [this](const VoFakeCall& call) {
    if (call.id == MsgCloseRequest) library.Send(MsgCloseRequest, call.target);
  };
  LeftDown(pane);
  VoPumpEvents();
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), nullptr);
}

TEST_F(SplashScreen, TheLibraryClosesItUnasked) {
  ShowSplashDialog(VoTarget(16778227));
  library.Send(MsgCloseRequest, VoTarget(4711));
  VoPumpEvents();
  EXPECT_NE(VowxTavikSplashDlg::GetOpen(), nullptr) << "another window's close";
  library.Send(MsgCloseRequest, VoTarget(16778227));
  VoPumpEvents();
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), nullptr);
}

TEST_F(SplashScreen, TheStartUpEndsItWithoutAsking) {
  ShowSplashDialog(VoTarget(16778227));
  library.Clear();
  CloseSplashDialog();
  EXPECT_EQ(VowxTavikSplashDlg::GetOpen(), nullptr);
  EXPECT_EQ(library.Count(MsgCloseRequest), 0);
  CloseSplashDialog();  // none open: nothing
  VoPumpEvents();
}

TEST_F(SplashScreen, WithoutAHandleClicksSendNothing) {
  for (VoCommId id : {VoTarget(0), VoTarget(-5)}) {
    VowxTavikSplashDlg* splash = ShowSplashDialog(id);
    library.Clear();
    LeftDown(splash->FindWindow(VowxTavikSplashDlg::kPaneId));
    EXPECT_EQ(library.Count(MsgCloseRequest), 0) << id;
    splash->Close();
    VoPumpEvents();
  }
}

TEST_F(SplashScreen, WithoutItsPictureTheSplashIsEmpty) {
  fs::remove("Splash.png");
  VowxTavikSplashDlg* splash = ShowSplashDialog(VoTarget(2000));
  auto* pane = dynamic_cast<VowxSplashPane*>(splash->FindWindow(VowxTavikSplashDlg::kPaneId));
  EXPECT_FALSE(pane->GetPicture().IsOk());
  EXPECT_EQ(pane->GetSize(), wxSize(0, 0));
  wxBitmap target(40, 40, 24);
  wxMemoryDC dc(target);
  pane->Draw(dc) ;  // the text alone, above the top: nothing breaks
}

TEST_F(SplashScreen, ThePaneDrawsThePictureAndTheApplicationText) {
  const struct {
    const char* language;
    wxColour text;
  } cases[] = {
      {"", wxColour(240, 240, 240)},
      {"SplashTextColor =\n{\n\teng = \"255 0 0\"\n}\n", wxColour(255, 0, 0)},
      {"SplashTextColor =\n{\n\teng = \"no colour\"\n}\n", wxColour(240, 240, 240)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    VoLanguage::DeleteInstance();
    if (*c.language) VoLanguage::Instance()->AddStringDB(c.language, true);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* pane = new VowxSplashPane(frame, VowxTavikSplashDlg::kPaneId, VoTarget(1), "Splash.png");
    const wxImage image = VoRenderDraw(pane);
    EXPECT_TRUE(VoPixelNear(image, 5, 5, kPictureColour));
    EXPECT_TRUE(VoPixelNear(image, 390, 230, kPictureColour));
    // The text stands 22 pixels above the bottom, from x = 10 on.
    EXPECT_TRUE(RowHasColour(image, 240 - 22, 240, 10, 120, c.text));
    EXPECT_FALSE(RowHasColour(image, 0, 240 - 24, 0, 400, c.text));
    frame->Destroy();
    VoPumpEvents();
  }
}

class AboutPane : public ::testing::Test {
protected:
  void SetUp() override {
    pictures.Add("About.png", wxSize(420, 360));
    frame = new wxFrame(nullptr, wxID_ANY, "host");
  }
  void TearDown() override {
    VoDestroyTopLevelWindows();
    VoLanguage::DeleteInstance();
  }

  PictureFolder pictures;
  VoFakeLibrary library;
  wxFrame* frame = nullptr;
};

TEST_F(AboutPane, AClickAsksTheLibraryToCloseItsWindow) {
  const struct {
    VoCommId target;
    int requests;
  } cases[] = {{VoTarget(16778300), 1}, {VoTarget(0), 0}, {VoTarget(-1), 0}};
  for (const auto& c : cases) {
    auto* pane = new VowxAboutPane(frame, wxID_ANY, c.target, "About.png", "text");
    library.Clear();
    LeftDown(pane);
    EXPECT_EQ(library.Count(MsgCloseRequest), c.requests) << c.target;
    if (c.requests) {
      const VoFakeCall request = library.Calls(MsgCloseRequest)[0];
      EXPECT_EQ(request.target, c.target);
      EXPECT_EQ(request.param, 0);
      EXPECT_EQ(request.text, "");
    }
    pane->Destroy();
  }
}

TEST_F(AboutPane, DrawsItsTextOnThePicture) {
  auto* pane = new VowxAboutPane(frame, wxID_ANY, VoTarget(1), "About.png", "Tavik 5 v5.0 build 32004");
  EXPECT_EQ(pane->GetSize(), wxSize(420, 360));
  const wxImage image = VoRenderDraw(pane);
  EXPECT_TRUE(VoPixelNear(image, 5, 5, kPictureColour));
  // Black text (no "AboutTextColor" in the language data) from (30, 320) on.
  EXPECT_TRUE(RowHasColour(image, 320, 345, 30, 200, *wxBLACK));
  EXPECT_FALSE(RowHasColour(image, 0, 318, 0, 420, *wxBLACK));

  // A pane without a picture still draws its text where it always does.
  auto* bare = new VowxAboutPane(frame, wxID_ANY, VoTarget(1), "Missing.png", "Tavik");
  EXPECT_FALSE(bare->GetPicture().IsOk());
  bare->SetSize(200, 340);
  const wxImage clipped = VoRenderDraw(bare);
  EXPECT_TRUE(RowHasColour(clipped, 320, 340, 30, 120, *wxBLACK));
}

}  // namespace
