// The profile manager's description edited with a user's real keys and saved with the pointer:
// one longer than the library's message takes, chosen again and added to at its end, and one
// emptied with Ctrl+A and Delete. What the file holds afterwards is read from its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kList = 10036, kDescription = 10004, kSave = 10042, kStatus = 10231;

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && at + i < bytes.size(); ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

void PutBigEndian32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// The index of the profile's 'desc' entry in its tag table; -1 without one.
int DescriptionEntry(const std::string& profile) {
  const uint32_t count = profile.size() >= 132 ? BigEndian32(profile, 128) : 0;
  for (uint32_t i = 0; i < count && 144 + 12 * size_t{i} <= profile.size(); ++i)
    if (profile.compare(132 + 12 * size_t{i}, 4, "desc") == 0) return static_cast<int>(i);
  return -1;
}

// A version 2 profile's description as the ASCII part of its 'desc' tag holds it.
std::string DescriptionOf(const std::string& profile) {
  const int entry = DescriptionEntry(profile);
  if (entry < 0) return "<no description>";
  const uint32_t offset = BigEndian32(profile, 136 + 12 * static_cast<size_t>(entry));
  if (size_t{offset} + 12 > profile.size() || profile.compare(offset, 4, "desc") != 0) return "<no 'desc' tag>";
  const std::string text = profile.substr(offset + 12, BigEndian32(profile, offset + 8));
  return text.substr(0, text.find('\0'));
}

// The version 2 profile with a 'desc' tag of that ASCII text at its end in place of its own.
std::string WithDescription(std::string profile, const std::string& text) {
  const int entry = DescriptionEntry(profile);
  if (entry < 0) return profile;
  std::string tag("desc\0\0\0\0\0\0\0\0", 12);
  PutBigEndian32(tag, 8, static_cast<uint32_t>(text.size() + 1));
  tag += text;
  // The NUL, no language, no Unicode part, no ScriptCode part.
  tag.append(1 + 4 + 4 + 2 + 1 + 67, '\0');
  profile.resize((profile.size() + 3) & ~size_t{3}, '\0');
  PutBigEndian32(profile, 136 + 12 * static_cast<size_t>(entry), static_cast<uint32_t>(profile.size()));
  PutBigEndian32(profile, 140 + 12 * static_cast<size_t>(entry), static_cast<uint32_t>(tag.size()));
  profile += tag;
  PutBigEndian32(profile, 0, static_cast<uint32_t>(profile.size()));
  return profile;
}

// Where the list shows the row whose name starts so.
std::optional<ScreenRect> RowStarting(RealInputSession& session, const std::string& start) {
  for (const ListRow& row : SettledRows(session, kList, 10))
    if (row.text.rfind(start, 0) == 0) return row.at;
  return std::nullopt;
}

// The row clicked until the description field shows the start of its description: the library may
// send the list once more after the page asked for it, which takes a selection made meanwhile.
bool ChooseProfile(RealInputSession& session, const std::string& start) {
  return session.WaitFor([&] {
    if (session.Text(kDescription).rfind(start, 0) == 0) return true;
    if (const std::optional<ScreenRect> row = RowStarting(session, start)) session.Hands().Click(*row);
    session.Settle();
    return false;
  });
}

// A description of 4,200 characters, past the 4,100 bytes of the library's message.
std::string LongDescription() {
  std::string text = "Long description";
  for (int word = 0; text.size() < 4200; ++word) text += " word" + std::to_string(word);
  text.resize(4200);
  return text;
}

// Each description, chosen after another profile, edited and saved (where Save is on after the
// edit): the file holds the whole description as it may come from the edit. A field that holds a
// cut of a description may refuse the edit; its file then keeps its whole text.
TEST(TavikRealInputDescription, AnEditedDescriptionIsSavedWhole) {
  const std::string longText = LongDescription();
  const struct {
    const char* what;
    const char* file;
    std::string stored;  // the file's description
    std::function<void(XInput&)> edit;
    std::vector<std::string> kept;  // what the file's description may be after Save
  } kCases[] = {
      {"a description past the library's message, End and \" v2\"", "Long.icc", longText,
       [](XInput& hands) {
         hands.Key("End");
         hands.Type(" v2");
       },
       {longText + " v2", longText}},
      {"an emptied description", "sRGB.icc", "sRGB",
       [](XInput& hands) {
         hands.Key("ctrl+a");
         hands.Key("Delete");
       },
       {""}},
  };
  RealInputSession session("RealInputDescription", {"Maker", false});
  const fs::path icc = session.Folder() / "disk" / "icc";
  fs::create_directories(icc);
  for (const char* name : {"sRGB.icc", "Gray.icc"}) fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
  std::ofstream(icc / "Long.icc", std::ios::binary) << WithDescription(ReadFile(icc / "sRGB.icc"), longText);
  ASSERT_EQ(DescriptionOf(ReadFile(icc / "Long.icc")), longText);
  session.SetVariable("VO_APPLIB_PROFILE_FOLDERS", icc.string());
  session.SetVariable("XDG_DATA_HOME", (session.Folder() / "disk" / "data").string());
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, {"Maker", false}));
  session.Command("show 19");
  ASSERT_EQ(SettledRows(session, kList, 10).size(), 3u) << "rows in view";
  XInput& hands = session.Hands();

  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ChooseProfile(session, "Gray")) << session.Text(kDescription);
    const std::string start = c.stored.substr(0, 40);
    ASSERT_TRUE(ChooseProfile(session, start)) << session.Text(kDescription);
    const std::string shown = session.Text(kDescription);
    const std::optional<ScreenRect> field = session.Locate(kDescription);
    ASSERT_TRUE(field);
    hands.Click(field->x + field->width / 3, field->CenterY());
    session.Settle();
    c.edit(hands);
    session.Settle();
    if (session.Enabled(kSave)) {
      const std::optional<ScreenRect> save = session.Locate(kSave);
      ASSERT_TRUE(save);
      hands.Click(*save);
      const std::string saved = "\"" + std::string(c.file) + "\" saved.";
      EXPECT_TRUE(session.WaitFor([&] { return session.Text(kStatus) == saved; })) << session.Text(kStatus);
    } else {
      EXPECT_EQ(session.Text(kDescription), shown) << "the edit was refused, so the field shows what it did";
    }
    const std::string description = DescriptionOf(ReadFile(icc / c.file));
    EXPECT_TRUE(std::find(c.kept.begin(), c.kept.end(), description) != c.kept.end())
        << "the file's description of " << description.size() << " bytes ends in \""
        << description.substr(description.size() > 40 ? description.size() - 40 : 0) << "\"";
    session.Command("screenshot " + (session.Folder() / (std::string(c.file) + ".png")).string());
  }
  session.Quit();
}

}  // namespace
