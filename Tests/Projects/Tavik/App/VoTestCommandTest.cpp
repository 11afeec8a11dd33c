// The grammar of the test command channel.
#include <gtest/gtest.h>

#include "VoTestCommand.h"

namespace {

// Each line goes through ParseTestCommand and every field of the result is compared, so a command
// must also leave the fields it has no use for at their resting values: "quit" has to give number
// 0, flags 0 and an empty path.
TEST(TestCommand, ReadsEachCommandWithItsArguments) {
  struct Case {
    const char* line;
    VoTestCommand::Kind kind;
    // The first numeric argument, 0 for commands that take none.
    int32_t number;
    // The second argument where there is one: the 3 of "select 10036 3", the -20 of "set 10255
    // -20". A missing one gives 0, except for locate, where it gives -1 so that "locate 10238"
    // stays distinct from "locate 10238 0".
    int32_t flags;
    // The text argument, with blanks around it dropped but those inside kept, as in "My link  v2".
    // For gettext it is only the last word; the "gtk30" before it is not compared.
    const char* path;
  };
  // The rows pin the upper ends of the ranges: show takes 21 and wait takes 2400, while the test
  // below refuses 22 and 2401.
  const Case cases[] = {
      {"show 4", VoTestCommand::Show, 4, 0, ""},
      {"  show\t21 -1\r", VoTestCommand::Show, 21, -1, ""},
      {"show 6 1", VoTestCommand::Show, 6, 1, ""},
      {"turn 11", VoTestCommand::Turn, 11, 0, ""},
      {"click 10233", VoTestCommand::Click, 10233, 0, ""},
      {"report 10238", VoTestCommand::Report, 10238, 0, ""},
      {"select 10036 3", VoTestCommand::Select, 10036, 3, ""},
      {"select 10023 0", VoTestCommand::Select, 10023, 0, ""},
      {"wait 0", VoTestCommand::Wait, 0, 0, ""},
      {"wait 2400", VoTestCommand::Wait, 2400, 0, ""},
      {"quit", VoTestCommand::Quit, 0, 0, ""},
      {"screenshot /tmp/my shots/page 1.png ", VoTestCommand::Screenshot, 0, 0,
       "/tmp/my shots/page 1.png"},
      {"screenshot-dialog  /tmp/my shots/prefs.png", VoTestCommand::ScreenshotDialog, 0, 0,
       "/tmp/my shots/prefs.png"},
      {"screenshot screenshot-dialog.png", VoTestCommand::Screenshot, 0, 0, "screenshot-dialog.png"},
      {"hover 10203", VoTestCommand::Hover, 10203, 0, ""},
      {"locate 10238", VoTestCommand::Locate, 10238, -1, ""},
      {"locate 10238 0", VoTestCommand::Locate, 10238, 0, ""},
      {"locate 10238 list", VoTestCommand::Locate, 10238, VoTestCommand::kDroppedList, ""},
      {"select 10638 1", VoTestCommand::Select, 10638, 1, ""},
      {"drop 10630  /tmp/my pictures/10630 a.jpg ", VoTestCommand::Drop, 10630, 0, "/tmp/my pictures/10630 a.jpg"},
      {"type 10349 My link  v2", VoTestCommand::Type, 10349, 0, "My link  v2"},
      {"type 10349", VoTestCommand::Type, 10349, 0, ""},
      {"set 10255 -20", VoTestCommand::Set, 10255, -20, ""},
      {"window ViewICCDlg-2 ", VoTestCommand::Window, 0, 0, "ViewICCDlg-2"},
      {"window", VoTestCommand::Window, 0, 0, ""},
      {"key 10238 Down", VoTestCommand::Key, 10238, 0, "Down"},
      {"key 10238  Return ", VoTestCommand::Key, 10238, 0, "Return"},
      {"key 10241 K", VoTestCommand::Key, 10241, 0, "K"},
      {"activate", VoTestCommand::Activate, 0, 0, ""},
      {"focus", VoTestCommand::Focus, 0, 0, ""},
      {"controls", VoTestCommand::Controls, 0, 0, ""},
      {"gettext gtk30 _Cancel", VoTestCommand::Gettext, 0, 0, "_Cancel"},
      {"pause hold", VoTestCommand::Pause, 0, 0, "hold"},
      {" pause\tend ", VoTestCommand::Pause, 0, 0, "end"},
      {"", VoTestCommand::None, 0, 0, ""},
      {"   \t", VoTestCommand::None, 0, 0, ""},
      {"# show 3", VoTestCommand::None, 0, 0, ""},
  };
  for (const Case& c : cases) {
    VoTestCommand command = ParseTestCommand(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.number, c.number) << c.line;
    EXPECT_EQ(command.flags, c.flags) << c.line;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(command.path.GetCString(), c.path) << c.line;
    // This holds for kind None too: a blank line or one starting with # is skipped without an
    // error.
    EXPECT_TRUE(command.error.IsEmpty()) << c.line;
  }
}

TEST(TestCommand, RefusesWhatIsNoCommandWithAReason) {
  // Near misses of valid lines. 4294967296 is 2^32, so cut to 32 bits it would become 0 and pass
  // as a flag; "1x" and "0x1" start with digits but are not whole decimal numbers; "Show" and
  // "Hold" differ only in case.
  for (const char* line :
       {"show", "show 22", "show -1", "show 1x", "show 1 2 3", "show 1 4294967296", "show 0x1",
        "click", "click 0", "click -5", "click 99999999999", "click 1 2", "report abc",
        "select", "select 10036", "select 10036 -1", "select 0 1", "select 1 2 3", "select x 1",
        "wait -1", "wait 2401", "wait", "quit now", "screenshot", "screenshot   ", "Show 1",
        "jump 3", "\"show\" 1", "select 10638", "select 10638 -1", "select x 1", "select 1 2 3",
        "drop 10630", "drop x /tmp/a.jpg", "drop 0 /tmp/a.jpg",
        "type", "type x a", "type 0 a", "set 10255", "set 10255 x", "set 10255 1 2", "set 0 1",
        "screenshot-dialog", "screenshot-dialog \t", "screenshot-dialogs a.png", "hover", "hover 0",
        "hover 10203 1", "hover x", "locate", "locate 0", "locate 10238 -1", "locate 10238 1 2", "locate 10238 lists", "locate 10238 list 1", "window ViewICCDlg 2", "turn", "turn 22", "turn 1 0", "key", "key 10238",
        "key 10238 Left", "key 10238 ab", "key 0 Down", "key 10238 Down Up", "activate 1", "focus 1", "controls 2",
        "gettext", "gettext gtk30", "gettext gtk30 _Cancel _Save",
        "pause", "pause 750", "pause hold end", "pause Hold"}) {
    VoTestCommand command = ParseTestCommand(line);
    EXPECT_EQ(command.kind, VoTestCommand::Invalid) << line;
    // Only the presence of a reason is checked, so its wording can change freely.
    EXPECT_FALSE(command.error.IsEmpty()) << line;
  }
}

}  // namespace
