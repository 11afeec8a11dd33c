// The stand-in's printer-profiling task driven through a recording host as the program would
// drive it: measurement data loaded, refused and cleared, what the pages get from it, the
// references of reprofiling and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VoPatchGrid.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTask.h"
#include "VoStandInTestFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VO_SOURCE_DIR) / "Tests/AppLib/Data";
const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
// The tests expect this handle as the target of every answer they check for one, so it must be the
// same value that Ask and OnContextGiven pass in.
constexpr VoCommId kHandle = 0x01000000 + 4120;

// Each test gets a fixture of its own: requests enter the task through Ask, and its answers pile
// up in host.sent until the test clears them. Last, State, AllOf and host.Of search everything
// since that clearing, so a test clears before a step whose answers it wants to count or to find
// missing.
class StandInPrinter : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-printer");
    // Only the path is set here; tests that need profiles in the folder create it and fill it
    // before they ask for the list.
    host.folders = {(folder / "icc").string()};
    printer = CreateStandInPrinterTask();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The parameters are not in the order of the request's fields: text comes before value here
  // because more tests need a text than a value. A call with a value but no text must therefore
  // pass "" first.
  void Ask(int32_t id, int64_t param, const std::string& text = "", int64_t value = 0) {
    printer->HandleMessage(VoStandInRequest{id, kHandle, param, value, VoString(text.c_str())}, host);
  }
  // The last message of the id (and param, when given); id -1 when none was sent.
  Sent Last(int32_t id, int64_t param = INT64_MIN) const {
    // An answer may itself carry zeros and an empty text, so only the id of -1 proves that none
    // was sent.
    Sent last{-1, 0, 0, 0, ""};
    // The loop runs to the end on purpose, so a later message replaces an earlier match. INT64_MIN
    // stands for no param given, because small negative params such as -1 and -2 are in real use.
    for (const Sent& s : host.sent)
      if (s.id == id && (param == INT64_MIN || s.param == param)) last = s;
    return last;
  }
  std::string Info(int64_t param) const { return Last(3012, param).text; }
  // The last element state of the element and sub-control; "none" when none was sent.
  std::string State(int64_t element, int64_t value) const {
    // Message 3 carries the element in param, the sub-control in value and the state in text.
    // Starting from "none" keeps an element that was never mentioned apart from one switched off
    // with "0".
    std::string state = "none";
    for (const Sent& s : host.Of(3))
      if (s.param == element && s.value == value) state = s.text;
    return state;
  }
  std::string SaveState() const { return State(4137, 0); }
  // The texts of the message, all of them in one.
  std::string AllOf(int32_t id, int64_t param) const {
    // The line break after each text keeps a search from matching across the end of one message
    // and the start of the next.
    std::string all;
    for (const Sent& s : host.Of(id))
      if (s.param == param) all += s.text + "\n";
    return all;
  }
  // Returns -1 for data that cannot be decoded, which keeps a failure apart from a grid of 0
  // patches.
  int PatchCount(const std::string& hex) const {
    std::vector<uint8_t> colours;
    int count = -1;
    return VoPatchGrid::DecodePatchData(hex, colours, count) ? count : -1;
  }

  fs::path folder;
  RecordingHost host;
  // Declared after the host, so it is destroyed before it.
  std::unique_ptr<VoStandInTask> printer;
};

} // namespace

TEST_F(StandInPrinter, MeasurementDataFillThePages) {
  printer->OnContextGiven(kHandle, host);
  EXPECT_EQ(SaveState(), "0") << "nothing to save without data";
  // The counts below, such as the four 4146 messages, must come from the load alone and not from
  // the answers to the context.
  host.sent.clear();

  const fs::path press = kData / "SmallPress.ti3";
  Ask(4123, 0, press.string());
  for (const Sent& s : host.sent) EXPECT_EQ(s.target, kHandle) << s.id;
  EXPECT_EQ(Last(4123).text, press.string());
  EXPECT_EQ(Last(1112, 0x434D594B).text, "TavikPrinterColorSpace") << "CMYK data";
  const Sent patches = Last(4124);
  EXPECT_EQ(patches.param, 4) << "the strips of the file are the grid's columns";
  EXPECT_EQ(PatchCount(patches.text), 12);
  EXPECT_EQ(Last(4122).param, 1);
  EXPECT_EQ(PatchCount(Last(4122).text), 12);
  // The first record: paper white (L* 95) shows nearly white.
  std::vector<uint8_t> colours;
  int count = 0;
  // An assertion, because the loop below indexes the decoded bytes and must not run when decoding
  // failed.
  ASSERT_TRUE(VoPatchGrid::DecodePatchData(patches.text, colours, count));
  for (int i = 0; i < 3; ++i) EXPECT_GT(colours[i], 230) << i;

  EXPECT_EQ(Info(0), "1");
  EXPECT_EQ(Info(1), "12");
  EXPECT_EQ(Info(4), "12 patches, CMYK, SmallPress.ti3");
  EXPECT_EQ(Info(5), "L* 95.0  a* 0.5  b* -2.0");
  EXPECT_EQ(Last(4148).text, "SmallPress") << "the profile's name proposed";
  // These two limits are what the load proposes. A save without other limits repeats them in its
  // status as total ink 300% and black ink 280%.
  EXPECT_EQ(Last(4152).text, "300");
  EXPECT_EQ(Last(4153).text, "280");
  EXPECT_EQ(host.Of(4146).size(), 4u) << "four ink channels";
  EXPECT_EQ(Last(4146).text, "0 0 0\tBlack");
  EXPECT_EQ(Last(1112, 15).text, "ChannelsActive");
  // The value is 100 for each active channel: the four channels of CMYK give 400 with param 15
  // (binary 1111), and the three of RGB give 300 with param 7 (binary 111).
  EXPECT_EQ(Last(1112, 15).value, 400);
  EXPECT_EQ(Last(5474).id, -1) << "the gray balance waits for a reference";
  // The chart arrives in several messages of param 0, so the point is looked for in all of them.
  // The flat chart writes a* and b*, while the 3D view below puts L* between the two.
  EXPECT_NE(AllOf(4155, 0).find(" p -37.0 -50.0"), std::string::npos) << "cyan in the a*b* chart";
  EXPECT_NE(Last(4154, 3).text.find(" p -37.0 55.0 -50.0"), std::string::npos) << "cyan in 3D: a*, L*, b*";
  EXPECT_EQ(Last(4154, 1).text, "The measured colours of 12 patches.");
  EXPECT_EQ(Last(11143, -2).text.substr(0, 9), "lw 2 c 30") << "the measured outline last";
  EXPECT_EQ(SaveState(), "1");
  // The param of 1017 tells the kind of outcome: 1000 for success, 1001 for an alert and 1002 for
  // an error.
  EXPECT_EQ(Last(1017).param, 1000);
  EXPECT_EQ(Last(1017).text, "12 patches read from SmallPress.ti3.");
}

TEST_F(StandInPrinter, RGBDataMakeTheRGBPageTheModePage) {
  Ask(4123, 0, (kData / "SmallRGB.ti3").string());
  EXPECT_EQ(Last(1112, 0x52474220).text, "TavikPrinterColorSpace");
  EXPECT_EQ(Last(4124).param, 3) << "nine patches without strips: three columns";
  EXPECT_EQ(Info(4), "9 patches, RGB, SmallRGB.ti3");
  EXPECT_EQ(Info(5), "L* 96.0  a* 0.3  b* -3.5");
  EXPECT_EQ(host.Of(4146).size(), 3u);
  EXPECT_EQ(Last(1112, 7).value, 300);
  EXPECT_EQ(Last(4152).id, -1) << "no ink limits for RGB";
  EXPECT_EQ(State(4154, 0), "0") << "no black-generation curves";
  EXPECT_EQ(State(4154, 3), "1") << "the 3D view";
  EXPECT_EQ(SaveState(), "1");
  // No CMYK-only profile from RGB data, offered or saved, whatever the page asks.
  EXPECT_EQ(State(4146, 4), "0");
  host.sent.clear();
  Ask(4146, 4, "CMYK");
  // Of these flags only 8 shows in the status, as the profile report. The CMYK choice sent just
  // before adds nothing, and the ink limits are left out as well.
  Ask(4137, 0, "Inkjet", 2 + 8 + 16);
  EXPECT_EQ(Last(1017).text, "Printer profile saved as Inkjet.icc, with profile report.");
}

TEST_F(StandInPrinter, AFileThatIsNoGoodDataChangesNothing) {
  const std::string press = (kData / "SmallPress.ti3").string();
  Ask(4123, 0, press);
  const std::string damaged = (folder / "damaged.ti3").string();
  // The first 400 bytes keep the genuine beginning of the file, so the refusal has to come from
  // what is missing after it and not from an unknown format.
  WriteBytes(damaged, ReadBytes(press).substr(0, 400));
  WriteBytes(folder / "picture.ti3", ReadBytes(kData / "Sunset.jpg"));
  for (const std::string& bad : {damaged, (folder / "picture.ti3").string(), (folder / "missing.ti3").string(),
                                 (kData / "README.md").string()}) {
    SCOPED_TRACE(bad);
    host.sent.clear();
    Ask(4123, 0, bad);
    // A single message also proves that the pages were not emptied before the file was found bad.
    // It is an assertion because sent[0] is read next.
    ASSERT_EQ(host.sent.size(), 1u) << "only the error";
    EXPECT_EQ(host.sent[0].id, 1017);
    EXPECT_EQ(host.sent[0].param, 1002);
    EXPECT_NE(host.sent[0].text.find(bad), std::string::npos);
  }
  // The data loaded before are still there to save.
  host.sent.clear();
  // The pages staying as they were would not prove that the task still holds the data; a save that
  // succeeds does.
  Ask(4137, 0, "Press", 0);
  EXPECT_EQ(Last(1017).param, 1000);

  // The clear button empties the page.
  host.sent.clear();
  Ask(4121, 0);
  EXPECT_EQ(Last(4123).text, "");
  EXPECT_EQ(Last(4124).text, "");
  EXPECT_EQ(Info(1), "0");
  EXPECT_EQ(SaveState(), "0");
  host.sent.clear();
  // The request is sent although the save state is "0": the task must refuse it itself and not
  // rely on the disabled button.
  Ask(4137, 0, "Press", 0);
  EXPECT_EQ(Last(1017).param, 1002) << "nothing to save";
}

TEST_F(StandInPrinter, SaveReportsTheNameAndTheFollowUps) {
  Ask(4123, 0, (kData / "SmallPress.ti3").string());
  EXPECT_EQ(State(4146, 4), "1") << "CMYK data offer the CMYK-only profile";
  // Limits other than the proposed 300 and 280 show that the status reports what was set.
  Ask(4152, 0, "280");
  Ask(4153, 0, "260");
  struct Case {
    const char* name;
    // The first two cases differ by 4 and 8 and gain the preview profile and the profile report,
    // while 1 and 2 add nothing to the status.
    int64_t flags;
    const char* cmyk;  // the text of the 4146 param 4 before the save
    int64_t kind;
    const char* status;
  } cases[] = {
      {"Press", 1 + 2, "", 1000, "Printer profile saved as Press.icc (total ink 280%, black ink 260%)."},
      {"Press", 1 + 4 + 2 + 8, "", 1000,
       "Printer profile saved as Press.icc, with preview profile, profile report (total ink 280%, black ink 260%)."},
      {"Re", 64 + 128 + 256 + 512 + 16, "CMYK", 1000,
       "Printer profile saved as Re.icc, with CMYK profile, reprofiler report, reprofiler device link "
       "(total ink 280%, black ink 260%)."},
      {"", 0, "", 1002, "Name the profile before saving it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.sent.clear();
    // Sent before every save, the empty text included, so that no case inherits the choice of the
    // one before. The single message expected below also shows that this request gets no answer of
    // its own.
    Ask(4146, 4, c.cmyk);
    Ask(4137, 0, c.name, c.flags);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].param, c.kind);
    EXPECT_EQ(host.sent[0].text, c.status);
  }
}

// A name the file system of the colour folder refuses (255 bytes at most with ".icc" on Linux's
// file systems; "/" never) is refused with the reason rather than reported saved.
TEST_F(StandInPrinter, NamesTheFileSystemRefusesAreNotReportedSaved) {
  fs::create_directories(folder / "icc");
  // The environment belongs to the whole process, so the variable is removed at the end of the
  // test; TearDown deletes the folder it names.
  setenv("VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").c_str(), 1);
  Ask(4123, 0, (kData / "SmallPress.ti3").string());
  auto colour = [](int count) {
    std::string name;
    for (int i = 0; i < count; ++i) name += "\xE8\x89\xB2";  // U+8272, three bytes
    return name;
  };
  const std::string refused = "The printer profile was not saved: its file name would be %d bytes long, and the "
                              "file system of \"" + (folder / "icc").string() +
                              "\" takes names of at most 255 bytes. Choose a shorter name.";
  auto tooLong = [&](int bytes) {
    char text[1024];
    snprintf(text, sizeof text, refused.c_str(), bytes);
    return std::string(text);
  };
  // The limit counts bytes with the extension, not characters. 83 characters of three bytes make
  // 249 + 4 = 253 and pass, and 84 make 252 + 4 = 256 and fail. With single bytes, 251 + 4 = 255
  // is the longest name that passes. 170 characters give the 514 in the message.
  const struct {
    std::string name;
    int64_t kind;
    std::string status;
  } kCases[] = {
      {colour(83), 1000, "Printer profile saved as " + colour(83) + ".icc (total ink 300%, black ink 280%)."},
      {std::string(251, 'n'), 1000,
       "Printer profile saved as " + std::string(251, 'n') + ".icc (total ink 300%, black ink 280%)."},
      {std::string(252, 'n'), 1002, tooLong(256)},
      {colour(84), 1002, tooLong(256)},
      {colour(170), 1002, tooLong(514)},
      {"Press/Matte", 1002, "The printer profile was not saved: a file name cannot hold \"/\"."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name.size());
    host.sent.clear();
    Ask(4137, 0, c.name, 0);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].param, c.kind);
    EXPECT_EQ(host.sent[0].text, c.status);
  }
  unsetenv("VO_APPLIB_PROFILE_FOLDERS");
}

TEST_F(StandInPrinter, ReferencesAnswerTheirSelectionAndTheAutomaticMatch) {
  fs::create_directories(folder / "icc");
  std::string printerProfile = ReadBytes("/usr/share/color/icc/sRGB.icc");
  ASSERT_FALSE(printerProfile.empty()) << "icc-profiles-free is missing";
  // Bytes 12 to 15 of an ICC header hold the device class. Changing it to "prtr", the output
  // class, makes this display profile count as a printer profile while its RGB colours stay known.
  printerProfile.replace(12, 4, "prtr");
  WriteBytes(folder / "icc" / "Press.icc", printerProfile);
  Ask(4123, 0, (kData / "SmallPress.ti3").string());
  Ask(12152, 0);
  // One 2004 message comes before those of the profiles, so the profile that 2005 calls 0 is
  // entries[1]. The entries are copied because host.sent is cleared next.
  ASSERT_EQ(host.Of(2004).size(), 2u);
  const std::vector<Sent> entries = host.Of(2004);

  host.sent.clear();
  Ask(5477, 0);
  EXPECT_EQ(Last(5477).param, 0) << "the best match";
  EXPECT_EQ(Last(5477).value, 96);
  host.sent.clear();
  Ask(2005, 0, "", 1);
  EXPECT_EQ(Last(5463).value, 96);
  EXPECT_EQ(Last(3, 4146).value, 6);
  EXPECT_EQ(Last(3, 4146).text, "1") << "reprofiling offers its report and link";
  EXPECT_EQ(Last(1017).text, "Reference profile: " + entries[1].text);

  // Gray balance: paper, the measured gray (C50 M40 Y40) and, the reference being no CMYK
  // profile, the paper's tint as the aim.
  EXPECT_EQ(Last(5474).text, "95.0 0.5 -2.0  62.0 1.5 -0.5  62.0 0.5 -2.0");
  EXPECT_EQ(Last(11143, -2).text, "grid off");
  // The reference's own gray where it has the data's channels: sRGB's middle gray. Data loaded
  // with a reference chosen show both gamuts, the reference's (red) under the measured one.
  host.sent.clear();
  Ask(4123, 0, (kData / "SmallRGB.ti3").string());
  std::vector<std::string> gamut;
  for (const Sent& s : host.Of(11143)) gamut.push_back(std::to_string(s.param) + " " + s.text.substr(0, 9));
  // The order is the drawing order: the clearing, the axes, the reference's outline and last the
  // measured one, which so lies on top.
  ASSERT_EQ(gamut.size(), 4u);
  EXPECT_EQ(gamut[0], "-1 ");
  EXPECT_NE(host.Of(11143)[2].text.find("200 40 40"), std::string::npos);
  EXPECT_EQ(gamut[3], "-2 lw 2 c 30");
  host.sent.clear();
  Ask(2005, 0, "", 1);
  VoString balance(Last(5474).text.c_str());
  // Tokens count from 0: 0 to 2 are the paper, 3 to 5 the measured gray and 6 to 8 the aim.
  EXPECT_EQ(balance.GetToken(3).ToDouble(), 55.0) << balance.GetCString();
  // Half of full scale in sRGB is a luminance of about 0.214, and 116 times its cube root less 16
  // gives L* 53.4. A neutral gray has a* and b* of 0.
  EXPECT_NEAR(balance.GetToken(6).ToDouble(), 53.4, 0.2);
  EXPECT_NEAR(balance.GetToken(7).ToDouble(), 0, 0.2);
  EXPECT_NEAR(balance.GetToken(8).ToDouble(), 0, 0.2);

  // Asked again, an unchanged list is not sent again; a changed one keeps the choice.
  host.sent.clear();
  Ask(12152, 0);
  EXPECT_TRUE(host.sent.empty());
  // Another printer profile whose name sorts first.
  std::string another = ReadBytes("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
  another.replace(12, 4, "prtr");
  WriteBytes(folder / "icc" / "Another.icc", another);
  Ask(12152, 0);
  ASSERT_EQ(host.Of(2004).size(), 3u);
  EXPECT_EQ(host.Of(2004)[2].text, entries[1].text);
  // Another.icc now takes place 0, so Press moves from 0 to 1. The choice follows the profile and
  // not its old number.
  EXPECT_EQ(Last(2005).param, 1) << "the chosen reference selected again where it is now";

  // Out of range selections are left alone.
  host.sent.clear();
  Ask(2005, 5, "", 1);
  Ask(2005, -1, "", 1);
  EXPECT_TRUE(host.sent.empty());
}

TEST_F(StandInPrinter, SettingsShownInMorePlacesComeBack) {
  Ask(4123, 0, (kData / "SmallPress.ti3").string());
  struct Case {
    int32_t id;
    const char* text;
  } cases[] = {{4151, "D65"}, {4152, "250"}, {4153, "240"}, {4128, "52 52 51 90 Auto"}};
  for (const Case& c : cases) {
    host.sent.clear();
    Ask(c.id, 0, c.text);
    EXPECT_EQ(Last(c.id, 0).text, c.text) << c.id;
  }
  // The black-generation curves follow the black point's black.
  EXPECT_NE(AllOf(4154, 0).find(" l 100 90.0"), std::string::npos) << AllOf(4154, 0);
}

TEST_F(StandInPrinter, ThePatchCounterFollowsThePatchUnderThePointer) {
  Ask(4123, 0, (kData / "SmallPress.ti3").string());
  // The index counts from 0 and the counter from 1, so 4 shows "5" and the last patch, 11, shows
  // "12". One step outside either end, -1 and 12, shows "0".
  for (const auto& [index, shown] : {std::pair{4, "5"}, {11, "12"}, {-1, "0"}, {12, "0"}}) {
    host.sent.clear();
    Ask(3013, index);
    EXPECT_EQ(Info(0), shown) << index;
    EXPECT_EQ(Info(1), "12") << index;
    for (const Sent& s : host.sent) EXPECT_EQ(s.target, kHandle);
  }
}

TEST_F(StandInPrinter, PresetsComeWithTheContextAndAnswerSelectRenameAndDelete) {
  // The presets as the program's lists hold them after the messages: names, then the chosen.
  auto listed = [this] {
    std::vector<std::string> list;
    std::string chosen;
    for (const Sent& s : host.Of(4142)) {
      // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
      // lambda that returns a list.
      EXPECT_EQ(s.target, kHandle);
      // A value of -2 starts the list afresh, -1 adds an entry numbered by param, and 0 names the
      // chosen one. Replaying all messages since the test began therefore ends in the current
      // list, without clearing between steps.
      if (s.value == -2) list.clear();
      if (s.value == -1) list.push_back(std::to_string(s.param) + " " + s.text);
      if (s.value == 0) chosen = std::to_string(s.param);
    }
    list.push_back("chosen " + chosen);
    return list;
  };
  printer->OnContextGiven(kHandle, host);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0 Default", "1 Default - MultiColor", "2 Proof Printer", "chosen 0"}));
  EXPECT_EQ(State(4142, 3), "1") << "Rename";
  EXPECT_EQ(State(4142, 2), "1") << "Delete";

  Ask(4142, 1, "", 0);
  EXPECT_EQ(listed().back(), "chosen 1") << "the choice confirmed, for every list that shows it";
  // In requests the value names the action: 0 selects, 2 deletes, 3 renames and 4 exports. The
  // param is 0 here, yet preset 1 gets the new name: renaming acts on the chosen preset.
  Ask(4142, 0, "Press A", 3);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0 Default", "1 Press A", "2 Proof Printer", "chosen 1"}));
  // Deleting the chosen preset moves the choice to 0. The others keep their numbers, so "Proof
  // Printer" is still 2 and is deleted as 2 below.
  Ask(4142, 1, "", 2);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0 Default", "2 Proof Printer", "chosen 0"}));
  Ask(4142, 2, "", 2);
  EXPECT_EQ(listed(), (std::vector<std::string>{"0 Default", "chosen 0"}));
  EXPECT_EQ(State(4142, 2), "0") << "the last one stays";
  Ask(4142, -1, "", 4);
  EXPECT_EQ(Last(1017).value, 0);
  EXPECT_EQ(Last(1017).param, 1001) << "export: an alert, no configuration files here";
}
