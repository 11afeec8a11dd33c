// The profile manager with the real stand-in library bound as the program binds it, on copies of
// Debian's free ICC profiles: the page lists them, and the user's selection, filter, reference and
// comparison reach the library and come back as the profile's facts, curves, gamut and volumes.
#include <wx/listctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../../../AppLib/VoBoundStandIn.h"
#include "VoProfileMgrFixture.h"
#include "Vowx3DColorPane.h"
#include "VowxGraphPane.h"
#include "VowxApp.h"
#include "VowxFileDropTarget.h"
#include "VowxProfileCompareDlg.h"

namespace fs = std::filesystem;

namespace {

// Gives the page its context when the library names it, as the main window does.
class ContextHolder : public VoCommObject {
public:
  explicit ContextHolder(VowxProfileMgrObj* object) : VoCommObject(0, true), object(object) {}
  void HandleMessage(const VoCommMessage& message) override {
    if (message.GetId() == MsgProfileMgrTask && message.GetParam() >= 1) object->SetContext(message.GetParam64());
  }

private:
  VowxProfileMgrObj* object;
};

class StandInProfileManager : public VoBoundStandInTest {
protected:
  void SetUp() override {
    VoBoundStandInTest::SetUp();
    const fs::path icc = folder / "icc";
    fs::create_directories(icc);
    for (const char* name : {"sRGB.icc", "compatibleWithAdobeRGB1998.icc", "Gray.icc", "CineLogCurve.icc"})
      fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
    std::ofstream(icc / "Broken.icc") << "no profile";
    setenv("VO_APPLIB_PROFILE_FOLDERS", icc.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VO_APPLIB_PROFILE_FOLDERS");
    VoBoundStandInTest::TearDown();
  }
  // The page shown: the context asked for, then the lists.
  void Show(ProfileMgrPage& page) {
    page.object->SendToApp(VoCommMessage(MsgProfileMgrTask));
    ASSERT_NE(page.object->GetCommId(), VoCommId()) << "the library names the context";
    page.object->SendToApp(VoCommMessage(MsgUpdateProfileLists, page.object->GetCommId()));
  }
  static int RowNamed(ProfileMgrPage& page, const char* name) {
    return static_cast<int>(page.object->GetProfileList()->FindItem(-1, name));
  }
  static std::string HeaderValue(ProfileMgrPage& page, const char* caption) {
    wxListCtrl* header = page.object->GetHeaderList();
    const long row = header->FindItem(-1, caption);
    return row < 0 ? "<none>" : VoUtf8(header->GetItemText(row, 1));
  }
};

TEST_F(StandInProfileManager, ListsSelectsFiltersAndCompares) {
  ProfileMgrPage page(true, false);
  ContextHolder context(page.object);
  Show(page);
  wxListCtrl* list = page.object->GetProfileList();
  ASSERT_EQ(list->GetItemCount(), 5);
  EXPECT_EQ(page.Text(10037), "Profiles: 5 found");
  EXPECT_EQ(ProfileMgrPage::Row(list, RowNamed(page, "Broken.icc")), "Broken.icc|Damaged|-|-");

  // The sRGB profile, clicked: its class and spaces, its curves and its gamut.
  page.SelectRows({RowNamed(page, "sRGB")});
  page.object->OnIdle();
  EXPECT_EQ(HeaderValue(page, "Device Class"), "Display");
  EXPECT_EQ(HeaderValue(page, "Color Space"), "RGB");
  EXPECT_EQ(HeaderValue(page, "PCS"), "XYZ");
  EXPECT_EQ(page.Text(10004), "sRGB");
  EXPECT_EQ(VoUtf8(page.Get<wxChoice>(10009)->GetString(1)), "Red");
  EXPECT_NE(page.Get<VowxGraphPane>(10010)->GetScript().find(" l 1.0000 1.0000"), std::string::npos);
  EXPECT_EQ(page.object->GetGamut3D()->GetModel().GetPoints().size(), 17u * 17 * 17 - 15 * 15 * 15);
  EXPECT_NE(page.object->GetGamutGraph()->GetScript().find("lw 2 c 30 30 30"), std::string::npos);
  EXPECT_TRUE(page.Control(10080).GetBool()) << "the a*b* projection";
  EXPECT_FALSE(page.Control(10048).IsEnabled()) << "no reference yet";

  // The damaged file says what is wrong with it.
  page.SelectRows({RowNamed(page, "Broken.icc")});
  page.object->OnIdle();
  EXPECT_EQ(page.Text(10004).rfind("Damaged profile: it ", 0), 0u) << page.Text(10004);
  EXPECT_TRUE(page.object->GetGamut3D()->GetModel().GetPoints().empty());

  // A class filter narrows the list; all classes again.
  page.Choose(10023, 5);
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(ProfileMgrPage::Row(list, 0), "CineLogCurve|Abstract|Lab|Lab");
  EXPECT_EQ(page.Text(10037), "Profiles: 5 found, 1 listed");
  page.Choose(10023, 0);
  EXPECT_EQ(list->GetItemCount(), 5);

  // The Adobe profile as the reference, then sRGB compared with it.
  page.SelectRows({RowNamed(page, "Compatible with Adobe RGB (1998)")});
  page.object->OnIdle();
  page.Click(10039);
  EXPECT_EQ(page.Text(10047), "Compatible with Adobe RGB (1998)");
  EXPECT_TRUE(page.Control(10046).GetBool());
  page.SelectRows({RowNamed(page, "sRGB")});
  page.object->OnIdle();
  ASSERT_TRUE(page.Control(10048).IsEnabled());
  std::map<int, std::string> shown;
  wxTEST_DIALOG(page.Click(10048), VoExpectDialog<VowxProfileCompareDlg>([&](VowxProfileCompareDlg* dialog) {
                  for (int id : {10100, 10047, 10107, 10111, 10115, 10122})
                    shown[id] = VoUtf8(dialog->FindWindow(id)->GetLabel());
                  return wxID_OK;
                }));
  EXPECT_EQ(shown[10100], "sRGB");
  EXPECT_EQ(shown[10047], "Compatible with Adobe RGB (1998)");
  // The volumes of these gamuts as they are published, within the cells' coarseness.
  const double sample = atof(shown[10107].c_str()), reference = atof(shown[10111].c_str());
  EXPECT_GT(sample, 800000);
  EXPECT_LT(sample, 950000);
  EXPECT_GT(reference, 1150000);
  EXPECT_LT(reference, 1350000);
  EXPECT_GT(atof(shown[10115].c_str()), 0.99 * sample) << "sRGB lies inside Adobe RGB but for a sliver";
  EXPECT_EQ(shown[10122], "ReferenceApproximatelyCoversSample");
}

// "Show File..." hands the file's folder to the shell (journalled here, nothing launched); a
// deleted profile leaves no row selected and no button that acts on a selection enabled.
TEST_F(StandInProfileManager, ShowFileAndDeleteLeaveThePageTrue) {
  ProfileMgrPage page(true, false);
  ContextHolder context(page.object);
  Show(page);
  wxListCtrl* list = page.object->GetProfileList();
  ASSERT_EQ(list->GetItemCount(), 5);

  page.SelectRows({RowNamed(page, "Gray")});
  page.object->OnIdle();
  ASSERT_TRUE(page.Control(10041).IsEnabled());
  page.Click(10041);
  const std::vector<std::string> journal = StandInJournalLines(folder);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Opened\t" + (folder / "icc").string()), journal.end())
      << "the folder of Gray.icc opened";
  EXPECT_TRUE(fs::exists(folder / "icc" / "Gray.icc"));

  page.SelectRows({RowNamed(page, "Gray")});
  page.object->OnIdle();
  ASSERT_TRUE(page.Control(10038).IsEnabled());
  page.Click(10038);
  page.object->OnIdle();
  EXPECT_FALSE(fs::exists(folder / "icc" / "Gray.icc")) << "moved into the trash";
  EXPECT_EQ(list->GetItemCount(), 4);
  EXPECT_EQ(RowNamed(page, "Gray"), -1);
  EXPECT_TRUE(page.SelectedRows().empty());
  for (int button : {10038, 10041}) EXPECT_FALSE(page.Control(button).IsEnabled()) << button;
}

}  // namespace

// A profile that is gone (deleted) or hidden (a filter turned round) leaves no details behind: no
// header, texts, path, gamut or outline of it, and no button that would act on it.
TEST_F(StandInProfileManager, AProfileDeletedOrHiddenLeavesNoDetails) {
  const struct {
    const char* what;
    void (*hide)(ProfileMgrPage& page);
  } kCases[] = {
      {"hidden by an inverted class filter",
       [](ProfileMgrPage& page) {
         page.Choose(10023, 2);  // "Display", the class of both
         page.Check(10024, true);
       }},
      {"moved into the trash", [](ProfileMgrPage& page) { page.Click(10038); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ProfileMgrPage page(true, false);
    ContextHolder context(page.object);
    Show(page);
    // The Adobe profile as the reference, sRGB selected: it could be compared.
    page.SelectRows({RowNamed(page, "Compatible with Adobe RGB (1998)")});
    page.object->OnIdle();
    page.Click(10039);
    page.SelectRows({RowNamed(page, "sRGB")});
    page.object->OnIdle();
    ASSERT_EQ(HeaderValue(page, "Color Space"), "RGB");
    ASSERT_TRUE(page.Control(10048).IsEnabled());
    ASSERT_TRUE(page.Control(10039).IsEnabled());
    ASSERT_NE(page.object->GetGamutGraph()->GetScript().find("c 30 30 30"), std::string::npos);

    c.hide(page);
    page.object->OnIdle();
    EXPECT_EQ(RowNamed(page, "sRGB"), -1);
    EXPECT_TRUE(page.SelectedRows().empty());
    for (const char* caption : {"Device Class", "Color Space", "PCS"}) EXPECT_EQ(HeaderValue(page, caption), "") << caption;
    EXPECT_EQ(page.Text(10004), "");
    EXPECT_EQ(page.Text(10006), "");
    EXPECT_EQ(page.object->GetProfilePath(), VoString());
    EXPECT_TRUE(page.object->GetGamut3D()->GetModel().GetPoints().empty());
    EXPECT_EQ(page.object->GetGamutGraph()->GetScript().find("c 30 30 30"), std::string::npos) << "no outline";
    for (int button : {10038, 10039, 10041, 10048}) EXPECT_FALSE(page.Control(button).IsEnabled()) << button;
    EXPECT_EQ(page.Text(10047), "Compatible with Adobe RGB (1998)") << "the reference stays";
    // The library keeps its filters for the next page.
    page.Check(10024, false);
    page.Choose(10023, 0);
  }
}

namespace {

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// A description typed for one file and not saved belongs to that file: when Duplicate or Install
// moves the selection to the new file, the page shows the new file's own description, Save is
// off, and a Save asked for anyway leaves the new file a true copy.
TEST_F(StandInProfileManager, AnUnsavedEditStaysWithTheFileItWasTypedFor) {
  const fs::path icc = folder / "icc";
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directories(elsewhere);
  fs::copy_file(icc / "Gray.icc", elsewhere / "Gray.icc");
  const struct {
    const char* what;
    void (*act)(ProfileMgrPage& page, const fs::path& elsewhere);
    const char* made;
  } kCases[] = {
      {"Duplicate from the list's menu", [](ProfileMgrPage& page, const fs::path&) { page.Menu(20003); },
       "Gray copy.icc"},
      {"Install of a file dropped on the list",
       [](ProfileMgrPage& page, const fs::path& from) {
         auto* drop = dynamic_cast<VowxFileDropTarget*>(page.object->GetProfileList()->GetDropTarget());
         ASSERT_NE(drop, nullptr);
         drop->OnDropFiles(5, 5, wxArrayString(1, wxString::FromUTF8((from / "Gray.icc").string())));
         // The drop goes out with the next tick.
         wxTimerEvent tick(VowxApp::Instance()->GetTickTimer());
         VowxApp::Instance()->OnTick(tick);
       },
       "Gray 2.icc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ProfileMgrPage page(true, false);
    ContextHolder context(page.object);
    Show(page);
    page.SelectRows({RowNamed(page, "Gray")});
    page.object->OnIdle();
    ASSERT_EQ(page.Text(10004), "Gray");
    page.Type(10004, "Typed for Gray");
    ASSERT_TRUE(page.Control(10042).IsEnabled()) << "Save offered for the edit";

    c.act(page, elsewhere);
    page.object->OnIdle();
    const fs::path made = icc / c.made;
    ASSERT_TRUE(fs::exists(made));
    EXPECT_EQ(page.object->GetProfilePath(), VoString(made.c_str())) << "the new file is selected";
    EXPECT_EQ(page.Text(10004), "Gray") << "its own description";
    EXPECT_FALSE(page.Control(10042).IsEnabled()) << "nothing to save";
    page.Click(10042);
    EXPECT_EQ(FileBytes(made), FileBytes(elsewhere / "Gray.icc")) << "still a copy";
    EXPECT_EQ(FileBytes(icc / "Gray.icc"), FileBytes(elsewhere / "Gray.icc")) << "the original untouched";
    fs::remove(made);
  }
}
