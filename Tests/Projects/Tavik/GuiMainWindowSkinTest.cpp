// The main window's chrome: the task slider opening at home, closing on a task and passing its
// buttons and links to the window, the hover information, the task skin of both editions, and
// the banners' and home panel's drawing.
#include <wx/dcmemory.h>
#include <wx/hyperlink.h>
#include <wx/imagpng.h>

#include <cstdlib>
#include <filesystem>

#include "VoMainWindowFixture.h"
#include "VowxBannerBottomPane.h"
#include "VowxBannerTopPane.h"
#include "VowxBitmapButton.h"
#include "VowxColorPane.h"
#include "VowxForvaBannerTopPane.h"
#include "VowxHomePanel.h"
#include "VowxScreenCapture.h"
#include "VowxSliderPanelFooter.h"
#include "VowxSliderHomeButton.h"
#include "VowxSliderPanelHeader.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavik3SliderInfoPanel.h"
#include "VowxUIHelpers.h"

namespace fs = std::filesystem;

namespace {

// A minute: the sanitized build on a loaded machine takes many times an idle machine's second.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 60000) {
  // Events are pumped before each check, since the changes waited for happen in handlers that run
  // only then. The condition is asked once more after the deadline, so one that came true during
  // the last sleep still counts.
  const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
  while (wxGetLocalTimeMillis() < end) {
    VoPumpEvents();
    if (done()) return true;
    wxMilliSleep(10);
  }
  return done();
}

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
  const wxImage image = bitmap.ConvertToImage();
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The pictures are read from the working directory: the program's skin, or none at all.
class SkinFolder {
public:
  // The working directory belongs to the whole process, so the earlier one is kept before anything
  // changes it. Without VO_SOURCE_DIR even a request for pictures ends in the empty folder, and
  // the tests that check pictures fail there.
  explicit SkinFolder(bool withPictures) : previous(fs::current_path()) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const char* source = std::getenv("VO_SOURCE_DIR");
    if (withPictures && source) {
      fs::current_path(fs::path(source) / "Resources" / "Skin");
    } else {
      empty = fs::path(testing::TempDir()) / "no-skin";
      fs::create_directories(empty);
      fs::current_path(empty);
    }
  }
  // Objects of this class may be nested: each goes back to the folder it found, so an inner one
  // returns to the fixture's skin and the fixture's to where the program started.
  ~SkinFolder() { fs::current_path(previous); }

private:
  fs::path previous;
  fs::path empty;
};

class MainWindowSkin : public VoMainWindowTest {
protected:
  // An ASSERT cannot be used in a function that returns a value, so a missing slider is only
  // recorded here and each caller has to assert the pointer before using it.
  VowxTavik3SlidePanel* OpenWithSlider() {
    Open(false);
    ShowOnScreen();
    VowxTavik3SlidePanel* slider = window->GetSlidePanel();
    EXPECT_NE(slider, nullptr);
    return slider;
  }
  static bool IsOpen(VowxTavik3SlidePanel* slider) { return slider->GetState() == VowxSliderPanel::Open; }
  // Both are asked for because the state and the visibility are separate: a slider that is closed
  // but still on the screen does not count.
  static bool IsClosed(VowxTavik3SlidePanel* slider) {
    return slider->GetState() == VowxSliderPanel::Closed && !slider->IsShown();
  }
  VowxBannerTopPane* Banner() const { return dynamic_cast<VowxBannerTopPane*>(window->FindWindow(10200)); }
  // The pointer over a point of the slider, as its buttons pass their pointer events on.
  static void MoveTo(VowxTavik3SlidePanel* slider, const wxPoint& point) {
    // The event is processed at once, without the queue, so what the slider shows or hides in
    // answer can be checked right after the call.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(slider);
    motion.SetPosition(point);
    slider->GetEventHandler()->ProcessEvent(motion);
  }
  // GetRect is relative to the child's own parent, so the point is right only for a direct child
  // of the given window. A missing child gives (-1, -1).
  static wxPoint CentreOf(wxWindow* parent, int id) {
    wxWindow* child = parent->FindWindow(id);
    return child ? child->GetRect().GetPosition() + child->GetSize() / 2 : wxPoint(-1, -1);
  }

  // As a member it is made before SetUp and goes after TearDown, so the window finds the pictures
  // for as long as it exists.
  SkinFolder skin{true};
};

} // namespace

TEST_F(MainWindowSkin, SliderOpensAtHomeClosesOnATaskAndOpensAgainAtHome) {
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  ASSERT_EQ(Page(), TavikPage::Home);
  window->ShowPage(TavikPage::Home, 0);
  // The toolkit takes the last step's width once the frame is shown, a moment later on a loaded
  // machine.
  EXPECT_TRUE(WaitFor([&] {
    return IsOpen(slider) && slider->IsShown() && slider->GetSize().x == slider->GetFullSize().x;
  })) << "state " << slider->GetState() << ", shown " << slider->IsShown();
  EXPECT_EQ(slider->GetSize().x, slider->GetFullSize().x);

  // Leaving home closes the slider in steps, hence the wait. The next task page is checked without
  // one, because there the slider must not move at all.
  window->ShowPage(TavikPage::Batch, 0);
  EXPECT_TRUE(WaitFor([&] { return IsClosed(slider); })) << "state " << slider->GetState();
  window->ShowPage(TavikPage::ColorMatch, 0);
  EXPECT_TRUE(IsClosed(slider)) << "a task page after another leaves the slider closed";

  window->ShowPage(TavikPage::Home, 0);
  EXPECT_TRUE(WaitFor([&] { return IsOpen(slider) && slider->IsShown(); }));
}

TEST_F(MainWindowSkin, AtStartUpTheSliderOpensInFrontOfTheWindowAndSoDoesItsInformation) {
  // The application's start-up: the window is made (showing the home page), shown, and the
  // update check hides the slider for its time.
  VowxTavik3Dlg::SetUpdateCheckRunner([](const VoString&, const VoString&, const VoString&, bool, wxWindow*) {});
  Open(false);
  window->Show();
  window->Update();
  window->StartupUpdateCheck(false);
  // Taken out again before the first assertion that could end the test, as the runner is set for
  // the class and would stay for later tests.
  VowxTavik3Dlg::SetUpdateCheckRunner({});
  VowxTavik3SlidePanel* slider = window->GetSlidePanel();
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(WaitFor([&] { return IsOpen(slider) && slider->IsShown(); })) << "state " << slider->GetState();
  // What the screen shows where the slider's footer is: the footer, not the window behind it. The
  // steps after opening give the focus back to the window, which comes to the front; the server
  // maps and paints both when it gets to it.
  wxWindow* footer = slider->GetFooter();
  ASSERT_NE(footer, nullptr);
  const wxRect footerArea = footer->GetScreenRect();
  EXPECT_TRUE(WaitFor([&] {
    const wxImage screen = CaptureScreenArea(footerArea);
    // A failed capture is not looked into but tried again. The colour is sampled 2 pixels from the
    // left edge at half height.
    return screen.IsOk() && VoPixelNear(screen, 2, footerArea.height / 2, wxColour(0, 43, 71));
  })) << "the footer is not in front of the window";

  MoveTo(slider, CentreOf(slider, 10208));
  VowxTavik3SliderInfoPanel* info = slider->GetInfoPanel();
  ASSERT_TRUE(info->IsShown());
  const wxRect infoArea = info->GetScreenRect();
  // The expected colour comes from the panel's own picture, so the check holds for whatever
  // picture the skin has for this task.
  const wxImage picture = info->GetBackgroundBitmap().ConvertToImage();
  const wxPoint spot(20, 20);
  EXPECT_TRUE(WaitFor([&] {
    const wxImage shown = CaptureScreenArea(infoArea);
    return shown.IsOk() && VoPixelNear(shown, spot.x, spot.y,
                                       wxColour(picture.GetRed(spot.x, spot.y), picture.GetGreen(spot.x, spot.y),
                                                picture.GetBlue(spot.x, spot.y)));
  })) << "the information's picture, in front of the window";
  // The fade level is read from the class and not from one slider, so the information is faded out
  // before the test ends and no level is left for the next one.
  slider->FadeInfoPanel(false, 25);
}

TEST_F(MainWindowSkin, ATaskButtonClosesTheSliderAndRunsTheWindowsCommandOfItsId) {
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  window->ShowPage(TavikPage::Home, 0);
  ASSERT_TRUE(WaitFor([&] { return IsOpen(slider); }));
  std::vector<int> commands;
  std::vector<int> links;
  // Handlers added with Bind run before those of the window's event table. This one notes the id,
  // and Skip lets the window's own command still run.
  window->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
    commands.push_back(event.GetId());
    event.Skip();
  });
  // Without Skip the event ends here: the id is noted and the window's own handler does not follow
  // the link.
  window->Bind(wxEVT_HYPERLINK, [&](wxHyperlinkEvent& event) { links.push_back(event.GetId()); });

  wxWindow* batch = slider->FindWindow(10223);
  ASSERT_NE(batch, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, 10223);
  click.SetEventObject(batch);
  batch->GetEventHandler()->ProcessEvent(click);
  // The whole list is compared, so a click that arrived twice, once passed on by the slider and
  // once by propagation, would fail as well as one that was lost.
  EXPECT_EQ(commands, std::vector<int>{10223});
  EXPECT_TRUE(WaitFor([&] { return IsClosed(slider); }));

  // The links go to the window's hyperlink handler.
  window->ShowPage(TavikPage::Home, 0);
  ASSERT_TRUE(WaitFor([&] { return IsOpen(slider); }));
  for (int id : {25009, 25008}) {
    auto* link = wxDynamicCast(slider->FindWindow(id), wxGenericHyperlinkCtrl);
    ASSERT_NE(link, nullptr) << id;
    wxHyperlinkEvent event(link, id, wxEmptyString);
    link->GetEventHandler()->ProcessEvent(event);
  }
  EXPECT_EQ(links, (std::vector<int>{25009, 25008}));
}

TEST_F(MainWindowSkin, SliderShowsTheTasksWithPicturesLabelsHeadersAndLinks) {
  // The texts are added before the window is opened, so that the slider finds them when it makes
  // its labels. Only the batch label gets a translation, which leaves the others to show what
  // happens without one.
  VoLanguage::Instance()->AddStringDB(
      "SliderBtnTextFGColor =\n{\n\teng = \"255 0 0\"\n}\nSliderButtonLabelBatch =\n{\n\teng = \"Batch jobs\"\n}\n", true);
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  // Each button's label has the id after the button's own: 10203 has 10204, and 10223 has 10224.
  for (int id : {10203, 10205, 10208, 10210, 10212, 10219, 10221, 10223, 10214, 10217}) {
    auto* button = dynamic_cast<VowxBitmapButton*>(slider->FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    EXPECT_TRUE(button->GetNormalBitmap().IsOk()) << id;
    // The mask keeps bits 10 to 12, so the comparison fails not only when one of the two flags is
    // absent but also when a bit of the mask outside them is set.
    EXPECT_EQ(button->GetStyle() & 0x1c00, VowxCustomButton::ForwardEnter | VowxCustomButton::ForwardMouse) << id;
    wxWindow* label = slider->FindWindow(id + 1);
    ASSERT_NE(label, nullptr) << id + 1;
    EXPECT_EQ(label->GetForegroundColour(), wxColour(255, 0, 0)) << id + 1;
  }
  EXPECT_EQ(VoUtf8(slider->FindWindow(10224)->GetLabel()), "Batch jobs");
  EXPECT_EQ(VoUtf8(slider->FindWindow(10220)->GetLabel()), "ColorMatch") << "untranslated labels keep the layout's";
  // Without translations the headers and links show their keys.
  const char* headers[] = {"Headline1Label", "Headline2Label", "Headline4Label"};
  for (int i = 0; i < 3; ++i) {
    // The ids run on without a gap while the keys do not: 10687, the third header, shows
    // Headline4Label.
    auto* header = dynamic_cast<VowxSliderPanelHeader*>(slider->FindWindow(10685 + i));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetTitle(), headers[i]);
  }
  EXPECT_EQ(VoUtf8(slider->FindWindow(25008)->GetLabel()), "MenuHomepage");
  EXPECT_EQ(VoUtf8(slider->FindWindow(25009)->GetLabel()), "Preferences");
  auto* link = wxDynamicCast(slider->FindWindow(25009), wxGenericHyperlinkCtrl);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetNormalColour(), wxColour(240, 240, 240));
  EXPECT_EQ(link->GetBackgroundColour(), wxColour(0, 43, 71));
  EXPECT_NE(slider->GetFooter(), nullptr);
  EXPECT_NE(slider->FindWindow(10689), nullptr) << "the shadow";
  auto* home = dynamic_cast<VowxSliderHomeButton*>(window->FindWindow(10235));
  // The home button is looked up in the window, not in the slider, so it can be reached while the
  // slider is closed. It has to know the slider it belongs to.
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetAttachedPanel(), slider);
}

TEST_F(MainWindowSkin, UnreadableLabelColourFallsBackToTheDefault) {
  VoLanguage::Instance()->AddStringDB("SliderBtnTextFGColor =\n{\n\teng = \"red\"\n}\n", true);
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  // A colour is three numbers, as in "255 0 0", so "red" cannot be read and the label, here that
  // of button 10203, takes the dark blue.
  EXPECT_EQ(slider->FindWindow(10204)->GetForegroundColour(), wxColour(0, 43, 71));
}

TEST_F(MainWindowSkin, HoveringATaskShowsItsInformationAndAnEmptySpotFadesItOut) {
  // The keys count the texts from 1 and GetTaskLabel from 0, so DLProfilingBgPos2 is the place of
  // label 1. Its "40 x" has a readable first number and an unreadable second one.
  VoLanguage::Instance()->AddStringDB("SliderInfoDeviceLinkText1 =\n{\n\teng = \"Device link\"\n}\n"
                                      "DLProfilingBgPos2 =\n{\n\teng = \"40 x\"\n}\n",
                                      true);
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  window->ShowPage(TavikPage::Home, 0);
  ASSERT_TRUE(WaitFor([&] { return IsOpen(slider); }));
  VowxTavik3SliderInfoPanel* info = slider->GetInfoPanel();
  ASSERT_NE(info, nullptr);

  MoveTo(slider, CentreOf(slider, 10208));
  EXPECT_TRUE(info->IsShown());
  // No wait is needed: the fade in has run to its last level by the time the pointer event
  // returns.
  EXPECT_EQ(VowxTavik3SlidePanel::GetFadeLevel(), 254);
  EXPECT_EQ(info->GetBackgroundBitmap().GetSize(), wxSize(630, 250)) << "DLProfilingBg.png";
  EXPECT_EQ(info->GetTaskLabel(0).text, "Device link");
  EXPECT_EQ(info->GetTaskLabel(0).colour, wxColour(240, 240, 240));
  // No place is given for the first text, so this is the default; 315 is half the picture's width
  // of 630.
  EXPECT_EQ(info->GetTaskLabel(0).centre, wxPoint(315, 188));
  EXPECT_EQ(info->GetTaskLabel(1).colour, wxColour(0, 0, 0));
  EXPECT_EQ(info->GetTaskLabel(1).centre, wxPoint(40, 0)) << "an unreadable y keeps what it was";

  MoveTo(slider, CentreOf(slider, 10223));
  EXPECT_TRUE(info->IsShown());
  // The panel is used again for the next task, so the text of the one before must be emptied where
  // the new task has none.
  EXPECT_EQ(info->GetTaskLabel(0).text, "") << "batch has no first text";

  MoveTo(slider, wxPoint(1, 1));
  EXPECT_FALSE(info->IsShown());
  EXPECT_EQ(VowxTavik3SlidePanel::GetFadeLevel(), 0);

  // Closing the slider hides the information with it.
  MoveTo(slider, CentreOf(slider, 10208));
  ASSERT_TRUE(info->IsShown());
  window->ShowPage(TavikPage::Batch, 0);
  // The information goes at once, although the slider itself still needs its steps to close, which
  // the next line waits for.
  EXPECT_FALSE(info->IsShown());
  EXPECT_TRUE(WaitFor([&] { return IsClosed(slider); }));
  MoveTo(slider, CentreOf(slider, 10208));
  EXPECT_FALSE(info->IsShown()) << "a closed slider shows no information";
  slider->FadeInfoPanel(false, 25);
}

TEST_F(MainWindowSkin, WithoutPopupsOrPicturesNoInformationIsShown) {
  VowxTavik3SlidePanel* slider = OpenWithSlider();
  ASSERT_NE(slider, nullptr);
  window->ShowPage(TavikPage::Home, 0);
  ASSERT_TRUE(WaitFor([&] { return IsOpen(slider); }));
  slider->SetShowPopups(false);
  MoveTo(slider, CentreOf(slider, 10203));
  EXPECT_FALSE(slider->GetInfoPanel()->IsShown());

  slider->SetShowPopups(true);
  {
    // The pictures are looked for when the information is shown, not when the slider is made, so a
    // change of folder now is enough to make them missing. The end of the block brings the skin
    // back for the calls after it.
    SkinFolder none(false);
    EXPECT_FALSE(slider->GetInfoPanel()->ShowTaskInfo(0)) << "no picture";
  }
  // ShowTaskInfo is called directly, without a button: a number that has no information is refused
  // and leaves the panel hidden.
  EXPECT_FALSE(slider->GetInfoPanel()->ShowTaskInfo(11));
  EXPECT_FALSE(slider->GetInfoPanel()->IsShown());
  EXPECT_TRUE(slider->GetInfoPanel()->ShowTaskInfo(6)) << "the optimiser's information exists without a button";
  slider->FadeInfoPanel(false, 25);
}

TEST_F(MainWindowSkin, MakersBannerShowsTheTaskOfThePage) {
  VoLanguage::Instance()->AddStringDB("MenuPrinterProfiling =\n{\n\teng = \"Printer profiling\"\n}\n"
                                      "SliderInfoPrinterProfilingText2 =\n{\n\teng = \"Profiles for printers\"\n}\n"
                                      "KBXLineColor =\n{\n\teng = \"1 2 3\"\n}\n",
                                      true);
  Open(false);
  VowxBannerTopPane* banner = Banner();
  ASSERT_NE(banner, nullptr);

  window->ShowPage(TavikPage::ICCData, 0);
  EXPECT_TRUE(banner->GetIcon().IsOk());
  EXPECT_EQ(banner->GetIcon().GetSize(), wxSize(32, 32));
  EXPECT_EQ(banner->GetBackColour(), wxColour(193, 219, 160));
  EXPECT_EQ(banner->GetTextColour(), wxColour(0, 0, 0));
  // The title is the task's menu text and the subtitle the second text of the slider's
  // information, so the banner needs no texts of its own.
  EXPECT_EQ(banner->GetTitle(), "Printer profiling");
  EXPECT_EQ(banner->GetSubtitle(), "Profiles for printers");

  // The page is the same as before and only the flag differs, so the banner has to follow the flag
  // too and not just a change of page.
  window->ShowPage(TavikPage::ICCData, 1);
  EXPECT_EQ(banner->GetBackColour(), wxColour(224, 64, 224)) << "reprofiling";
  EXPECT_EQ(banner->GetTitle(), "MenuPrinterReprofiling") << "the menu recorded the untranslated key as its text";

  window->ShowPage(TavikPage::LINSelect, 0);
  auto* rule = dynamic_cast<VowxColorPane*>(window->FindWindow(10229));
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->GetBorderColour(), wxColour(1, 2, 3)) << "the linearisation pages take KBXLineColor";

  // Home has no task: icon, colour and title of the page before must all be taken back, or the
  // banner would go on naming it.
  window->ShowPage(TavikPage::Home, 0);
  EXPECT_FALSE(banner->GetIcon().IsOk());
  EXPECT_EQ(banner->GetBackColour(), wxColour(242, 242, 242));
  EXPECT_EQ(banner->GetTitle(), "");
}

TEST_F(MainWindowSkin, OEMEditionShowsTheTaskTextsAndPressesItsButton) {
  Open(true);
  ASSERT_NE(dynamic_cast<VowxForvaBannerTopPane*>(window->FindWindow(10200)), nullptr);
  // The order matters. The reprofiler page comes twice in a row with only its flag changed, which
  // moves the pressed button from 10205 to 10203. The optimiser comes last, after a page with
  // texts and a button, and must clear both.
  struct Case {
    int page;
    int flags;
    const char* title;
    const char* detail;
    int pressed;
  } cases[] = {
      {TavikPage::DLMode, 0, "DLInfoTitleText", "DLInfoDetailText", 10208},
      {TavikPage::ICCReprofiler, 1, "RPInfoTitleText", "RPInfoDetailText", 10205},
      {TavikPage::ICCReprofiler, 0, "ICCInfoTitleText", "ICCInfoDetailText", 10203},
      {TavikPage::Batch, 0, "BatchInfoTitleText", "BatchInfoDetailText", 10223},
      {TavikPage::DLOptimizer, 0, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    window->ShowPage(c.page, c.flags);
    EXPECT_EQ(Control(10226).GetString(), c.title);
    EXPECT_EQ(Control(10227).GetString(), c.detail);
    // All ten buttons are asked each time, so a button left pressed by the page before is found.
    // With 0 as the expected id none may be down.
    for (int button : {10208, 10212, 10210, 10203, 10205, 10219, 10221, 10223, 10214, 10217})
      EXPECT_EQ(Control(button).GetInt(), button == c.pressed ? 1 : 0) << button;
  }
}

TEST_F(MainWindowSkin, TopBannersPaintTheirBandsWithOrWithoutPictures) {
  // This replaces the fixture's skin for the whole test and is made before the window, so the
  // banners find no picture from the start.
  SkinFolder none(false);
  Open(false);
  VowxBannerTopPane* banner = Banner();
  ASSERT_NE(banner, nullptr);
  banner->SetColours(wxColour(0, 0, 0), wxColour(200, 100, 50));
  wxBitmap bitmap(400, VowxBannerTopPane::kHeight, 24);
  {
    // The block ends the drawing context before the bitmap is read: a bitmap still selected into
    // one must not be used elsewhere.
    wxMemoryDC dc(bitmap);
    banner->Draw(dc, bitmap.GetSize());
  }
  // Each channel may be off by up to 3.
  auto near = [](const wxColour& a, const wxColour& b) {
    return std::abs(a.Red() - b.Red()) < 4 && std::abs(a.Green() - b.Green()) < 4 && std::abs(a.Blue() - b.Blue()) < 4;
  };
  // Both points lie 5 pixels from the right edge. Row 30 is in the upper band with its fixed
  // colour, row 100 in the lower one, which takes the colour set above.
  EXPECT_TRUE(near(PixelAt(bitmap, 395, 30), wxColour(0, 43, 71)));
  EXPECT_TRUE(near(PixelAt(bitmap, 395, 100), wxColour(200, 100, 50)));
  EXPECT_TRUE(near(PixelAt(bitmap, 2, 70), wxColour(200, 100, 50))) << "no icon";

  // A child on the stack is destroyed at the end of the test and takes itself off the window's
  // list of children, so the window does not delete it a second time.
  VowxForvaBannerTopPane forva(window, wxID_ANY);
  wxBitmap oem(300, VowxForvaBannerTopPane::kHeight, 24);
  {
    wxMemoryDC dc(oem);
    forva.Draw(dc, oem.GetSize());
  }
  EXPECT_TRUE(near(PixelAt(oem, 150, 40), wxColour(0, 43, 71)));
}

TEST_F(MainWindowSkin, BottomBannerShortensItsTextInTheMiddleToLeaveRoomForTheStatus) {
  VoLanguage::Instance()->AddStringDB("AppName =\n{\n\teng = \"A program with a rather long name indeed\"\n}\n", true);
  Open(false);
  VowxBannerBottomPane* bottom = window->GetBottomBanner();
  ASSERT_NE(bottom, nullptr);
  wxBitmap bitmap(300, VowxBannerBottomPane::kHeight, 24);
  wxMemoryDC dc(bitmap);

  bottom->SetCentreText(VoString());
  bottom->Draw(dc, bitmap.GetSize());
  const VoString whole = bottom->GetDrawnLeftText();
  // The banner is 300 pixels wide, and 20 of them stay free of the text even when there is no
  // status.
  EXPECT_LE(dc.GetTextExtent(ToWxString(whole)).x, 280);

  bottom->SetCentreText("Batch: 2 of 3 done");
  bottom->Draw(dc, bitmap.GetSize());
  const wxRect centre = bottom->GetCentreRect();
  const wxSize extent = dc.GetTextExtent("Batch: 2 of 3 done");
  // The added 1 rounds a half up: a text 101 pixels wide starts at (300 - 101 + 1) / 2 = 100,
  // where plain division would give 99.
  EXPECT_EQ(centre, wxRect((300 - extent.x + 1) / 2, (VowxBannerBottomPane::kHeight - extent.y + 1) / 2, extent.x,
                           extent.y));
  const VoString fitted = bottom->GetDrawnLeftText();
  // The left text must end before the status begins. The next two checks show that it was cut in
  // the middle: the dots are there and the beginning of the name is kept.
  EXPECT_LE(dc.GetTextExtent(ToWxString(fitted)).x, centre.x);
  EXPECT_GE(fitted.Find("...", 0, true), 0) << std::string(fitted.GetCString());
  EXPECT_TRUE(std::string(fitted.GetCString()).starts_with("A prog")) << std::string(fitted.GetCString());

  // The library's batch line may be a megabyte: it is cut before it is measured at each paint.
  bottom->SetCentreText(VoString(std::string(1 << 20, 'x').c_str()));
  EXPECT_EQ(bottom->GetCentreText().GetLength(), kMaxLabelBytes);
  bottom->Draw(dc, bitmap.GetSize());
  // The shortening stops at a length of 1 and not at an empty text, even when the status takes the
  // whole width.
  EXPECT_EQ(bottom->GetDrawnLeftText().GetLength(), 1) << "no room left of it";
}

TEST_F(MainWindowSkin, HomePanelCentresItsPictureOnItsBackground) {
  Open(false);
  VowxHomePanel panel(window, wxID_ANY);
  panel.SetBackgroundColour(wxColour(242, 242, 242));
  wxBitmap red(10, 10, 24);
  {
    wxMemoryDC dc(red);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
  }
  panel.SetBitmap(red);
  panel.SetBitmap(wxNullBitmap);
  ASSERT_TRUE(panel.GetBitmap().IsOk()) << "an invalid picture keeps the one there";
  wxBitmap area(100, 60, 24);
  {
    wxMemoryDC dc(area);
    panel.DrawPicture(dc);
  }
  // The picture starts at ((100 - 10) / 2, (60 - 10) / 2) = (45, 25) and ends at (54, 34). Its two
  // corners are red, and column 44, just left of it, is already background.
  EXPECT_EQ(PixelAt(area, 45, 25), wxColour(255, 0, 0));
  EXPECT_EQ(PixelAt(area, 54, 34), wxColour(255, 0, 0));
  EXPECT_EQ(PixelAt(area, 44, 25), wxColour(242, 242, 242));
  EXPECT_EQ(PixelAt(area, 2, 2), wxColour(242, 242, 242));
}
