/*
 * Turns one line of text into a VoTestCommand and carries nothing out itself. ParseTestCommand
 * trims the line, splits it into words and picks a branch by the first; the branch checks the word
 * count and the numbers, then sets the kind. A failed check returns through Invalid, so a refused
 * line hands back no half-read values. Numbers and names come from the words, while file paths and
 * typed text are cut from the trimmed line, which keeps their inner blanks.
 */
#include "VoTestCommand.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// The whole word as a decimal number within the bounds.
bool ReadNumber(const VoString& word, int64_t low, int64_t high, int32_t* out) {
  // strtoll reads an empty word as 0 and stops at its end, so the checks below would accept it.
  if (word.IsEmpty()) return false;
  errno = 0;
  char* end = nullptr;
  long long number = strtoll(word.GetCString(), &end, 10);
  // A word with no digits or with a tail, such as "12a", leaves end short of the terminator; a
  // number too long for 64 bits sets errno. On failure out keeps its old value.
  if (errno != 0 || *end != '\0' || number < low || number > high) return false;
  *out = static_cast<int32_t>(number);
  return true;
}

// Words separated by blanks and TABs; quotes have no meaning here.
std::vector<VoString> SplitWords(const VoString& text) {
  std::vector<VoString> words;
  const char* s = text.GetCString();
  int n = text.GetLength();
  for (int i = 0; i < n;) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    int start = i;
    while (i < n && s[i] != ' ' && s[i] != '\t') ++i;
    // Blanks at the end of the text leave start at n, which adds no word.
    if (i > start) words.emplace_back(s + start, i - start);
  }
  return words;
}

// Starts from a fresh command, so numbers already read into the caller's one are dropped.
VoTestCommand Invalid(const char* why) {
  VoTestCommand command;
  command.kind = VoTestCommand::Invalid;
  command.error = why;
  return command;
}

}  // namespace

VoTestCommand ParseTestCommand(const VoString& line) {
  VoString text = line.Trim(" \t\r\n");
  VoTestCommand command;
  if (text.IsEmpty() || text[0] == '#') return command;
  std::vector<VoString> words = SplitWords(text);
  const VoString& verb = words[0];
  size_t count = words.size();

  if (verb == "screenshot" || verb == "screenshot-dialog") {
    // The path is the rest of the line, blanks and all.
    VoString path = text.Mid(verb.GetLength()).Trim(" \t");
    // The text was trimmed, so the verb alone leaves an empty path here.
    if (path.IsEmpty()) return Invalid("a screenshot needs a file path");
    command.kind = verb == "screenshot" ? VoTestCommand::Screenshot : VoTestCommand::ScreenshotDialog;
    command.path = path;
  } else if (verb == "show") {
    if (count < 2 || count > 3) return Invalid("show needs a page and optional flags");
    // The message spells out 21, so it must change together with kPageCount.
    if (!ReadNumber(words[1], 0, VoTestCommand::kPageCount - 1, &command.number))
      return Invalid("the page is not a number from 0 to 21");
    // Flags are signed decimal: a value with the top bit set is written negative, as 2147483648 is
    // refused.
    if (count == 3 && !ReadNumber(words[2], INT32_MIN, INT32_MAX, &command.flags))
      return Invalid("the page flags are not a 32-bit number");
    command.kind = VoTestCommand::Show;
  } else if (verb == "turn") {
    // The count is tested first, so words[1] is read only when it exists.
    if (count != 2 || !ReadNumber(words[1], 0, VoTestCommand::kPageCount - 1, &command.number))
      return Invalid("turn needs a page from 0 to 21");
    command.kind = VoTestCommand::Turn;
  } else if (verb == "click" || verb == "report" || verb == "hover") {
    if (count != 2 || !ReadNumber(words[1], 1, INT32_MAX, &command.number))
      return Invalid("a control id (a positive number) is needed");
    command.kind = verb == "click" ? VoTestCommand::Click : verb == "report" ? VoTestCommand::Report : VoTestCommand::Hover;
  } else if (verb == "select") {
    if (count != 3 || !ReadNumber(words[1], 1, INT32_MAX, &command.number) ||
        !ReadNumber(words[2], 0, INT32_MAX, &command.flags))
      return Invalid("select needs a control id and an item index");
    command.kind = VoTestCommand::Select;
  } else if (verb == "locate") {
    command.flags = -1;
    // "list": the dropped-down list's window as a whole.
    const bool list = count == 3 && words[2] == "list";
    // An index typed by the user starts at 0, so it can't collide with -1 or kDroppedList.
    if (list) command.flags = VoTestCommand::kDroppedList;
    if (count < 2 || count > 3 || !ReadNumber(words[1], 1, INT32_MAX, &command.number) ||
        (count == 3 && !list && !ReadNumber(words[2], 0, INT32_MAX, &command.flags)))
      return Invalid("locate needs a control id and an optional item index or \"list\"");
    command.kind = VoTestCommand::Locate;
  } else if (verb == "drop") {
    // The third word ensures a path. For "drop 12 /a b" the id is found at 5, and the text from 7
    // on, trimmed, is "/a b".
    if (count < 3 || !ReadNumber(words[1], 1, INT32_MAX, &command.number))
      return Invalid("drop needs a control id and a file path");
    // The path is the rest of the line after the id, blanks and all.
    command.path = text.Mid(text.Find(words[1], verb.GetLength()) + words[1].GetLength()).Trim(" \t");
    command.kind = VoTestCommand::Drop;
  } else if (verb == "type") {
    if (count < 2 || !ReadNumber(words[1], 1, INT32_MAX, &command.number))
      return Invalid("type needs a control id and a text");
    // The text is the rest of the line after the id and one blank; it may be empty.
    const int start = text.Find(words[1], verb.GetLength()) + words[1].GetLength() + 1;
    // "type 12" has length 7 and start 8, hence the empty text. Further blanks before the text are
    // kept; those at the line's end went with the first trim.
    command.path = start < text.GetLength() ? text.Mid(start) : VoString();
    command.kind = VoTestCommand::Type;
  } else if (verb == "key") {
    if (count != 3 || !ReadNumber(words[1], 1, INT32_MAX, &command.number))
      return Invalid("key needs a control id and a key");
    const VoString& key = words[2];
    const bool named = key == "Up" || key == "Down" || key == "Return" || key == "Escape" || key == "Back" || key == "Space";
    // The range leaves out the blank, which splitting would swallow; it is pressed by the name
    // Space.
    if (!named && (key.GetLength() != 1 || key[0] < '!' || key[0] > '~'))
      return Invalid("the key is Up, Down, Return, Escape, Back, Space or one printable character");
    command.path = key;
    command.kind = VoTestCommand::Key;
  } else if (verb == "set") {
    if (count != 3 || !ReadNumber(words[1], 1, INT32_MAX, &command.number) ||
        !ReadNumber(words[2], INT32_MIN, INT32_MAX, &command.flags))
      return Invalid("set needs a control id and a number");
    command.kind = VoTestCommand::Set;
  } else if (verb == "window") {
    // Window names hold no blanks (MakeUniqueName replaces them).
    if (count > 2) return Invalid("window takes one window name or none");
    command.kind = VoTestCommand::Window;
    // Without a name the path stays empty, which stands for the main window.
    if (count == 2) command.path = words[1];
  } else if (verb == "wait") {
    if (count != 2 || !ReadNumber(words[1], 0, VoTestCommand::kMaxWaitTicks, &command.number))
      return Invalid("wait needs a number of ticks from 0 to 2400");
    command.kind = VoTestCommand::Wait;
  } else if (verb == "focus" || verb == "controls") {
    if (count != 1) return Invalid("focus and controls take nothing more");
    command.kind = verb == "focus" ? VoTestCommand::Focus : VoTestCommand::Controls;
  } else if (verb == "gettext") {
    // The text is a single word here: one with blanks raises the count and is refused.
    if (count != 3) return Invalid("gettext needs a message domain and a text");
    command.kind = VoTestCommand::Gettext;
    command.domain = words[1];
    command.path = words[2];
  } else if (verb == "pause") {
    if (count != 2 || (words[1] != "hold" && words[1] != "end")) return Invalid("pause needs hold or end");
    command.kind = VoTestCommand::Pause;
    command.path = words[1];
  } else if (verb == "activate") {
    if (count != 1) return Invalid("activate takes nothing more");
    command.kind = VoTestCommand::Activate;
  } else if (verb == "quit") {
    if (count != 1) return Invalid("quit takes nothing more");
    command.kind = VoTestCommand::Quit;
  } else {
    return Invalid("unknown command");
  }
  return command;
}
