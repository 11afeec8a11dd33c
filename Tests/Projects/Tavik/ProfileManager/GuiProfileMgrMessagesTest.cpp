// The profile manager's binding to its page and the library's messages to it, through the fake
// library's broadcast; the gamut comparison dialog it opens.
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "VoLanguage.h"
#include "VoProfileMgrFixture.h"
#include "Vowx3DColorPane.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxGraphPane.h"
#include "VowxProfileCompareDlg.h"
#include "VowxVirtualListCtrl.h"

namespace {

// A filter's caption is green while the filter takes effect and grey otherwise. The captions start
// grey after binding.
const wxColour kActive(0, 128, 0);
const wxColour kInactive(128, 128, 128);

// The free filter's placeholder, the field's hint (the key without a translation).
std::string Placeholder() { return VoLanguage::Instance()->GetString("dOtherFilterValue", "dOtherFilterValue").GetCString(); }
// A hint is not part of a text control's value. The field can read as empty and still show the
// placeholder, which is how the placeholder stays out of a search.
std::string Hint(ProfileMgrHost& host) { return VoUtf8(host.Get<wxTextCtrl>(10034)->GetHint()); }

// A missing chart becomes a text that contains none of the script parts looked for here, so a
// positive check fails with a readable message instead of crashing on a null pointer.
std::string Script(VowxGraphPane* chart) { return chart ? chart->GetScript() : "<no chart>"; }

// The search resumes one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// The first round never binds the object, the second binds it to a null panel; both have to behave
// the same. Message 5312 is in the list although a bound object answers it, so an empty call log
// shows that even answers are held back.
TEST(ProfileMgrBinding, UnboundObjectDoesNothing) {
  for (bool nullPanel : {false, true}) {
    ProfileMgrHost host(false);
    if (nullPanel) host.object->InitPanel(nullptr);
    // Every message and every operation that addresses controls passes by without effect.
    for (int id : {3, 12, 3011, 4331, 5301, 5302, 5303, 5307, 5310, 5312, 5313, 5314, 5315, 5317, 5321, 5322, 5329,
                   5336, 11141, 11143, 11144, 11146, 11148, 11149, 12152})
      host.Receive(id, 1, "text\tmore", 1);
    host.object->ApplyLayout();
    host.object->UpdateCountText();
    host.object->ResetFreeFilter();
    host.object->PersistLayout(true);
    host.object->OnIdle();
    host.object->OnLayoutTimer();
    host.Click(10038);
    EXPECT_EQ(host.library.calls.size(), 0u);
    // The builder's own "-" is still there, so neither the messages nor UpdateCountText wrote to
    // the page.
    EXPECT_EQ(host.Text(10037), "-");
    EXPECT_EQ(host.object->GetProfileList(), nullptr);
  }
}

// The host binds the object but leaves it without a handle of its own; tests that need one
// afterwards call SetCommId. What is seen here is therefore the state after binding alone, before
// the library has sent anything.
TEST(ProfileMgrBinding, BindsLocalisesAndAsksForTheSelection) {
  ProfileMgrHost host(true, false);
  wxListCtrl* list = host.object->GetProfileList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetColumnCount(), 4);
  const struct {
    const char* heading;
    int width;
  } kColumns[] = {{"Name", 200}, {"Type", 80}, {"DCS", 80}, {"PCS", 80}};
  // The builder leaves the list without columns, so headings and widths both come from binding.
  // The widths are the defaults that stay when no preference is stored.
  for (int i = 0; i < 4; ++i) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(i, column);
    EXPECT_EQ(column.GetText(), kColumns[i].heading);
    EXPECT_EQ(list->GetColumnWidth(i), kColumns[i].width);
  }
  wxListCtrl* header = host.object->GetHeaderList();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetColumnCount(), 2);
  EXPECT_NE(host.object->GetGamutGraph(), nullptr);
  EXPECT_NE(host.object->GetGamut3D(), nullptr);

  // Asked once, without target: the library answers with its own selection.
  ASSERT_EQ(host.library.Count(MsgProfileSelect), 1);
  EXPECT_EQ(host.Sent(MsgProfileSelect)[0].target, VoCommId());
  EXPECT_EQ(Call(host.Sent(MsgProfileSelect)[0]), "0 0 ");

  // The builder makes both an "Open..." and a "Reveal..." button. Binding hides the first and
  // gives the second a new caption, while the enabled state is kept for both.
  EXPECT_FALSE(host.Control(10040).IsShown());
  EXPECT_TRUE(host.Control(10041).IsShown());
  EXPECT_EQ(host.Text(10041), "Show File...");
  for (int id : {10038, 10040, 10041}) EXPECT_FALSE(host.Control(id).IsEnabled()) << id << " needs a selection";
  EXPECT_FALSE(host.Control(10034).IsEnabled()) << "search kind 0 has no free text";
  EXPECT_FALSE(host.Control(10048).IsEnabled());
  EXPECT_EQ(VoUtf8(host.Get<wxWindow>(10048)->GetToolTipText()),
            "Calculates the gamut size and compares it to the reference profile.");
  EXPECT_EQ(VoUtf8(host.Get<wxWindow>(10024)->GetToolTipText()), "Invert the selection");
  EXPECT_EQ(host.Text(10037), "-") << "until the library sends counts";
  // The builder fills this field with "-". Left there, it would count as text that the user wants
  // to search for.
  EXPECT_EQ(host.Text(10034), "") << "the builder's text is no search";
  EXPECT_EQ(Hint(host), Placeholder());
  for (int id : {10022, 10031, 10037}) EXPECT_EQ(host.Get<wxWindow>(id)->GetForegroundColour(), kInactive);
  EXPECT_NE(host.Get<wxWindow>(10034)->GetForegroundColour(), kInactive) << "what the user types is not greyed";
  EXPECT_EQ(host.Get<wxWindow>(10045)->GetForegroundColour(), wxColour(50, 50, 50));
  EXPECT_EQ(host.Get<wxWindow>(10147)->GetFont().GetPointSize(), 8);

  // The builder supplies four intents at 0 to 3. Binding appends a separator line at 4 and the
  // black point entry at 5, which is why the intent messages later have to step over item 4.
  auto* intent = host.Get<wxChoice>(10070);
  ASSERT_EQ(intent->GetCount(), 6u);
  EXPECT_EQ(intent->GetString(4), "-----------------");
  EXPECT_EQ(intent->GetString(5), "Blackpoint Compensation");
  EXPECT_EQ(intent->GetSelection(), 0);
  EXPECT_EQ(host.Text(10147), "dColorantTableInfoText dColorantTableInfoText2");
  // The colorant tables live in the scrolled window of their tab.
  EXPECT_EQ(host.Get<wxWindow>(2001)->GetParent(), host.Get<wxWindow>(10148));

  Vowx3DColorPane* view = host.object->GetGamut3D();
  EXPECT_FLOAT_EQ(view->GetModel().GetPointSize(), 1.0f);
  EXPECT_EQ(view->GetModel().GetDrawFlags(), 4);
  EXPECT_FLOAT_EQ(view->GetModel().GetFieldOfView(), 20.0f);
  // Without "ab256x256.jpg" beside the program the 2D chart keeps its range.
  EXPECT_EQ(Script(host.object->GetGamutGraph()).find("r -120"), std::string::npos);
  EXPECT_NE(Script(host.object->GetGamutGraph()).find("bc 242 242 242"), std::string::npos);
}

// Both tables are filled to their maximum of eight rows, which gives the greatest height they can
// ask for.
TEST(ProfileMgrBinding, ColorantTablesTakeTheTabsWidthAndScrollVertically) {
  ProfileMgrHost host;
  host.Receive(MsgColorantTable, 8, "", kTagColorantIn);
  host.Receive(MsgColorantTable, 8, "", kTagColorantOut);
  // The tab has to be the visible one and events have to run, so that the tables are laid out at
  // their real size before anything is measured.
  host.Get<wxNotebook>(10043)->SetSelection(3);
  VoPumpEvents();
  auto* scrolled = host.Get<wxScrolledWindow>(10148);
  // CalcMin is the height the tables need to show in full. The window's minimum has to stay below
  // it, or the whole page would grow to fit the tables.
  const int tablesHeight = scrolled->GetSizer()->CalcMin().y;
  EXPECT_LT(scrolled->GetMinSize().y, tablesHeight) << "the tables scroll instead of making the page taller";
  EXPECT_LE(host.page->GetBestSize().y, host.page->GetSize().y);
  EXPECT_GT(scrolled->GetVirtualSize().y, scrolled->GetClientSize().y);
  // The name and value columns share the width; the window never scrolls sideways.
  EXPECT_GT(host.Get<wxWindow>(2001)->GetSize().x, 2 * 80);
  EXPECT_EQ(host.Get<wxWindow>(2001)->GetSize().x, host.Get<wxWindow>(2101)->GetSize().x);
  EXPECT_LE(scrolled->GetVirtualSize().x, scrolled->GetClientSize().x);
}

// The picture is looked for in the current directory while the object binds. The directory is
// switched before the host is created and switched back after it is gone.
TEST(ProfileMgrBinding, TheGamutChartTakesThePictureOfTheABPlane) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "profmgr-ab-picture";
  std::filesystem::create_directories(folder);
  // Saving as JPEG needs the wxWidgets handler for that format to be registered already. The
  // content of the picture does not matter, only that it can be loaded.
  wxImage(16, 16).SaveFile((folder / "ab256x256.jpg").string(), wxBITMAP_TYPE_JPEG);
  std::filesystem::current_path(folder);
  {
    ProfileMgrHost host;
    // The range command appears in the script when the picture was found.
    // BindsLocalisesAndAsksForTheSelection checks the opposite case, in which it is absent.
    EXPECT_NE(Script(host.object->GetGamutGraph()).find("r -120"), std::string::npos);
  }
  // The current directory belongs to the whole process, so later tests depend on it being
  // restored. It has to happen before the folder is removed, since some systems refuse to delete
  // the directory in use.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

// Binding replaces the texts, so the strings have to be in the database before the host is
// created. Tabs and captions without an entry, such as "Curves" and "DCS:", keep what the builder
// gave them.
TEST(ProfileMgrBinding, TranslatedLabelsReplaceTheBuildersTexts) {
  VoLanguage::Instance()->AddStringDB(
      "GeneralTab =\n{\n\teng = Allgemein\n}\n"
      "dProfileFilterSizer =\n{\n\teng = Profilfilter\n}\n"
      "dClassCaption =\n{\n\teng = Klasse:\n}\n"
      "\"Show File...\" =\n{\n\teng = Zeigen...\n}\n"
      "\"Blackpoint Compensation\" =\n{\n\teng = Tiefenkompensierung\n}\n"
      "3DZoomLabel =\n{\n\teng = Vergroesserung\n}\n",
      true);
  ProfileMgrHost host;
  EXPECT_EQ(VoUtf8(host.Get<wxNotebook>(10043)->GetPageText(0)), "Allgemein");
  EXPECT_EQ(VoUtf8(host.Get<wxNotebook>(10043)->GetPageText(1)), "Curves") << "untranslated tabs keep theirs";
  // Box captions belong to the static box and not to the sizer, so the published sizer is cast to
  // reach its box.
  EXPECT_EQ(VoUtf8(dynamic_cast<wxStaticBoxSizer*>(g_ProfileFilterSizer)->GetStaticBox()->GetLabel()),
            "Profilfilter");
  EXPECT_EQ(host.Text(10022), "Klasse:");
  EXPECT_EQ(host.Text(10025), "DCS:");
  EXPECT_EQ(host.Text(10041), "Zeigen...");
  EXPECT_EQ(VoUtf8(host.Get<wxChoice>(10070)->GetString(5)), "Tiefenkompensierung");
  EXPECT_EQ(VoUtf8(dynamic_cast<wxStaticBoxSizer*>(g_Gamut3DZoomSizer)->GetStaticBox()->GetLabel()),
            "Vergroesserung");
  // The language object is shared by all tests in the process. Dropping it here keeps these
  // translations out of later tests, which expect the untranslated keys.
  VoLanguage::DeleteInstance();
}

TEST(ProfileMgrBinding, LayoutIsReadAndWrittenThroughThePreferences) {
  {
    // The host starts unbound because InitPanel is what reads the preferences. They have to be in
    // place before it is called.
    ProfileMgrHost host(false);
    host.library.preferences = {{"ProfileMgr/MainSlashPos", "620"},
                                {"ProfileMgr/ProfileList/Width1", "90"},
                                {"ProfileMgr/HeaderList/Width0", "150"},
                                {"ProfileMgr/ProfileList/Width3", "0"}};
    host.object->InitPanel(host.page);
    EXPECT_EQ(host.Get<wxSplitterWindow>(10001)->GetSashPosition(), 620);
    wxListCtrl* list = host.object->GetProfileList();
    EXPECT_EQ(list->GetColumnWidth(0), 200) << "no entry: as built";
    EXPECT_EQ(list->GetColumnWidth(1), 90);
    EXPECT_EQ(list->GetColumnWidth(3), 80) << "0 is no width";
    EXPECT_EQ(host.object->GetHeaderList()->GetColumnWidth(0), 150);

    // One width is changed and the stored values are cleared, so whatever is found after MsgClose
    // was written by it and is not left over from the start.
    list->SetColumnWidth(2, 77);
    host.library.preferences.clear();
    host.Receive(MsgClose);
    EXPECT_EQ(host.library.preferences["ProfileMgr/MainSlashPos"], "620");
    EXPECT_EQ(host.library.preferences["ProfileMgr/ProfileList/Width2"], "77");
    EXPECT_EQ(host.library.preferences["ProfileMgr/HeaderList/Width1"], "200");
    // Seven entries: the sash position, four widths of the profile list and two of the header
    // list. Defaults are written along with the changed values.
    EXPECT_EQ(host.library.preferences.size(), 7u);
  }
}

TEST(ProfileMgrMessages, RowsCountsAndSelection) {
  ProfileMgrHost host;
  VowxVirtualListCtrl* list = host.object->GetProfileList();
  // Cells are separated by tabs and matched to the four columns in order. Surplus cells are
  // dropped and missing ones stay empty, and a row message without text, as sent further down,
  // empties the list.
  host.Receive(MsgProfileRow, 0, "sRGB.icc\tDisplay\tRGB\tXYZ\tsurplus");
  host.Receive(MsgProfileRow, 0, "Gray.icc\tDisplay");
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(ProfileMgrHost::Row(list, 0), "sRGB.icc|Display|RGB|XYZ") << "a fifth cell is dropped";
  EXPECT_EQ(ProfileMgrHost::Row(list, 1), "Gray.icc|Display||");
  EXPECT_EQ(list->GetRowNumber(1), 1);
  host.Receive(MsgProfileRow);
  EXPECT_EQ(list->GetItemCount(), 0);
  host.AddRows(4);
  EXPECT_EQ(list->GetRowNumber(0), 0) << "numbered from 0 again";
  EXPECT_EQ(list->GetRowNumber(3), 3);

  // Counts: each change of a number shows; the text by the numbers.
  const struct {
    // The steps build on each other. Param 1 sets the number found, so 4 found and 0 listed are
    // both shown; param 2 then sets the listed number to 4, and equal numbers shorten the text.
    // With 2 listed both appear again, and param 3 changes nothing.
    int param;
    int value;
    const char* text;
  } kCounts[] = {{1, 4, "Profiles: 4 found, 0 listed"}, {2, 4, "Profiles: 4 found"},
                 {2, 2, "Profiles: 4 found, 2 listed"}, {3, 9, "Profiles: 4 found, 2 listed"}};
  for (const auto& count : kCounts) {
    host.Receive(MsgProfileCounts, count.param, "", count.value);
    EXPECT_EQ(host.Text(10037), count.text) << count.param << " " << count.value;
  }
  EXPECT_EQ(host.object->GetFoundCount(), 4);
  EXPECT_EQ(host.object->GetListedCount(), 2);

  // The library's selection: exactly the row it names, by number or by name (any case).
  host.SelectRows({0, 2});
  VoPumpEvents();
  host.object->OnIdle();
  host.library.Clear();
  host.Receive(MsgProfileSelect, 2);
  EXPECT_EQ(host.SelectedRows(), std::vector<int>({2}));
  // With -1 the row is found by its name and not by its number.
  host.Receive(MsgProfileSelect, -1, "PROFILE 1.ICC");
  EXPECT_EQ(host.SelectedRows(), std::vector<int>({1}));
  EXPECT_TRUE(host.Control(10038).IsEnabled());
  host.Receive(MsgProfileSelect, -1, "No such profile");
  EXPECT_EQ(host.SelectedRows(), std::vector<int>({1})) << "an unknown name changes nothing";
  EXPECT_FALSE(host.object->IsLayoutPending()) << "the layout was applied all the same";
  // What the library selected is never reported back to it.
  VoPumpEvents();
  host.object->OnIdle();
  EXPECT_EQ(host.library.Count(MsgProfileSelect), 0);
}

// The list's rows paint between the rows' arrival and the next idle step, as a long list's do.
TEST(ProfileMgrMessages, HeadingsAreDrawnAgainWhenTheColumnsGrowWithTheRows) {
  // Outlives the host, whose closing may still paint the headings.
  int drawn = 0;
  ProfileMgrHost host;
  VowxVirtualListCtrl* list = host.object->GetProfileList();
  // The frame has to be on screen, because hidden windows get no paint events and the counter
  // would stay at zero.
  host.frame->Show();
  VoPumpEvents();
  wxWindow* headings = nullptr;
  // The list control consists of two child windows, the rows and the headings. The headings are
  // found as the child that is not the list window.
  for (wxWindow* child : list->GetChildren())
    if (child != list->GetListWindow()) headings = child;
  ASSERT_NE(headings, nullptr);
  // Skip passes the event on, so the headings still paint themselves and the handler merely
  // counts.
  headings->Bind(wxEVT_PAINT, [&drawn](wxPaintEvent& event) {
    ++drawn;
    event.Skip();
  });
  const int typeWidth = list->GetColumnWidth(1);
  // The wide cell makes column 1 grow when the row arrives. The assertion below confirms it, since
  // without the growth there would be nothing to repaint.
  host.Receive(MsgProfileRow, 0, "sRGB.icc\tA device class far wider than its column\tRGB\tXYZ");
  ASSERT_GT(list->GetColumnWidth(1), typeWidth);
  // Update paints the rows immediately. This creates the case under test, in which the rows are
  // already drawn before the idle step runs.
  list->GetListWindow()->Update();
  // The toolkit paints at its own pace on a busy machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // Events run at least once and then until the first paint, for a minute at most. A quick machine
  // leaves at once and a slow one is given time.
  do VoPumpEvents();
  while (drawn == 0 && std::chrono::steady_clock::now() < deadline);
  EXPECT_GT(drawn, 0) << "the headings still show the old column widths";
}

// A field names its own row, and rows that do not exist yet are created empty. Field 12 arrives
// first and makes 12 rows, of which only the last, row 11, is filled. Field 17 goes to row 15, so
// the row is not always the field number less one.
TEST(ProfileMgrMessages, HeaderRowsArriveInAnyOrder) {
  ProfileMgrHost host;
  wxListCtrl* header = host.object->GetHeaderList();
  host.Receive(MsgHeaderField, 12, "Gray");
  ASSERT_EQ(header->GetItemCount(), 12);
  for (int row = 0; row < 11; ++row) EXPECT_EQ(ProfileMgrHost::Row(header, row), "|") << row;
  EXPECT_EQ(ProfileMgrHost::Row(header, 11), "Model|Gray");
  host.Receive(MsgHeaderField, 1, "3144 bytes");
  EXPECT_EQ(ProfileMgrHost::Row(header, 0), "Size|3144 bytes");
  host.Receive(MsgHeaderField, 17, "0123");
  EXPECT_EQ(ProfileMgrHost::Row(header, 15), "ID|0123");
  // Numbers without a row are ignored: one inside the range, zero, one above it and a negative
  // one. The list keeps its 16 rows.
  for (int param : {8, 0, 21, -5}) host.Receive(MsgHeaderField, param, "ignored");
  EXPECT_EQ(header->GetItemCount(), 16);

  host.Receive(MsgHeaderField, 18, "sRGB IEC61966-2.1");
  host.Receive(MsgHeaderField, 19, "No copyright");
  host.Receive(MsgHeaderField, 20, "/usr/share/color/icc/sRGB.icc");
  EXPECT_EQ(host.Text(10004), "sRGB IEC61966-2.1");
  EXPECT_EQ(host.Text(10006), "No copyright");
  EXPECT_EQ(VoUtf8(host.Get<wxWindow>(10045)->GetLabel()), "/usr/share/color/icc/sRGB.icc");
  EXPECT_EQ(host.object->GetProfilePath(), VoString("/usr/share/color/icc/sRGB.icc"));
  // Setting the fields while the message is handled sends nothing back.
  EXPECT_EQ(host.library.Count(MsgHeaderField), 0);
}

TEST(ProfileMgrMessages, ColorantTables) {
  ProfileMgrHost host;
  const struct {
    int32_t tag;
    int rows;   // added to the input table's row ids
    int heads;  // added to its heads and swatches
  } kTables[] = {{kTagColorantIn, 0, 0}, {kTagColorantOut, 200, 12}};
  for (const auto& table : kTables) {
    // The counts rise from none to all, so rows are seen hidden, partly shown and shown in full.
    // Each table ends with its eight rows visible for the messages that follow.
    for (int count : {0, 3, 8}) {
      host.Receive(MsgColorantTable, count, "", table.tag);
      for (int i = 0; i < 8; ++i)
        for (int id : {2051 + table.rows + i, 2001 + table.rows + i, 2101 + table.rows + i, 10125 + table.heads + i})
          EXPECT_EQ(host.Control(id).IsShown(), i < count) << id << " of " << count;
      EXPECT_EQ(host.Control(10123 + table.heads).IsShown(), count > 0);
      EXPECT_EQ(host.Control(10124 + table.heads).IsShown(), count > 0);
    }
    // Rows count from 0, so param 2 is the third row: name 2001 + 2 = 2003, value 2101 + 2 = 2103,
    // swatch 10125 + 2 = 10127. For the output table 200 is added to the fields and 12 to the
    // swatch, and the tag selects the table.
    host.Receive(MsgColorantName, 2, "Magenta", table.tag);
    host.Receive(MsgColorantValue, 2, "48 74 -3", table.tag);
    host.Receive(MsgColorantSwatch, 2, "230 0 126", table.tag);
    EXPECT_EQ(host.Text(2003 + table.rows), "Magenta");
    EXPECT_EQ(host.Text(2103 + table.rows), "48 74 -3");
    EXPECT_EQ(host.Get<VowxColorPane>(10127 + table.heads)->GetColour(), wxColour(230, 0, 126));
    // An empty text and an unreadable one both turn the swatch white. The grey of a swatch that
    // was never set is a different state, seen at 10132 below.
    host.Receive(MsgColorantSwatch, 2, "", table.tag);
    EXPECT_EQ(host.Get<VowxColorPane>(10127 + table.heads)->GetColour(), wxColour(255, 255, 255));
    host.Receive(MsgColorantSwatch, 2, "not a colour", table.tag);
    EXPECT_EQ(host.Get<VowxColorPane>(10127 + table.heads)->GetColour(), wxColour(255, 255, 255));
  }
  // A row outside the table touches no other control: not the values fields 100 ids on, nor the
  // output table's 200 on, nor the swatches.
  const std::map<int, std::string> before = {{2001, host.Text(2001)}, {2101, host.Text(2101)},
                                             {2201, host.Text(2201)}, {2301, host.Text(2301)}};
  // The values are chosen to hit a neighbour if they were simply added to the id. From 2001, row
  // 100 would reach the value field 2101 and row 200 the output field 2201; from 2201, row -200
  // would lead back to 2001.
  for (int row : {-1, 8, 100, 200, 300, -200}) {
    for (int32_t tag : {kTagColorantIn, kTagColorantOut}) {
      host.Receive(MsgColorantName, row, "Wrong", tag);
      host.Receive(MsgColorantValue, row, "1 2 3", tag);
      host.Receive(MsgColorantSwatch, row, "1 2 3", tag);
    }
  }
  for (const auto& [id, text] : before) EXPECT_EQ(host.Text(id), text) << id;
  EXPECT_EQ(host.Get<VowxColorPane>(10132)->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(host.library.Count(MsgColorantName) + host.library.Count(MsgColorantValue), 0);
}

TEST(ProfileMgrMessages, ElementStates) {
  ProfileMgrHost host;
  // A selected row, which "Set as Reference" names.
  host.AddRows(2);
  host.Receive(MsgProfileSelect, 1);
  // Each entry maps an element number to the controls it enables, to a menu flag, or to both as
  // with 5336. A flag of -1 means there is none. The value matters for 5318 and 5319, where it
  // tells the input table's button from the output table's.
  const struct {
    int param;
    int32_t value;
    std::vector<int> controls;
    int flag;
  } kStates[] = {
      {7, 0, {10042}, -1},
      {4231, 0, {}, MenuFlagLinkSource},
      {4233, 0, {}, MenuFlagLinkDestination},
      {4985, 0, {}, MenuFlagViewer},
      {5318, kTagColorantIn, {10133}, -1},
      {5318, kTagColorantOut, {10145}, -1},
      {5319, kTagColorantIn, {10134}, -1},
      {5319, kTagColorantOut, {10146}, -1},
      {5322, 0, {10050, 10051}, -1},
      {5323, 0, {10053, 10054}, -1},
      {5324, 0, {10056}, -1},
      {5325, 0, {10058}, -1},
      {5326, 0, {10062}, -1},
      {5327, 0, {10060}, -1},
      {5328, 0, {10063}, -1},
      {5334, 0, {}, MenuFlagReport},
      {5335, 0, {}, MenuFlagPreview},
      {5336, 0, {10039}, MenuFlagReference},
      {5472, 0, {}, MenuFlagReprofiler},
      {5476, 0, {}, MenuFlagReportVariant},
      {11148, 0, {10048}, -1},
      {12401, 0, {}, MenuFlagGray},
      {12402, 0, {}, MenuFlagSmooth},
  };
  for (const auto& state : kStates) {
    // Only "1" switches an element on. Each other text comes after a "1", so that "0", "2" and the
    // empty text are all seen to switch it off and not merely to leave it off.
    for (const char* text : {"1", "0", "1", "2", "1", ""}) {
      host.Receive(MsgElementState, state.param, text, state.value);
      const bool on = std::string(text) == "1";
      for (int id : state.controls) EXPECT_EQ(host.Control(id).IsEnabled(), on) << state.param << " " << id;
      if (state.flag >= 0) {
        EXPECT_EQ(host.object->GetMenuFlags()[state.flag], on) << state.param;
      }
    }
  }
  // The output table's buttons are not the input table's.
  host.Receive(MsgElementState, 5318, "1", kTagColorantIn);
  host.Receive(MsgElementState, 5318, "0", kTagColorantOut);
  EXPECT_TRUE(host.Control(10133).IsEnabled());
  EXPECT_FALSE(host.Control(10145).IsEnabled());
  // No element has this number. Passing the line without a crash or a failed assertion is the
  // whole check.
  host.Receive(MsgElementState, 9999, "1");
}

TEST(ProfileMgrMessages, Filters) {
  ProfileMgrHost host;
  const struct {
    int message;
    int choice;
    int invert;
    int label;
  } kFilters[] = {{MsgFilterDeviceClass, 10023, 10024, 10022},
                  {MsgFilterDataColorSpace, 10026, 10027, 10025},
                  {MsgFilterPCS, 10029, 10030, 10028}};
  for (const auto& filter : kFilters) {
    // The param selects the action: -5 fills the choice from lines, a number with text sets the
    // entry there, a number without text selects it and takes the invert box from the value, and
    // -3 selects by name. Entry 3 is added behind "All", "$Output" and "Display", and -3 with
    // "Display" then finds index 2.
    host.Receive(filter.message, -1);
    host.Receive(filter.message, -5, "All\n$Output\nDisplay");
    EXPECT_EQ(host.Get<wxChoice>(filter.choice)->GetCount(), 3u);
    host.Receive(filter.message, 3, "Input");
    EXPECT_EQ(VoUtf8(host.Get<wxChoice>(filter.choice)->GetString(3)), "Input");
    host.Receive(filter.message, 2, "", 1);
    EXPECT_EQ(host.Control(filter.choice).GetInt(), 2);
    EXPECT_TRUE(host.Control(filter.invert).IsEnabled());
    EXPECT_TRUE(host.Control(filter.invert).GetBool());
    EXPECT_EQ(host.Get<wxWindow>(filter.label)->GetForegroundColour(), kActive);
    host.Receive(filter.message, 0, "", 0);
    EXPECT_FALSE(host.Control(filter.invert).IsEnabled()) << "a selection of 0 counts as no filter";
    EXPECT_EQ(host.Get<wxWindow>(filter.label)->GetForegroundColour(), kInactive);
    host.Receive(filter.message, -3, "Display");
    EXPECT_EQ(host.Control(filter.choice).GetInt(), 2);
  }
  // The free search: the label is green only with a kind and a text that is no placeholder.
  host.Receive(MsgFilterSearch, -5, "Nothing\nName\nDescription\nCopyright\nPath\nFive\nSix\nManufacturer");
  host.Receive(MsgFilterSearch, 1, "", 1);
  EXPECT_TRUE(host.Control(10034).IsEnabled());
  EXPECT_TRUE(host.Control(10033).GetBool());
  EXPECT_EQ(host.Get<wxWindow>(10031)->GetForegroundColour(), kInactive) << "the placeholder searches nothing";
  // After the text changes, the next filter message refreshes the caption's colour. Kind and text
  // are now both present, so it turns green.
  host.Control(10034).ChangeString("sRGB");
  host.Receive(MsgFilterSearch, 7, "", 0);
  EXPECT_TRUE(host.Control(10034).IsEnabled());
  EXPECT_EQ(host.Get<wxWindow>(10031)->GetForegroundColour(), kActive);
  host.Receive(MsgFilterSearch, 5, "", 0);
  EXPECT_FALSE(host.Control(10034).IsEnabled());
  host.Receive(MsgFilterSearch, 0, "", 0);
  EXPECT_FALSE(host.Control(10033).IsEnabled());
  EXPECT_EQ(host.Get<wxWindow>(10031)->GetForegroundColour(), kInactive);

  // 5312 resets the free text and is answered.
  host.library.Clear();
  host.Receive(MsgFilterReset);
  EXPECT_EQ(host.Text(10034), "");
  EXPECT_EQ(Hint(host), Placeholder());
  ASSERT_EQ(host.library.Count(MsgFilterReset), 1);
  // The answer goes to the manager's own handle, unlike the request for the selection made at
  // binding, which has no target.
  EXPECT_EQ(host.Sent(MsgFilterReset)[0].target, kProfileMgrHandle);
  EXPECT_EQ(host.library.Count(MsgFilterSearch), 0) << "the placeholder is no search";
}

TEST(ProfileMgrMessages, FieldsListsAndViews) {
  ProfileMgrHost host;
  // Drops what was sent while the page was bound, so that the count after the loop shows only
  // echoes of the field messages.
  host.library.Clear();
  const struct {
    int message;
    int field;
  } kFields[] = {{MsgWorkflowSource, 10050},        {MsgWorkflowDestination, 10053},
                 {MsgPdfxOutputConditionId, 10056}, {MsgPdfxOutputCondition, 10058},
                 {MsgPdfxRegistryName, 10062},      {MsgPdfxInfo, 10060}};
  for (const auto& field : kFields) {
    host.Receive(field.message, 0, "text of " + std::to_string(field.message));
    EXPECT_EQ(host.Text(field.field), "text of " + std::to_string(field.message));
  }
  EXPECT_EQ(host.library.calls.size(), 0u) << "nothing echoed";

  // A message with text sets the entry at that index, and one without text selects it, as with the
  // filters.
  host.Receive(MsgCurveChoice, 0, "Red");
  host.Receive(MsgCurveChoice, 1, "Green");
  host.Receive(MsgCurveChoice, 1);
  EXPECT_EQ(host.Control(10009).GetInt(), 1);

  host.Receive(MsgReferenceProfile, 1, "Adobe RGB");
  EXPECT_EQ(host.Text(10047), "Adobe RGB");
  EXPECT_TRUE(host.Control(10046).GetBool());
  host.Receive(MsgReferenceProfile, 0, "");
  EXPECT_FALSE(host.Control(10046).GetBool());

  // One number carries two controls. From 0 up it is the slider's position and clears the
  // projection box; -1 means projection, which ticks the box and disables the slider.
  host.Receive(MsgGamutView, 40);
  EXPECT_EQ(host.Control(10079).GetInt(), 40);
  EXPECT_TRUE(host.Control(10079).IsEnabled());
  EXPECT_FALSE(host.Control(10080).GetBool());
  host.Receive(MsgGamutView, -1);
  EXPECT_FALSE(host.Control(10079).IsEnabled());
  EXPECT_TRUE(host.Control(10080).GetBool());

  // The intent value is not the item's index: 10 stands for the black point entry, which lies at 5
  // behind the separator. The map is visited by ascending key, so 0 comes first and 10 last.
  for (const auto& [value, item] : std::map<int, int>{{3, 3}, {10, 5}, {0, 0}}) {
    host.Receive(MsgGamutIntent, -2, "", value);
    EXPECT_EQ(host.Control(10070).GetInt(), item) << value;
  }
  host.Receive(MsgGamutSample, 1, "50 0 0 (Lab)");
  EXPECT_TRUE(host.Control(10073).GetBool());
  EXPECT_EQ(host.Text(10074), "50 0 0 (Lab)");

  VowxGraphPane* gamut = host.object->GetGamutGraph();
  // Param -2 carries a script for the chart, another value such as 5 is ignored, and -1 clears the
  // chart. Clearing also puts the axis range back into the script, even though no picture was
  // loaded here.
  host.Receive(MsgGamutScript, -2, "m 0 0 l 10 10");
  host.Receive(MsgGamutScript, 5, "ignored");
  EXPECT_NE(Script(gamut).find("m 0 0 l 10 10"), std::string::npos);
  EXPECT_EQ(Script(gamut).find("ignored"), std::string::npos);
  host.Receive(MsgGamutScript, -1);
  EXPECT_EQ(Script(gamut).find("m 0 0"), std::string::npos) << "cleared";
  EXPECT_NE(Script(gamut).find("r -120"), std::string::npos);

  Vowx3DColorPane* view = host.object->GetGamut3D();
  host.Receive(MsgGamut3DScript, 0, "axes");
  EXPECT_EQ(view->GetModel().GetScript(), "axes");
  // One point: red, at the cube's centre.
  const float point[] = {255, 0, 0, 0.5f, 0.5f, 0.5f};
  // Messages carry text, so the six floats, colour first and then position, travel as the
  // hexadecimal form of their bytes.
  host.Receive(MsgViewData, 0, VoString().AssignHex(point, sizeof point).GetCString());
  EXPECT_EQ(view->GetModel().GetPoints().size(), 1u);
  EXPECT_EQ(host.Control(10066).GetInt(), static_cast<int>(view->GetZoomPercent()));

  // Curves reach their chart once, also when the chart took the message itself.
  auto* curves = host.Get<VowxGraphPane>(10010);
  // The two scripts take different routes, one through the host and one as a broadcast without a
  // target. A count of one each shows that neither route adds the script twice.
  host.Receive(MsgGraphScript, 0, "curve-one");
  host.library.Send(MsgGraphScript, VoCommId(), 0, "curve-two");
  EXPECT_EQ(Count(Script(curves), "curve-one"), 1);
  EXPECT_EQ(Count(Script(curves), "curve-two"), 1);
}

// The same message is sent before and after the object gets a handle. Without one it has no
// address to answer for and stays silent.
TEST(ProfileMgrMessages, ProfileListsUpdateIsAnsweredOnlyWithAContext) {
  ProfileMgrHost host(true, false);
  host.library.Send(MsgUpdateProfileLists);
  EXPECT_EQ(host.library.Count(MsgUpdateProfileLists), 0);
  host.object->SetCommId(kProfileMgrHandle);
  host.Receive(MsgUpdateProfileLists);
  ASSERT_EQ(host.library.Count(MsgUpdateProfileLists), 1);
  EXPECT_EQ(host.library.calls.back().target, kProfileMgrHandle);
}

TEST(ProfileMgrMessages, GamutComparisonOpensTheDialogWithAResult) {
  ProfileMgrHost host;
  // An empty result opens nothing. A modal dialog would otherwise halt the test run while it waits
  // for input.
  VO_EXPECT_NO_DIALOG(host.Receive(MsgGamutCompare, 0, ""));
  std::string shown;
  wxTEST_DIALOG(host.Receive(MsgGamutCompare, 0,
                             "Name1\tsRGB\tName2\tAdobe RGB\tRendering\tPerceptual\tVolume1\t800\tVolume2\t1000\t"
                             "Intersection\t800\tUnion\t1000"),
                VoExpectDialog<VowxProfileCompareDlg>([&](VowxProfileCompareDlg* dialog) {
                  EXPECT_EQ(dialog->GetParent(), host.page);
                  // The labels can be read only while the dialog is open, so the callback collects
                  // them and the comparison follows afterwards. 10109 is the sample's volume as a
                  // share of the reference: 800 / 1000 = 80%. The intersection of 800 equals the
                  // whole sample, which leads to the verdict that the reference covers it.
                  for (int id : {10100, 10047, 10107, 10111, 10109, 10122})
                    shown += VoUtf8(dialog->FindWindow(id)->GetLabel()) + "|";
                  return wxID_OK;
                }));
  // No translations are loaded here, so the verdict appears as its bare key.
  EXPECT_EQ(shown, "sRGB|Adobe RGB|800|1000|80%|ReferenceCoversSample|");
}

TEST(ProfileCompareDialog, ShowsTranslatedLabelsValuesAndVerdict) {
  VoLanguage::Instance()->AddStringDB(
      "Intersection =\n{\n\teng = Schnitt\n}\n"
      "Perceptual =\n{\n\teng = Wahrnehmung\n}\n"
      "GamutsOverlap =\n{\n\teng = \"Die Farbumfaenge ueberlappen sich.\"\n}\n",
      true);
  auto* dialog = new VowxProfileCompareDlg(nullptr);
  EXPECT_EQ(dialog->GetTitle(), "Gamut Comparison");
  auto* icon = dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(10096));
  ASSERT_NE(icon, nullptr) << "the icon's place exists without the picture";
  // The result is one text of alternating names and values separated by tabs. The intersection of
  // 600 is smaller than both volumes, so the gamuts only overlap. Values can be translated as well
  // as captions, as "Perceptual" shows.
  dialog->SetResults(
      "Rendering\tPerceptual\tName1\tA\tName2\tB\tVolume1\t1000\tVolume2\t800\tIntersection\t600\tUnion\t1200");
  auto label = [&](int id) { return VoUtf8(dialog->FindWindow(id)->GetLabel()); };
  EXPECT_EQ(label(10098), "Wahrnehmung");
  EXPECT_EQ(label(10114), "Schnitt");
  EXPECT_EQ(label(10118), "Union");
  EXPECT_EQ(label(10122), "Die Farbumfaenge ueberlappen sich.");
  EXPECT_EQ(label(10119), "1200");
  // The union as a share of the sample volume: 1200 / 1000 = 120%.
  EXPECT_EQ(label(10120), "120%");
  for (int id : {10097, 10103, 10118}) {
    EXPECT_EQ(dialog->FindWindow(id)->GetForegroundColour(), *wxBLACK);
    EXPECT_EQ(dialog->FindWindow(id)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << id;
  }
  EXPECT_GE(dialog->GetSize().x, dialog->GetSizer()->GetMinSize().x) << "fitted to its contents";
  for (int id : {10104, 10105}) {
    wxWindow* header = dialog->FindWindow(id);
    // The text is measured in the header's current font, so the check covers the extra width that
    // bold type needs.
    EXPECT_GE(header->GetSize().x, header->GetTextExtent(header->GetLabel()).x) << "bold and whole: " << id;
  }

  // A second result replaces the first completely, and the old verdict goes with it. The sample is
  // 100% of itself, while 10121 shows "-" for a text that gives no Volume2 and a Union of 0.
  dialog->SetResults("Volume1\t1000\tUnion\t0");
  EXPECT_EQ(label(10107), "1000");
  EXPECT_EQ(label(10108), "100%");
  EXPECT_EQ(label(10121), "-");
  EXPECT_EQ(label(10122), "");
  dialog->Destroy();
  VoLanguage::DeleteInstance();
}
