// Every task worked from its menu shortcut to its save with the keyboard alone, in both editions:
// no pointer event reaches the program. Tab takes the focus to each control, filtered boxes take
// typing, the arrows and Return, choices take the arrows, buttons take Space. Only the data a file
// chooser would bring come through the command channel, as a drop: the test run answers the
// chooser at once. The stand-in's journal must hold each value once, sent to the task's handle, and
// the page must show what the library was told.
#include <gtest/gtest.h>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const std::string kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
const std::string kPhoto = std::string(VO_SOURCE_DIR) + "/Tests/AppLib/Data/Sunset.jpg";

enum class Do {
  TabTo,   // Tab until the control has the focus
  Keys,    // the chords in `arg`, blank-separated
  Type,    // `arg` typed, all of the field's text selected first
  Choose,  // the focused filtered box: "filter|entry", the entry's row marked with Down, Return
  Load,    // the focused button pressed with Space opens a file chooser; `arg` then dropped on it
  Page,    // the control is on the screen, its page shown (waited for)
  Shows,   // the control shows `arg` (waited for)
  Enabled  // the control is enabled (waited for)
};

struct Step {
  Do what;
  int id = 0;
  std::string arg{};
};

// A message the walk must send once to the task's handle: its id and "param|value|text", where
// "*" stands for any field.
struct Once {
  std::string id;
  std::string fields;
};

struct KeyTask {
  const char* name;
  const char* shortcut;
  int context;  // the task context whose handle the messages go to
  std::vector<Step> steps;
  std::vector<Once> once;
};

Step TabTo(int id) { return {Do::TabTo, id}; }
// Next (or Save), reached by Tab and pressed with Space; `page` is a control of the page it leads to.
std::vector<Step> Next(int page) { return {TabTo(10233), {Do::Keys, 0, "space"}, {Do::Page, page}}; }

std::vector<Step> Walk(std::initializer_list<std::vector<Step>> parts) {
  std::vector<Step> steps;
  for (const std::vector<Step>& part : parts) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

Step Save() { return {Do::Keys, 0, "space"}; }

const std::vector<KeyTask> kTasks = {
    {"DeviceLink",
     "ctrl+3",
     4230,
     Walk({{TabTo(10238), {Do::Choose, 10238, "Gray|Gray"}, {Do::Shows, 10238, "Gray"}, TabTo(10241),
            {Do::Keys, 0, "Down"}, {Do::Shows, 10241, "CineonLog M Knee 10"}, {Do::Enabled, 10233}},
           Next(10349),
           {{Do::Shows, 10349, "Gray to CineonLog M Knee 10"}, TabTo(10349), {Do::Type, 0, "Key Link"}, TabTo(10233),
            Save(), {Do::Shows, 10231, "Device link \"Key Link\" saved (ICC v2, Medium)."}}}),
     {{"4231", "*|*|*"}, {"4233", "*|*|*"}, {"4238", "*|*|Key Link"}}},
    {"InkSaving",
     "ctrl+5",
     4280,
     Walk({{TabTo(10605), {Do::Choose, 10605, "ISO|ISO Coated v2 300% (ECI)"},
            {Do::Shows, 10605, "ISO Coated v2 300% (ECI)"},
            TabTo(10607), {Do::Keys, 0, "Down"}, {Do::Shows, 10607, "Light Savings"}, {Do::Enabled, 10233}},
           Next(10610),
           {{Do::Shows, 10610, "ISO Coated v2 300% (ECI) (ink saving)"}, TabTo(10610), {Do::Type, 0, "Key Ink"},
            TabTo(10233), Save(), {Do::Shows, 10231, "Ink-saving link \"Key Ink\" saved (ICC v2)."}}}),
     {{"4231", "*|*|*"}, {"4233", "*|*|*"}, {"4238", "*|*|Key Ink"}}},
    {"LinkEditing",
     "ctrl+4",
     4040,
     Walk({{TabTo(10399), {Do::Load, 10399, kChart}, {Do::Shows, 10408, "1 / 1485"}, {Do::Enabled, 10233},
            TabTo(10424), {Do::Keys, 0, "space"}},
           Next(10434),
           {{Do::Shows, 10434, "ECI2002R (edited).icc"}, TabTo(10434), {Do::Type, 0, "Key link.icc"}, TabTo(10233),
            Save(), {Do::Shows, 10231, "Edited device link saved as Key link.icc (exceptions 0x105, range 10)."}}}),
     {{"3023", "0|0|" + kChart}, {"4046", "261|0|"}, {"4041", "*|*|Key link.icc"}}},
    {"Printer",
     "ctrl+1",
     4120,
     Walk({{TabTo(10443), {Do::Load, 10443, kChart}, {Do::Shows, 10451, "1 / 1485"},
            {Do::Shows, 10453, "1485 patches, CMYK, ECI2002R.ti2"}, {Do::Enabled, 10233}},
           Next(10554),
           {{Do::Shows, 10554, "ECI2002R"}, TabTo(10554), {Do::Type, 0, "Key Press"}, TabTo(10233), Save(),
            {Do::Shows, 10231, "Printer profile saved as Key Press.icc (total ink 300%, black ink 280%)."}}}),
     {{"4123", "0|0|" + kChart}, {"4137", "*|*|Key Press"}}},
    {"Linearisation",
     "ctrl+7",
     4720,
     Walk({{TabTo(10361), {Do::Load, 10361, kChart}, {Do::Shows, 10369, "1 / 1485"}, TabTo(10365),
            {Do::Keys, 0, "space"}, {Do::Page, 10378}, TabTo(10378), {Do::Keys, 0, "Down"},
            {Do::Shows, 10385, "10"}},
           Next(10393),
           {{Do::Shows, 10393, "ECI2002R linearization.icc"}, TabTo(10233), Save(),
            {Do::Shows, 10231, "Linearization device link saved as ECI2002R linearization.icc."}}}),
     {{"4721", "0|0|" + kChart}, {"4249", "1|0|"}, {"4728", "0|2|ECI2002R linearization.icc"}}},
    {"ColorMatch",
     "ctrl+8",
     12300,
     Walk({{TabTo(10628), {Do::Load, 10628, kPhoto}, {Do::Shows, 10629, kPhoto}, {Do::Shows, 10632, "sRGB"},
            TabTo(10638), {Do::Keys, 0, "Down"}, {Do::Shows, 10638, "CineonLog M"}, {Do::Enabled, 10643},
            TabTo(10643), {Do::Keys, 0, "space"},
            {Do::Shows, 10642,
             "Matched Sunset.jpg to CineonLog M (perceptual). The stand-in library writes no image."}}}),
     {{"12301", "0|0|" + kPhoto}, {"12305", "1|*|*"}, {"12302", "*|*|*"}}},
};

std::vector<std::string> Words(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + separator) {
    if (c != separator) {
      word += c;
    } else {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Whether the message's param, value and text are those of "param|value|text" ("*" any).
bool Matches(const Message& message, const std::string& fields) {
  const std::vector<std::string> wanted = Words(fields, '|');
  for (size_t i = 0; i < wanted.size(); ++i)
    if (wanted[i] != "*" && message.at(i + 2) != wanted[i]) return false;
  return true;
}

std::string FocusName(RealInputSession& session) {
  const std::vector<std::string> f = session.Command("focus");
  return f.size() > 3 ? f[2] + " " + f[3] : "nothing";
}

// Tab until the control has the focus; false (with the stops on the way) when a whole round of
// the window's stops does not reach it.
bool TabUntil(RealInputSession& session, int id, std::string* why) {
  const std::string target = std::to_string(id) + " ";
  std::vector<std::string> stops = {FocusName(session)};
  for (int presses = 0; presses < 60; ++presses) {
    if (stops.back().rfind(target, 0) == 0) return true;
    session.Hands().Key("Tab");
    session.Settle();
    stops.push_back(FocusName(session));
    if (presses > 0 && stops.back() == stops[1]) break;
  }
  *why = "Tab never reaches " + std::to_string(id) + "; the stops:";
  for (const std::string& stop : stops) *why += "\n  " + stop;
  return false;
}

bool Perform(RealInputSession& session, const Step& step, std::string* why) {
  XInput& hands = session.Hands();
  switch (step.what) {
    case Do::TabTo:
      return TabUntil(session, step.id, why);
    case Do::Keys:
      for (const std::string& chord : Words(step.arg, ' ')) {
        if (chord.empty()) continue;
        hands.Key(chord);
        session.Settle();
      }
      return true;
    case Do::Type:
      hands.Key("ctrl+a");
      hands.Type(step.arg);
      session.Settle();
      return true;
    case Do::Choose: {
      const size_t bar = step.arg.find('|');
      if (!TypeFilter(session, step.id, step.arg.substr(0, bar), why)) return false;
      const std::optional<std::pair<int, ScreenRect>> row = DroppedRow(session, step.id, step.arg.substr(bar + 1), why);
      if (!row) return false;
      for (int down = 0; down <= row->first; ++down) hands.Key("Down");
      hands.Key("Return");
      session.Settle();
      return true;
    }
    case Do::Load: {
      const fs::path dialogs = session.Folder() / "dialogs.txt";
      const size_t asked = SplitLines(ReadFile(dialogs)).size();
      hands.Key("space");
      if (!session.WaitFor([&] { return SplitLines(ReadFile(dialogs)).size() > asked; })) {
        *why = "Space on " + std::to_string(step.id) + " opened no file chooser";
        return false;
      }
      const std::vector<std::string> dropped = session.Command("drop " + std::to_string(step.id) + " " + step.arg);
      session.Settle();
      if (dropped.size() > 1 && dropped[1] == "ok") return true;
      *why = "the drop was refused";
      return false;
    }
    case Do::Page:
      if (session.WaitFor([&] { return session.Shown(step.id); })) return true;
      *why = "the page of " + std::to_string(step.id) + " is not shown";
      return false;
    case Do::Shows:
      if (session.WaitFor([&] { return session.Text(step.id) == step.arg; })) return true;
      *why = std::to_string(step.id) + " shows \"" + session.Text(step.id) + "\"";
      return false;
    case Do::Enabled:
      if (session.WaitFor([&] { return session.Enabled(step.id); })) return true;
      *why = std::to_string(step.id) + " stays disabled";
      return false;
  }
  return false;
}

std::string Describe(const Step& step) {
  static const char* names[] = {"tab to", "keys", "type", "choose", "load", "page", "shows", "enabled"};
  return std::string(names[static_cast<int>(step.what)]) + " " + std::to_string(step.id) + " " + step.arg;
}

using KeyWalk = EditionWalk<KeyTask>;

class TavikRealInputKeyboardTasks : public ::testing::TestWithParam<KeyWalk> {};

TEST_P(TavikRealInputKeyboardTasks, FromTheShortcutToTheSaveByKeysAlone) {
  const KeyWalk walk = GetParam();
  RealInputSession session(std::string("RealInputKeyTask") + walk.task.name, walk.edition);
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, walk.edition));
  session.Hands().Key(walk.task.shortcut);
  session.Settle();
  for (const Step& step : walk.task.steps) {
    SCOPED_TRACE(Describe(step));
    std::string why;
    if (!Perform(session, step, &why)) {
      const fs::path picture = session.Folder() / "failed.png";
      session.Command("screenshot " + picture.string());
      FAIL() << why << "\nthe window: " << picture;
    }
  }
  session.Settle();

  const std::vector<Message> all = session.Received();
  const std::string handle = session.Handle(walk.task.context);
  ASSERT_FALSE(handle.empty()) << "the task's context was never opened";
  for (const Once& once : walk.task.once) {
    const std::vector<Message> sent = Since(all, 0, once.id);
    size_t matching = 0;
    for (const Message& message : sent) {
      matching += Matches(message, once.fields);
      EXPECT_EQ(message[1], handle) << once.id << " not to the task's handle:" << Show(sent);
    }
    EXPECT_EQ(matching, 1u) << once.id << " " << once.fields << ":" << Show(sent);
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Tasks, TavikRealInputKeyboardTasks, ::testing::ValuesIn(InBothEditions(kTasks)),
                         EditionWalkName);

}  // namespace
