// The user's side of the profile manager: commands of the page's controls and menus, the popup
// menus with their file dialogs, the free filter's placeholder, the list events and the idle step
// that reports them, the context menu, and the deferred layout.
#include <wx/filedlg.h>
#include <wx/splitter.h>

#include <map>
#include <optional>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VoProfileMgrFixture.h"
#include "Vowx3DColorPane.h"
#include "VowxApp.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxPopupMenu.h"
#include "VowxProfileCompareDlg.h"
#include "VowxUIHelpers.h"

namespace {

// A popup menu as a test sees it: where it opened and its entries as "id label" ("-" for a
// separator). The runner chooses the entry with the id given, or nothing for 0.
struct SeenMenu {
  wxWindow* window = nullptr;
  wxPoint position;
  std::vector<std::string> entries;
};

// Installs itself as the popup menu runner for as long as it lives. The runner holds a pointer to
// this object, so a chooser must not be copied or moved. Only one may be alive at a time, because
// its destructor removes the runner instead of putting an earlier one back.
class MenuChooser {
public:
  explicit MenuChooser(int choose = 0) : choose(choose) {
    SetPopupMenuRunner([this](wxWindow* window, wxMenu& menu, const wxPoint& position) {
      SeenMenu menuSeen{window, position, {}};
      for (wxMenuItem* item : menu.GetMenuItems())
        menuSeen.entries.push_back(item->IsSeparator() ? "-"
                                                       : std::to_string(item->GetId()) + " " + VoUtf8(item->GetItemLabelText()));
      // The menu is recorded before the choice is sent, so the record stands whatever the
      // command's handler does, and menus appear in the order they opened.
      seen.push_back(menuSeen);
      // The member is read, not the constructor's argument, so a test can change the choice
      // between two menus.
      if (this->choose) {
        // ProcessEvent runs the handlers before it returns, so the choice has taken effect when
        // the runner ends.
        wxCommandEvent event(wxEVT_MENU, this->choose);
        window->GetEventHandler()->ProcessEvent(event);
      }
    });
  }
  ~MenuChooser() { SetPopupMenuRunner(nullptr); }
  int choose;
  std::vector<SeenMenu> seen;
};

// The file dialog answered with a path, or cancelled; records its message and wildcard.
class FileChooser {
public:
  // The path is captured by value and answers each dialog shown while the object lives. Without a
  // path the dialog is cancelled and the list of paths stays untouched.
  explicit FileChooser(std::optional<std::string> path) {
    SetFileDialogRunner([this, path](wxFileDialog& dialog, wxArrayString& paths) {
      message = VoUtf8(dialog.GetMessage());
      wildcard = VoUtf8(dialog.GetWildcard());
      style = dialog.GetWindowStyleFlag();
      parent = dialog.GetParent();
      ++shown;
      if (!path) return int(wxID_CANCEL);
      paths.push_back(wxString::FromUTF8(*path));
      return int(wxID_OK);
    });
  }
  ~FileChooser() { SetFileDialogRunner(nullptr); }
  // Counts the dialogs; the fields below describe only the last one.
  int shown = 0;
  std::string message, wildcard;
  long style = 0;
  wxWindow* parent = nullptr;
};

// Each call as "id target param value text", target as "task" or "0".
std::vector<std::string> Lines(const ProfileMgrHost& host) {
  std::vector<std::string> lines;
  for (const VoFakeCall& call : host.library.calls) {
    // Calls with this id are left out of each expected list, so a test using Lines cannot notice
    // them.
    if (call.id == 1013) continue;
    // Any target but the profile manager's handle prints as "0". An empty text leaves the blank
    // after the value in place, which is why expected lines such as "5303 task 2 1 " end in a
    // space.
    lines.push_back(std::to_string(call.id) + " " + (call.target == kProfileMgrHandle ? "task" : "0") + " " +
                    Call(call));
  }
  return lines;
}

using Lines_ = std::vector<std::string>;

// Looked up at each call and not kept, because tests delete and refill the language instance.
std::string Placeholder() { return VoLanguage::Instance()->GetString("dOtherFilterValue", "dOtherFilterValue").GetCString(); }

}  // namespace

// Runs each command once with rows 2 and 5 selected and once with no selection. Commands differ in
// how they treat several rows: 10040 sends one message per row, 10041 only one for the first row,
// and 20011 a single message whose text lists them as " 2 5".
TEST(ProfileMgrCommands, SelectedProfiles) {
  const struct {
    int id;
    Lines_ sent;  // with rows 2 and 5 selected
    // Left empty for commands that must send nothing without a selection; the last three rows of
    // the table send even then.
    Lines_ unselected = {};
  } kCommands[] = {
      {10040, {"5303 task 2 1 ", "5303 task 5 1 "}},
      {20000, {"5303 task 2 1 ", "5303 task 5 1 "}},
      {10041, {"5303 task 2 2 "}},
      {20001, {"5303 task 2 2 "}},
      {20004, {"5311 task 2 0 "}},
      {10039, {"5336 task 2 0 "}},
      {20010, {"5336 task 2 0 "}},
      {20006, {"5334 task 2 13 Profile 2", "5334 task 5 13 Profile 5"}},
      {20007, {"5334 task 2 26 Profile 2", "5334 task 5 26 Profile 5"}},
      {20013, {"5476 task 2 13 Profile 2", "5476 task 5 13 Profile 5"}},
      {20014, {"5476 task 2 26 Profile 2", "5476 task 5 26 Profile 5"}},
      {20015, {"4231 0 -1 0 Profile 2.icc"}},
      {20016, {"4233 0 -1 0 Profile 2.icc"}},
      {20017, {"5472 0 0 0 Profile 2.icc"}},
      {20008, {"5335 task 2 0 ", "5335 task 5 0 "}},
      {20009, {"12401 task 2 0 ", "12401 task 5 0 "}},
      {20012, {"12402 task 2 0 "}},
      {20011, {"4985 task 0 0  2 5"}, {"4985 task 0 0 "}},
      {20005, {"5311 task -1 0 "}, {"5311 task -1 0 "}},
      {10042, {"7 task 0 0 "}, {"7 task 0 0 "}},
  };
  ProfileMgrHost host;
  host.AddRows(8);
  for (bool selected : {true, false}) {
    host.SelectRows(selected ? std::initializer_list<int>{2, 5} : std::initializer_list<int>{});
    for (const auto& command : kCommands) {
      // Drops what the selection or the previous command sent, so each comparison sees one command
      // alone.
      host.library.Clear();
      // Ids below 20000 belong to controls of the page and are clicked; the others are menu
      // commands. The delete and duplicate test splits them the same way.
      if (command.id < 20000)
        host.Click(command.id);
      else
        host.Menu(command.id);
      EXPECT_EQ(Lines(host), selected ? command.sent : command.unselected) << command.id << " " << selected;
    }
  }
}

// One selected row is deleted without a question. With three rows the message goes out only after
// a Yes, and carries all the rows in one text.
TEST(ProfileMgrCommands, DeleteAndDuplicateAskAboutMoreThanOneProfile) {
  ProfileMgrHost host;
  host.AddRows(5);
  host.SelectRows({1});
  for (int id : {10038, 20002}) {
    host.library.Clear();
    VO_EXPECT_NO_DIALOG(id < 20000 ? host.Click(id) : host.Menu(id));
    EXPECT_EQ(Lines(host), Lines_({"5304 task 0 0  1"})) << id;
  }
  host.SelectRows({1, 2, 4});
  const struct {
    int id;
    int message;
    const char* question;
  } kQuestions[] = {{10038, 5304, "Do you really want to move 3 profiles into the trash?"},
                    {20002, 5304, "Do you really want to move 3 profiles into the trash?"},
                    {20003, 5305, "Do you really want to duplicate 3 profiles?"}};
  for (const auto& question : kQuestions) {
    // No comes first and must send nothing. The selection stays as it is, so each round starts
    // from the same rows 1, 2 and 4.
    for (int answer : {wxID_NO, wxID_YES}) {
      host.library.Clear();
      VoSeenMessageBox seen;
      wxTEST_DIALOG(question.id < 20000 ? host.Click(question.id) : host.Menu(question.id),
                    VoExpectMessageBox(answer, &seen));
      EXPECT_EQ(seen.message, question.question);
      EXPECT_EQ(seen.caption, "");
      // Masked, so that an icon or default button in the style does not matter.
      EXPECT_EQ(seen.style & wxYES_NO, wxYES_NO);
      // Each row is written with a blank before it, and Lines adds its own blank after the value,
      // hence the two spaces before the 1.
      EXPECT_EQ(Lines(host), answer == wxID_YES ? Lines_({std::to_string(question.message) + " task 0 0  1 2 4"})
                                                : Lines_())
          << question.id;
    }
  }
  // The menu's questions are translated, "%1" standing for the count; the button's is not.
  VoLanguage::Instance()->AddStringDB(
      "ProfileMgrDuplicate =\n{\n\teng = \"%1 Profile duplizieren (%1)?\"\n}\n"
      "ProfileMgrDelete =\n{\n\teng = \"%1 Profile entfernen?\"\n}\n",
      true);
  // Both "%1" in the duplicate question must be replaced, giving "3 Profile duplizieren (3)?". The
  // button 10038 still asks the English question from the table above, although it sends the same
  // message as 20002.
  for (const auto& [id, text] : std::map<int, std::string>{{20003, "3 Profile duplizieren (3)?"},
                                                            {20002, "3 Profile entfernen?"},
                                                            {10038, kQuestions[0].question}}) {
    VoSeenMessageBox seen;
    wxTEST_DIALOG(id < 20000 ? host.Click(id) : host.Menu(id), VoExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(seen.message, text);
  }
  // Drops the strings added here, so that later tests in the same process do not find them.
  VoLanguage::DeleteInstance();
}

TEST(ProfileMgrCommands, FiltersAndTheFreeText) {
  ProfileMgrHost host;
  const struct {
    int choice;
    int invert;
    int message;
  } kFilters[] = {{10023, 10024, 5307}, {10026, 10027, 5308}, {10029, 10030, 5309}};
  for (const auto& filter : kFilters) {
    // The entries arrive as one text split at line breaks; without them there would be no index 2
    // to choose.
    host.Receive(filter.message, -5, "All\nOne\nTwo");
    host.library.Clear();
    host.Choose(filter.choice, 2);
    host.Check(filter.invert, true);
    host.Choose(filter.choice, 0);
    const std::string id = std::to_string(filter.message);
    // Each change sends the choice and the check box together. Choosing 2 gives "2 0", ticking
    // gives "2 1", and choosing 0 gives "0 1" because the box is still ticked.
    EXPECT_EQ(Lines(host), Lines_({id + " task 2 0 ", id + " task 2 1 ", id + " task 0 1 "}));
  }

  host.Receive(MsgFilterSearch, -5, "None\nName\nDescription\nCopyright\nPath\nFive\nSix\nSeven");
  host.library.Clear();
  host.Choose(10032, 1);
  EXPECT_TRUE(host.Control(10034).IsEnabled()) << "the search kind's states first";
  EXPECT_EQ(Lines(host), Lines_({"5310 task 1 0 "})) << "the placeholder goes out empty";
  host.Choose(10032, 5);
  EXPECT_FALSE(host.Control(10034).IsEnabled());
  // The search lines expected below carry this index 7 as their param.
  host.Choose(10032, 7);

  // Typing only marks the text; the layout timer sends it once.
  host.library.Clear();
  host.Type(10034, "s");
  host.Type(10034, "sR");
  host.Type(10034, "sRGB");
  EXPECT_EQ(Lines(host), Lines_());
  EXPECT_TRUE(host.object->IsFilterTextPending());
  // The check box sends at once with the text typed so far but leaves the text pending. The first
  // timer pass therefore sends the same line again, and the second finds nothing left to send.
  host.Check(10033, true);
  host.object->OnLayoutTimer();
  host.object->OnLayoutTimer();
  EXPECT_EQ(Lines(host), Lines_({"5310 task 7 1 sRGB", "5310 task 7 1 sRGB"})) << "the check box, then the timer";
  EXPECT_FALSE(host.object->IsFilterTextPending());

  // The placeholder is only the field's hint: its words typed are a search like any other.
  host.library.Clear();
  host.Type(10034, Placeholder());
  host.object->OnLayoutTimer();
  EXPECT_EQ(Lines(host), Lines_({"5310 task 7 1 " + Placeholder()}));

  // Leaves a pending text behind on purpose: the reset has to discard it, or the timer would send
  // "Adobe" after the filter was cleared.
  host.Type(10034, "Adobe");
  host.library.Clear();
  host.Click(10035);
  EXPECT_EQ(Lines(host), Lines_({"5312 task 0 0 "}));
  EXPECT_EQ(host.Text(10034), "") << "emptied: the hint shows, no text of it";
  host.object->OnLayoutTimer();
  EXPECT_EQ(Lines(host), Lines_({"5312 task 0 0 "})) << "the reset text is no change of the filter";
  host.Type(10034, "ITU");
  host.object->OnLayoutTimer();
  // The 7 and the 1 show that the reset leaves the search kind and the check box on the page as
  // they were; only the text is emptied.
  EXPECT_EQ(Lines(host), Lines_({"5312 task 0 0 ", "5310 task 7 1 ITU"})) << "what is typed after the reset, alone";
}

TEST(ProfileMgrCommands, FieldsGeneralWorkflowAndCurves) {
  ProfileMgrHost host;
  // Each field sends its whole text as soon as it changes, unlike the free filter, which waits for
  // the timer. The fields differ in message and param: 10004 and 10006 share 5313 and are told
  // apart by 18 and 19.
  const struct {
    int id;
    const char* sent;
  } kFields[] = {{10004, "5313 task 18 0 typed"}, {10006, "5313 task 19 0 typed"}, {10050, "5322 task -1 0 typed"},
                 {10053, "5323 task -1 0 typed"}, {10056, "5324 task 0 0 typed"},   {10058, "5325 task 0 0 typed"},
                 {10060, "5327 task 0 0 typed"},  {10062, "5326 task 0 0 typed"}};
  for (const auto& field : kFields) {
    host.library.Clear();
    host.Type(field.id, "typed");
    EXPECT_EQ(Lines(host), Lines_({field.sent})) << field.id;
  }
  host.Receive(MsgCurveChoice, -5, "Red\nGreen\nBlue");
  host.library.Clear();
  host.Choose(10009, 2);
  // The box sends 5336 with -1 when ticked and -2 when unticked, the message that menu command
  // 20010 sends with a row number.
  host.Check(10046, true);
  host.Check(10046, false);
  host.Click(10048);
  host.Menu(12345);
  EXPECT_EQ(Lines(host), Lines_({"5321 task 2 0 ", "5336 task -1 0 ", "5336 task -2 0 ", "11148 task -1 -1 ",
                                 "12345 task 0 0 "}))
      << "an unknown id goes to the task as it is";
}

TEST(ProfileMgrCommands, GamutOptions) {
  ProfileMgrHost host;
  host.library.Clear();
  // The views switch without a message.
  // The hint on turning and zooming goes with the 3D view.
  wxWindow* hint = host.page->FindWindow(10077);
  ASSERT_TRUE(hint);
  EXPECT_TRUE(hint->IsShown());
  // The radio buttons turn the pages of the book: 10071 shows page 1 without the hint, 10067 page
  // 0 with it. The empty list checked after the slider covers these switches too.
  host.Radio(10071);
  EXPECT_EQ(host.Get<VowxBook>(10076)->GetSelection(), 1);
  EXPECT_FALSE(hint->IsShown());
  host.Radio(10067);
  EXPECT_EQ(host.Get<VowxBook>(10076)->GetSelection(), 0);
  EXPECT_TRUE(hint->IsShown());
  host.Slide(10066, 37);
  EXPECT_NEAR(host.object->GetGamut3D()->GetZoomPercent(), 37.0f, 0.01f);
  EXPECT_EQ(Lines(host), Lines_());

  // The value sent is not always the entry's index: entry 3 sends 3, but entry 5 sends 10.
  for (const auto& [index, value] : std::map<int, int>{{0, 0}, {3, 3}, {5, 10}}) {
    host.library.Clear();
    host.Choose(10070, index);
    EXPECT_EQ(Lines(host), Lines_({"11146 task -2 " + std::to_string(value) + " "})) << index;
  }
  host.library.Clear();
  // The text sent depends on the field. The first tick sends "50 0 0 (Lab)", a tick after "60 10
  // 10" was typed sends no text, and emptying the field sends "50 0 0 (Lab)" again, with param 1
  // even though the box was just unticked.
  host.Check(10073, true);
  host.Type(10074, "60 10 10");
  host.Check(10073, true);
  host.Check(10073, false);
  host.Type(10074, "");
  host.Slide(10079, 42);
  // Ticking sends -1 in place of the slider's value; unticking sends the slider's 42 again, so its
  // position must survive the tick.
  host.Check(10080, true);
  host.Check(10080, false);
  EXPECT_EQ(Lines(host), Lines_({"11149 task 1 -2 50 0 0 (Lab)", "11149 task 1 -2 60 10 10", "11149 task 1 -2 ",
                                 "11149 task 0 -2 ", "11149 task 1 -2 50 0 0 (Lab)", "11141 task 42 0 ",
                                 "11141 task -1 0 ", "11141 task 42 0 "}));

  for (const std::optional<std::string>& path : {std::optional<std::string>("/data/patches.txt"),
                                                std::optional<std::string>()}) {
    host.library.Clear();
    FileChooser files(path);
    host.Click(10075);
    EXPECT_EQ(files.shown, 1);
    EXPECT_EQ(files.message, "Select File");
    EXPECT_EQ(files.parent, host.frame) << "the page's window";
    // Finding the text at position 0 makes this a prefix test; the rest of the wildcard is left
    // open.
    EXPECT_EQ(files.wildcard.rfind("TIFF Files (*.tif)|*.tif|JPEG", 0), 0u);
    EXPECT_EQ(Lines(host), path ? Lines_({"11149 task 1 0 /data/patches.txt"}) : Lines_());
  }
  // A translated request may write its separators as "\t".
  VoLanguage::Instance()->AddStringDB("SelectSampleImage =\n{\n\teng = \"Messdaten\\t\\tText (*.txt)|*.txt\"\n}\n",
                                      true);
  // The string added above holds a backslash and a "t", not a tab. The request is still split
  // there: the part before the first separator is the message, the part after the second the
  // wildcard.
  FileChooser files(std::nullopt);
  host.Click(10075);
  EXPECT_EQ(files.message, "Messdaten");
  EXPECT_EQ(files.wildcard, "Text (*.txt)|*.txt");
  VoLanguage::DeleteInstance();
}

// Runs the same steps on both tables. They share their messages, and only the tag in the value
// tells the library which table is meant.
TEST(ProfileMgrCommands, ColorantTables) {
  ProfileMgrHost host;
  const struct {
    int nameId, valuesId, swatchId, createId;
    const char* tag;
  } kTables[] = {{2003, 2103, 10127, 10133, "1668051572"}, {2203, 2303, 10139, 10145, "1668050804"}};
  for (const auto& table : kTables) {
    const std::string tag = table.tag;
    // Gives the swatch of entry 2 a colour first, so the checks below can tell a swatch that was
    // kept from one that was cleared.
    host.Receive(MsgColorantSwatch, 2, "10 20 30", std::stoll(tag));
    host.library.Clear();
    host.Type(table.nameId, "Orange");
    // Emptying the name sends nothing: the expected list has a single 5315 line, the one for
    // "Orange".
    host.Type(table.nameId, "");
    // Decimal commas go out as points, the library's reader takes no comma.
    host.Type(table.valuesId, "48,5  74 -3,25");
    EXPECT_EQ(host.Get<VowxColorPane>(table.swatchId)->GetColour(), wxColour(10, 20, 30));
    // Two numbers are not a complete colour. No 5316 goes out, and the swatch falls back to white
    // instead of showing a colour that no longer matches the text.
    host.Type(table.valuesId, "48 74");
    EXPECT_EQ(host.Get<VowxColorPane>(table.swatchId)->GetColour(), wxColour(255, 255, 255))
        << "no colour until the library paints it";
    host.Click(table.createId);
    // 5318 carries the button's own text, which is therefore read from the control and not spelled
    // out.
    EXPECT_EQ(Lines(host), Lines_({"5315 task 2 " + tag + " Orange", "5316 task 2 " + tag + " 48.5  74 -3.25",
                                   "5318 task 0 " + tag + " " + host.Text(table.createId)}));
  }
}

// A pop-up menu of a long profile list shows the menus' number of entries, each cut like a label.
TEST(ProfileMgrCommands, PopupMenusAreBoundedAndTheirEntriesCut) {
  ProfileMgrHost host;
  host.Receive(MsgSourceProfileItems, -1);
  host.Receive(MsgSourceProfileItems, 0, std::string(3 * kMaxLabelBytes, 'n').c_str());
  // Starts at 1 because the overlong name is entry 0. In all, 100 more names arrive than the menu
  // may show.
  for (int i = 1; i < kMaxMenuEntries + 100; ++i) host.Receive(MsgSourceProfileItems, 0, ("Profile " + std::to_string(i)).c_str());
  MenuChooser menus(0);
  host.Click(10051);
  ASSERT_EQ(menus.seen.size(), 1u);
  const std::vector<std::string>& entries = menus.seen[0].entries;
  // The two added are the extra entry and the separator, which come before the names; the first
  // name is therefore entries[2].
  ASSERT_EQ(entries.size(), static_cast<size_t>(kMaxMenuEntries) + 2);
  // The extra entry's id follows the last name shown, so it counts from the bounded number of
  // entries and not from the names received.
  EXPECT_EQ(entries[0], std::to_string(21000 + kMaxMenuEntries) + " Other profile...");
  const std::string first = entries[2].substr(entries[2].find(' ') + 1);
  // The dots count towards the limit: kMaxLabelBytes - 3 letters and three dots make exactly
  // kMaxLabelBytes.
  EXPECT_EQ(first, std::string(kMaxLabelBytes - 3, 'n') + "...");
  EXPECT_EQ(entries.back(), std::to_string(21000 + kMaxMenuEntries - 1) + " Profile " + std::to_string(kMaxMenuEntries - 1));
}

TEST(ProfileMgrCommands, PopupMenus) {
  ProfileMgrHost host;
  host.Receive(MsgSourceProfileItems, -1);
  for (const char* name : {"sRGB", "Adobe RGB", "ISO Coated"}) host.Receive(MsgSourceProfileItems, 0, name);

  // The third name: the field shows it, which sends the field's text, then the choice itself.
  {
    host.library.Clear();
    // Names are numbered from 21000 in list order, so 21002 is index 2, "ISO Coated". The extra
    // entry takes the next free id, here 21003.
    MenuChooser menus(21002);
    host.Click(10051);
    ASSERT_EQ(menus.seen.size(), 1u);
    EXPECT_EQ(menus.seen[0].window, host.page);
    EXPECT_EQ(menus.seen[0].entries,
              Lines_({"21003 Other profile...", "-", "21000 sRGB", "21001 Adobe RGB", "21002 ISO Coated"}));
    EXPECT_EQ(host.Text(10050), "ISO Coated");
    EXPECT_EQ(Lines(host), Lines_({"5322 task -1 0 ISO Coated", "5322 task 2 0 "}));
    // The choice is used up once handled, so it cannot be taken for the answer to a later menu.
    EXPECT_EQ(host.object->GetChosenPopupItem(), -1);
  }
  // Another profile by file dialog; cancelled, or dismissed, nothing.
  for (const std::optional<std::string>& path : {std::optional<std::string>("/home/u/My Printer.icc"),
                                                std::optional<std::string>()}) {
    host.library.Clear();
    MenuChooser menus(21003);
    FileChooser files(path);
    host.Click(10051);
    EXPECT_EQ(files.message, "Select source profile");
    EXPECT_EQ(files.wildcard, "ICC Profiles (*.icc)|*.icc");
    // The masked flags must be wxFD_OPEN alone: an open dialog for one file, neither a multiple
    // selection nor a save.
    EXPECT_EQ(files.style & (wxFD_OPEN | wxFD_MULTIPLE | wxFD_SAVE), wxFD_OPEN);
    // The path goes out twice, once from the field's text change and once as the choice itself.
    // Both lines are alike because a file has no index and is sent with -1 and its path.
    EXPECT_EQ(Lines(host), path ? Lines_({"5322 task -1 0 /home/u/My Printer.icc", "5322 task -1 0 /home/u/My Printer.icc"})
                                : Lines_());
  }
  {
    host.library.Clear();
    MenuChooser menus(0);
    host.Click(10051);
    EXPECT_EQ(Lines(host), Lines_());
  }

  // Lists the library never filled hold only the extra entry; tables and output intents set no field.
  const struct {
    int button;
    const char* extra;
    const char* message;
    const char* sent;
  } kPopups[] = {{10054, "21000 Other profile...", "Select destination profile", "5323 task -1 0 /p/x.icc"},
                 {10063, "21000 Other file...", "Select file", "5328 task -1 0 /p/x.icc"},
                 {10134, "21000 Other file...", "Select file", "5319 task -1 1668051572 /p/x.icc"},
                 {10146, "21000 Other file...", "Select file", "5319 task -1 1668050804 /p/x.icc"}};
  // With no names in the list the extra entry itself gets 21000, so choosing that id opens the
  // file dialog.
  for (const auto& popup : kPopups) {
    host.library.Clear();
    MenuChooser menus(21000);
    FileChooser files(std::string("/p/x.icc"));
    host.Click(popup.button);
    // at() throws if no menu was opened, where an index would read past the end.
    EXPECT_EQ(menus.seen.at(0).entries, Lines_({popup.extra, "-"}));
    EXPECT_EQ(files.message, popup.message);
    Lines_ expected = {popup.sent};
    // Of these buttons only 10054 also fills a text field, whose change sends the same line once
    // more.
    if (popup.button == 10054) expected.insert(expected.begin(), popup.sent);
    EXPECT_EQ(Lines(host), expected) << popup.button;
  }
  // One name in the list changes what 21000 means: it is now entry 0, sent by its index without a
  // text, and no file dialog is needed.
  host.Receive(MsgOutColorantTableItems, 0, "Fogra 39");
  host.library.Clear();
  MenuChooser menus(21000);
  host.Click(10146);
  EXPECT_EQ(Lines(host), Lines_({"5319 task 0 1668050804 "}));
}

// Clicks and typing that reach the page while a message from the library is being handled must
// send nothing back, or the two sides could call each other in a loop.
TEST(ProfileMgrCommands, NothingIsSentWhileALibraryMessageIsHandled) {
  ProfileMgrHost host;
  host.AddRows(3);
  host.SelectRows({1});
  // Whatever the user's events during the library's message: the handler returns at once.
  struct Reentry : VoCommObject {
    ProfileMgrHost* host;
    explicit Reentry(ProfileMgrHost* host) : VoCommObject(0), host(host) {}
    void HandleMessage(const VoCommMessage& message) override {
      if (message.GetId() != 99999) return;
      // Other tests show that each of these controls sends something on its own. With a single row
      // selected, 10038 would not stop to ask a question either.
      for (int id : {10038, 10042, 10048}) host->Click(id);
      host->Type(10004, "during");
    }
  };
  auto* reentry = new Reentry(&host);
  host.library.Clear();
  host.library.Send(99999);
  // Checked after Send has returned, so the input was dropped and not merely held back until the
  // message ended.
  EXPECT_EQ(Lines(host), Lines_());
  reentry->Release();
}

TEST(ProfileMgrCommands, FreeFilterPlaceholderIsTheFieldsHint) {
  ProfileMgrHost host;
  auto* field = host.Get<wxTextCtrl>(10034);
  // Taken before the reset, for comparison: a placeholder written as grey text would leave its
  // colour on whatever is typed next.
  const wxColour normal = field->GetForegroundColour();
  EXPECT_EQ(VoUtf8(field->GetHint()), Placeholder());
  EXPECT_EQ(host.Text(10034), "");
  host.Type(10034, "Fogra");
  host.Click(10035);
  EXPECT_EQ(host.Text(10034), "");
  EXPECT_EQ(VoUtf8(field->GetHint()), Placeholder()) << "the reset keeps the hint";
  EXPECT_EQ(field->GetForegroundColour(), normal) << "the reset greys no text typed after it";
}

TEST(ProfileMgrEvents, SelectionsAreReportedOncePerIdleStep) {
  ProfileMgrHost host;
  host.AddRows(8);
  host.Receive(MsgProfileCounts, 1, "", 8);
  host.Receive(MsgProfileCounts, 2, "", 8);
  // A shift-click selects five: nothing single to report, the count shows them.
  host.library.Clear();
  host.SelectRows({1, 2, 3, 4, 5});
  EXPECT_TRUE(host.object->HasPendingSelection());
  // The step uses up the pending selection even when there is nothing to send, as with these five
  // rows.
  host.object->OnIdle();
  EXPECT_FALSE(host.object->HasPendingSelection());
  EXPECT_EQ(Lines(host), Lines_());
  EXPECT_EQ(host.Text(10037), "Profiles: 8 found, 5 selected");
  EXPECT_TRUE(host.Control(10038).IsEnabled());

  // A click: a deselection and a selection, one report.
  host.SelectRows({6});
  host.object->OnIdle();
  // A second pass right after the first must not repeat the report. The value is 0 here, where
  // button 10040 sends the same message with 1.
  host.object->OnIdle();
  EXPECT_EQ(Lines(host), Lines_({"5303 task 6 0 "}));
  EXPECT_EQ(host.Text(10037), "Profiles: 8 found, 1 selected");

  // Not while a library message is handled: the step waits for a later pass.
  host.SelectRows({3});
  struct IdleDuringMessage : VoCommObject {
    VowxProfileMgrObj* object;
    explicit IdleDuringMessage(VowxProfileMgrObj* object) : VoCommObject(0), object(object) {}
    void HandleMessage(const VoCommMessage& message) override {
      if (message.GetId() == 99998) object->OnIdle();
    }
  };
  auto* during = new IdleDuringMessage(host.object);
  // Send calls the handler before it returns, so OnIdle runs in the middle of the message. It must
  // leave the selection pending and not drop it, since the next pass is what reports row 3.
  host.library.Send(99998);
  EXPECT_TRUE(host.object->HasPendingSelection());
  during->Release();
  host.library.Clear();
  host.object->OnIdle();
  EXPECT_EQ(Lines(host), Lines_({"5303 task 3 0 "}));
}

TEST(ProfileMgrEvents, IdleStepEndsOnlyTheBusyCursorItBegan) {
  ProfileMgrHost host;
  host.AddRows(3);
  host.SelectRows({1});
  // The busy cursor is global to the process; one left over from another test would make the
  // checks below meaningless.
  EXPECT_FALSE(wxIsBusy());
  host.object->OnIdle();
  EXPECT_FALSE(wxIsBusy());
  // A busy cursor begun elsewhere outlives the step.
  wxBeginBusyCursor();
  host.SelectRows({2});
  host.object->OnIdle();
  EXPECT_TRUE(wxIsBusy());
  // wxWidgets counts nested busy cursors, so the one begun here has to be ended here.
  wxEndBusyCursor();
  EXPECT_FALSE(wxIsBusy());
}

TEST(ProfileMgrEvents, RightClickOpensTheContextMenuAtThePoint) {
  ProfileMgrHost host;
  host.AddRows(4);
  host.library.Clear();
  host.SelectRows({2});
  wxListCtrl* list = host.object->GetProfileList();
  wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, 10036);
  click.SetEventObject(list);
  // wxListEvent::GetPoint returns this member, and the menu is expected to open at that point
  // later on.
  click.m_pointDrag = wxPoint(30, 40);
  list->GetEventHandler()->ProcessEvent(click);
  // The single selection went out before the click was kept.
  EXPECT_EQ(Lines(host), Lines_({"5303 task 2 0 "}));
  EXPECT_TRUE(host.object->HasPendingRightClick());

  // While a right click is held no selection is reported.
  host.library.Clear();
  host.object->SendSingleSelection();
  EXPECT_EQ(Lines(host), Lines_());

  // Switches on the state that puts command 20015 into the menu. The label stays the bare key
  // "SetAsDLSrc", as no language strings are loaded.
  host.Receive(MsgElementState, 4231, "1");
  MenuChooser menus(20015);
  // The click was only stored; the idle step opens the menu, sends the chosen command and then
  // forgets the click.
  host.object->OnIdle();
  ASSERT_EQ(menus.seen.size(), 1u);
  EXPECT_EQ(menus.seen[0].window, list);
  EXPECT_EQ(menus.seen[0].position, wxPoint(30, 40));
  EXPECT_EQ(menus.seen[0].entries.back(), "20015 SetAsDLSrc");
  EXPECT_EQ(Lines(host), Lines_({"4231 0 -1 0 Profile 2.icc"}));
  EXPECT_FALSE(host.object->HasPendingRightClick());

  // A right click of another list is used up without a menu.
  wxListEvent other(wxEVT_LIST_ITEM_RIGHT_CLICK, 10008);
  other.SetEventObject(host.object->GetHeaderList());
  host.object->GetHeaderList()->GetEventHandler()->ProcessEvent(other);
  host.object->OnIdle();
  // Still the one menu from before: the chooser is alive and would have recorded a second.
  EXPECT_EQ(menus.seen.size(), 1u);
  EXPECT_FALSE(host.object->HasPendingRightClick());
}

TEST(ProfileMgrEvents, TheOEMEditionShowsNoXMLReports) {
  ProfileMgrHost host;
  host.Receive(MsgElementState, 5334, "1");
  // Opens the context menu with a chooser that picks nothing and returns the entries by value, as
  // the chooser ends with the call.
  auto openMenu = [&] {
    MenuChooser menus;
    wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, 10036);
    host.object->OnListEvent(click);
    host.object->OnIdle();
    return menus.seen.at(0).entries;
  };
  EXPECT_EQ(openMenu().back(), "20007 ProfileReportOption (XML)");
  // The same page shows the change at its next menu, so the setting is read each time a menu is
  // built and not once at the start.
  VowxApp::Instance()->GetDataBase()->SetString("RavensholtOEM", "true");
  EXPECT_EQ(openMenu().back(), "20006 ProfileReportOption (PDF)");
  // The data base belongs to the application and outlives this test, so the setting must not stay
  // behind.
  VowxApp::Instance()->GetDataBase()->Remove("RavensholtOEM");
}

TEST(ProfileMgrEvents, DeferredLayout) {
  ProfileMgrHost host;
  wxListCtrl* list = host.object->GetProfileList();
  host.frame->SetSize(1400, 800);
  host.frame->Layout();
  VoPumpEvents();
  host.object->InvalidateLayout();
  EXPECT_TRUE(host.object->IsLayoutPending());
  // Called directly instead of waiting for the timer, which keeps the test independent of timing.
  host.object->OnLayoutTimer();
  EXPECT_FALSE(host.object->IsLayoutPending());
  // GetMetric gives -1 for a metric the platform lacks; max keeps that from narrowing the sum.
  const int edges = 2 * std::max(0, wxSystemSettings::GetMetric(wxSYS_EDGE_X)) +
                    std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
  const int filled = list->GetColumnWidth(0) + list->GetColumnWidth(1) + list->GetColumnWidth(2) +
                     list->GetColumnWidth(3) + edges;
  // The name column takes what the other three and the edges leave. In a list 600 wide, with
  // others of 100, 120 and 80 and edges of 21, it gets 279. A width of 50 is accepted as well, for
  // a list too narrow to fill.
  EXPECT_TRUE(list->GetColumnWidth(0) == 50 || filled == list->GetClientSize().x) << "the name takes the free width";
  // The splitter keeps the notebook side at least as wide as the profile list's buttons need.
  auto* splitter = host.Get<wxSplitterWindow>(10001);
  EXPECT_EQ(splitter->GetMinimumPaneSize(), host.Get<wxWindow>(10038)->GetContainingSizer()->CalcMin().x);

  // A dragged column divider keeps the user's widths until the next size change.
  wxListEvent drag(wxEVT_LIST_COL_END_DRAG, 10036);
  list->GetEventHandler()->ProcessEvent(drag);
  EXPECT_FALSE(host.object->IsNameColumnAutoFit());
  list->SetColumnWidth(0, 120);
  host.object->InvalidateLayout();
  EXPECT_TRUE(host.object->IsNameColumnAutoFit());
  // A second drag turns the automatic fit off again, so that the size event below is tested by
  // itself and not on what InvalidateLayout restored.
  wxListEvent again(wxEVT_LIST_COL_END_DRAG, 10036);
  list->GetEventHandler()->ProcessEvent(again);
  list->SetColumnWidth(0, 120);
  wxSizeEvent size;
  host.object->OnSize(size);
  EXPECT_TRUE(host.object->IsNameColumnAutoFit());
  EXPECT_TRUE(host.object->IsLayoutPending());
}

TEST(ProfileMgrEvents, ZoomSliderFollowsMouseZoom) {
  ProfileMgrHost host;
  Vowx3DColorPane* view = host.object->GetGamut3D();
  view->SetZoomPercent(63.7f);
  // A move without button or key must leave the slider alone, so it stays at 0 although the view
  // is already at 63.7.
  wxMouseEvent plain(wxEVT_MOTION);
  host.object->SyncZoomSlider(plain);
  EXPECT_EQ(host.Control(10066).GetInt(), 0);
  wxMouseEvent right(wxEVT_MOTION);
  right.SetRightDown(true);
  host.object->SyncZoomSlider(right);
  // The zoom is cut to a whole number, not rounded: 63.7 becomes 63.
  EXPECT_EQ(host.Control(10066).GetInt(), 63);
  // A new value, so that the last check cannot pass on the 63 left from the right button.
  view->SetZoomPercent(12.2f);
  wxMouseEvent control(wxEVT_MOUSEWHEEL);
  control.SetControlDown(true);
  host.object->SyncZoomSlider(control);
  EXPECT_EQ(host.Control(10066).GetInt(), 12);
}

TEST(ProfileMgrEvents, PendingEventsDieWithTheObject) {
  // Leak checking finds event copies nobody freed.
  ProfileMgrHost host;
  host.AddRows(2);
  host.SelectRows({0});
  wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, 10036);
  // The event is a local of this test, so the page has to keep a copy of its own. No idle step
  // follows: the selection and the click are both still held when the host is destroyed, and its
  // teardown must free them.
  host.object->OnListEvent(click);
  EXPECT_TRUE(host.object->HasPendingSelection());
  EXPECT_TRUE(host.object->HasPendingRightClick());
}

// Walks through the page, its questions, menus and dialogs in each language and then reads which
// lookups found no text. A text added to the page is covered only if one of these steps makes it
// appear.
TEST(ProfileMgrLanguage, TheShippedFilesHoldEveryTextOfThePage) {
  for (const auto& [code, placeholder] : std::map<std::string, std::string>{{"eng", "Search text"}, {"ger", "Suchtext"}}) {
  // Starts each language from an empty instance, so that neither strings nor recorded misses carry
  // over from the round before.
  VoLanguage::DeleteInstance();
  VoLanguage* language = VoLanguage::Instance();
  for (const char* file : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    language->LoadStringDB(VoString(VO_SOURCE_DIR "/Resources/Languages/") + file, true);
  language->ChooseLanguage(code.c_str());
  {
    ProfileMgrHost host;
    host.AddRows(3);
    host.SelectRows({0, 1});
    // Found counts of 1 and 2, with no row and with one selected, bring up the singular and plural
    // wordings of the count line.
    for (int found : {1, 2})
      for (int selected : {0, 1}) {
        host.Receive(MsgProfileCounts, 1, "", found);
        host.Receive(MsgProfileCounts, 2, "", 1);
        host.SelectRows(selected ? std::initializer_list<int>{0} : std::initializer_list<int>{});
        host.object->UpdateCountText();
      }
    // Two rows, because a single one would be handled without the question whose text is wanted
    // here.
    host.SelectRows({0, 1});
    for (int id : {20002, 20003}) wxTEST_DIALOG(host.Menu(id), VoExpectMessageBox(wxID_NO));
    {
      // The list behind 10063 is empty, so 21000 is its extra entry and leads to the file dialog;
      // 10075 opens its dialog directly. Both are cancelled, as only their texts matter.
      MenuChooser menus(21000);
      FileChooser files(std::nullopt);
      host.Click(10063);
      host.Click(10075);
      EXPECT_EQ(VoUtf8(host.Get<wxTextCtrl>(10034)->GetHint()), placeholder);
    }
    VoProfileMenuFlags flags = {};
    // All flags are on, so that no entry is left out and each label is looked up; the menu itself
    // is not needed.
    flags.fill(true);
    BuildProfileMenu(flags, false);
    // The sets cover equal and nearly equal volumes, one lying wholly or almost wholly in the
    // other, in both directions, and a partial overlap. In the last, 1000 + 800 - 600 gives the
    // union of 1200.
    for (const char* volumes : {"1000\tVolume2\t1000\tIntersection\t1000\tUnion\t1000",
                                "999.5\tVolume2\t1000\tIntersection\t999.5\tUnion\t1000",
                                "1000\tVolume2\t800\tIntersection\t800\tUnion\t1000",
                                "800\tVolume2\t1000\tIntersection\t800\tUnion\t1000",
                                "999\tVolume2\t500\tIntersection\t499\tUnion\t1000",
                                "500\tVolume2\t999\tIntersection\t499\tUnion\t1000",
                                "1000\tVolume2\t800\tIntersection\t600\tUnion\t1200"}) {
      for (const char* rendering : {"Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric"}) {
        VowxProfileCompareDlg dialog(host.page);
        dialog.SetResults(VoString("Rendering\t") + rendering + "\tVolume1\t" + volumes);
      }
    }
  }
  std::vector<std::string> missing;
  // A negative index means that no lookup failed, so there is no list to read.
  if (const int index = language->GetMissingStringsIndex(); index >= 0) {
    const VoStringDB& recorded = language->GetStringDB(index);
    for (int i = 0; i < recorded.GetCount(); ++i) missing.push_back(recorded.GetKey(i).GetCString());
  }
  // Comparing with an empty list makes a failure print the missing keys, not just their number.
  EXPECT_EQ(missing, std::vector<std::string>()) << code;
  VoLanguage::DeleteInstance();
  }
}
