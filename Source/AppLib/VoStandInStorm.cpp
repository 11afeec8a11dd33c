/*
 * Feeds the program a repeatable flood of random messages, well-formed and broken, to exercise its
 * message handlers. Start seeds the generator; after that Burst, called with the tick number,
 * gives that tick's messages and, once the chosen ticks are over, a quit request. The caller
 * reports handles, program ids and handling times through the Note methods: the first two supply
 * targets and parameters for later messages, the times go into the closing log lines. A seed
 * repeats a run only while the draws keep their order and the same handles and ids are noted at
 * the same points.
 */
#include "VoStandInStorm.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "VoDebug.h"

namespace {

using TextKind = VoStandInStorm::TextKind;

// The ids the program's windows, tasks and panes take from the library, with the kind of text
// each reads (Count: any). Collected from the program's message-id headers and handlers.
struct StormId {
  int32_t id;
  TextKind text;
};
// Count is the bound for drawing a kind, not a kind to draw. In the table it tells MakeMessage to
// choose the kind at random each time.
constexpr TextKind kAny = TextKind::Count;
// MakeMessage picks among the rows, so listing an id twice would raise its share, and adding or
// moving a row changes the messages a given seed produces. GetMessageIds returns the ids in this
// order.
const StormId kStormIds[] = {
    // The framework: application, windows, requests and dialogs.
    {0, kAny}, {3, kAny}, {6, TextKind::Path}, {7, kAny}, {9, TextKind::Path}, {21, TextKind::Words},
    {33, kAny}, {42, kAny}, {43, TextKind::Words}, {44, TextKind::Rows},
    {1000, TextKind::Format}, {1001, TextKind::Format}, {1002, TextKind::Format},
    {1003, TextKind::Format}, {1004, TextKind::Format}, {1005, TextKind::Number}, {1006, kAny},
    {1007, TextKind::Path}, {1008, TextKind::Path}, {1009, TextKind::Path}, {1011, kAny},
    {1012, kAny}, {1013, TextKind::DataBase}, {1014, TextKind::Words}, {1015, TextKind::Rows},
    {1017, TextKind::Format}, {1022, TextKind::Format}, {1101, kAny}, {1103, kAny},
    {1111, kAny}, {1112, TextKind::Words}, {1115, kAny},
    // Patches, images, graphs and 3D views.
    {2014, TextKind::Path}, {3011, TextKind::Hex}, {3013, TextKind::Number}, {3014, TextKind::Hex},
    {3018, kAny}, {4331, TextKind::GraphScript}, {4332, TextKind::Number}, {4440, kAny},
    {4441, kAny}, {4442, kAny}, {4443, kAny}, {4445, TextKind::Script3D}, {4447, kAny},
    {4605, TextKind::Hex}, {4962, TextKind::Number}, {4963, TextKind::Number},
    // The profile viewer and its panels.
    {4985, TextKind::Path}, {4986, TextKind::Rows}, {4987, kAny}, {4988, kAny},
    {4989, TextKind::Hex}, {4990, kAny}, {4991, kAny}, {4992, kAny}, {4993, TextKind::Rows},
    {4994, kAny}, {4995, TextKind::Hex}, {4996, TextKind::Rows}, {4998, kAny},
    {4999, TextKind::Number}, {5000, TextKind::Number}, {5001, kAny}, {5002, kAny},
    {5003, kAny}, {5004, TextKind::Rows}, {5005, kAny}, {5007, TextKind::Format},
    // The main window's tasks: device link, edit link, printer, ink saving, linearisation.
    {2004, TextKind::Rows}, {2005, kAny}, {2008, kAny}, {3012, TextKind::Format},
    {3019, TextKind::GraphScript}, {3023, TextKind::Path}, {4040, kAny}, {4050, TextKind::Path},
    {4051, TextKind::Path}, {4120, kAny}, {4121, kAny}, {4122, TextKind::Hex},
    {4123, TextKind::Path}, {4124, TextKind::Hex}, {4125, TextKind::Number},
    {4126, TextKind::Number}, {4127, TextKind::Number}, {4128, TextKind::Number},
    {4137, TextKind::Path}, {4142, TextKind::Rows}, {4143, kAny}, {4144, kAny}, {4145, kAny},
    {4146, kAny}, {4147, kAny}, {4148, TextKind::Path}, {4149, kAny}, {4150, kAny},
    {4151, TextKind::Path}, {4152, TextKind::Number}, {4153, TextKind::Number},
    {4154, TextKind::GraphScript}, {4155, TextKind::GraphScript}, {4156, TextKind::Number},
    {4157, kAny}, {4158, kAny}, {4159, TextKind::Number}, {4230, kAny}, {4231, TextKind::Path},
    {4233, TextKind::Path}, {4234, TextKind::Path}, {4244, kAny}, {4250, TextKind::Number},
    {4251, TextKind::Number}, {4257, TextKind::Rows}, {4270, kAny}, {4280, kAny},
    {4283, TextKind::GraphScript}, {4650, kAny}, {4651, TextKind::DataBase}, {4652, kAny},
    {4653, kAny}, {4654, kAny}, {4655, kAny}, {4656, kAny}, {4720, kAny}, {4721, TextKind::Hex},
    {5463, TextKind::Number}, {5474, kAny}, {5477, TextKind::Rows}, {5900, TextKind::Rows},
    {9038, kAny},
    // The profile manager and its gamut views.
    {5300, kAny}, {5301, TextKind::Number}, {5302, TextKind::Rows}, {5303, kAny},
    {5304, kAny}, {5305, kAny}, {5307, kAny}, {5308, kAny}, {5309, kAny},
    {5310, TextKind::Words}, {5311, kAny}, {5312, kAny}, {5313, TextKind::Rows},
    {5314, TextKind::Rows}, {5315, kAny}, {5316, TextKind::Number}, {5317, TextKind::Number},
    {5318, kAny}, {5319, TextKind::Path}, {5321, kAny}, {5322, TextKind::Rows},
    {5323, TextKind::Rows}, {5324, kAny}, {5325, kAny}, {5326, kAny}, {5327, kAny},
    {5328, TextKind::Path}, {5329, TextKind::Rows}, {5330, TextKind::Rows},
    {5331, TextKind::Rows}, {5332, TextKind::Rows}, {5333, TextKind::Rows}, {5334, kAny},
    {5335, kAny}, {5336, TextKind::Path}, {5472, kAny}, {5476, kAny},
    {11141, kAny}, {11142, TextKind::Path}, {11143, TextKind::GraphScript},
    {11144, TextKind::Script3D}, {11146, kAny}, {11148, TextKind::Rows}, {11149, TextKind::Hex},
    {12401, kAny}, {12402, kAny},
    // Batch, link updater and optimiser, colour match.
    {6100, kAny}, {6101, TextKind::Rows}, {6107, TextKind::Rows}, {9180, kAny},
    {9181, TextKind::Rows}, {9182, kAny}, {12151, kAny}, {12152, kAny},
    {12300, kAny}, {12301, TextKind::Path}, {12302, kAny}, {12303, kAny}, {12304, TextKind::Rows},
    {12305, TextKind::Rows}, {12306, kAny}, {12307, kAny}, {12308, kAny}, {12309, kAny},
    {12310, TextKind::Number}, {12311, kAny}, {12312, kAny},
    // Dialogs: tree and filter dialogs.
    {9163, kAny}, {9164, kAny}, {9165, kAny}, {9166, kAny}, {9169, TextKind::Rows},
    {9307, kAny}, {9308, kAny}, {9310, TextKind::Rows}, {9311, TextKind::Number}, {9312, kAny},
};

// The main window has no comm id of its own: a close or quit without a target would end the run.
bool EndsTheRun(int32_t id, int64_t target) {
  return target == 0 && (id == VoStandInStorm::kMsgQuit || id == 1101);
}

// Serves as parameters, values and targets alike. The cast comes before the + 1 because INT32_MAX
// + 1 would overflow in int.
constexpr int64_t kExtremes[] = {
    0, 1, -1, 2, 3, 7, 255, 256, 1000, 1001, 1002, 9999, 10000, 19998, 65535, 65536, INT32_MAX,
    INT32_MIN, static_cast<int64_t>(INT32_MAX) + 1, static_cast<int64_t>(UINT32_MAX), INT64_MAX,
    INT64_MIN, INT64_MIN + 1, -2, -1000, 1 << 20, 1 << 30};

// The samples are appended as C strings, so none may contain a zero byte: the rest of it would be
// lost.
const char* const kInvalidUtf8[] = {
    "\xff", "\xfe\xff", "\xc3\x28", "\xa0\xa1", "\xe2\x28\xa1", "\xe2\x82", "\xf0\x90\x28\xbc",
    "\xf8\xa1\xa1\xa1\xa1", "\xc0\xaf", "\xed\xa0\x80", "\xef\xbf", "\xf4\x90\x80\x80",
    "caf\xe9", "\x80\x80\x80"};

// Several entries sit one step outside an integer type: 2147483648 is INT32_MAX + 1, -2147483649
// is INT32_MIN - 1, 4294967296 is UINT32_MAX + 1 and -9223372036854775809 is INT64_MIN - 1.
// Others, such as "12abc" or "1,5", start as a number and then break off.
const char* const kNumbers[] = {
    "", "-", "+", ".", "e", "1e999", "-1e999", "1e-400", "nan", "NaN", "inf", "-inf",
    "0x", "0x1G", "99999999999999999999999", "-9223372036854775809", "2147483648",
    "-2147483649", "1,5", "1.2.3", " 7 ", "12abc", "--5", "+-3", "0", "-0", "4294967296",
    "1e308", "4.9e-324", "0.0000000000000000000000001", "   ", "\t", "١٢٣", "0b101", "007"};

// Besides characters that are no hex digits, these vary the length: "ABC" has an odd number of
// digits, and "0000C8420000A04" has 15, one short of two groups of eight.
const char* const kHexSamples[] = {
    "0", "ABC", "GG", "0x00FF", "FFFFFFFF", "zz zz", "00 11 2", "0000C8420000A0420000484300000000",
    "000080BF0000803F", "0000c07f0000807f000080ff", "ffffffffffffffffffffffffffffffff",
    "0000C842 0000A042", "0000C8420000A04", "-1", "0000803F\n0000803F"};

const char* const kGraphTokens[] = {
    "al", "bc", "bo", "c", "clear", "clip", "e", "f", "fs", "ft", "fw", "grid", "gridbc",
    "gridbo", "gridrange", "l", "lw", "m", "o", "on", "p", "poly", "ps", "r", "rot", "t",
    "unclip", "\"", "\"q\\\"x\"", "\"two words\"", "?", ";", "{", "}"};

// Tokens are drawn one by one, so a glEnd may come without a glBegin, and a command may lack its
// numbers or have too many.
const char* const k3DTokens[] = {
    "c", "gl", "glBeginLines", "glBeginPoints", "glBeginQuads", "glBeginTriangles", "glClear",
    "glColor", "glEnd", "glLoadIdentity", "glRotate", "glTranslate", "glVertex", "l", "m", "o",
    "p", "q", "r", "t", "x", "z", "include", "\"", "?"};

// Shared by the graph and 3D scripts. 1e39 fits a double but not a float, and the empty entry
// leaves two separators in a row.
const char* const kScriptNumbers[] = {
    "0", "1", "-1", "0.5", "1e308", "-1e308", "1e-320", "nan", "inf", "-inf", "1e39",
    "2000000000", "-3", "2,5", "x", "", "255", "65535", "12"};

const char* const kDataBaseSamples[] = {
    "Key = 1\n{\n\tInner = \"x\"\n}\n", "Key = {", "}}}}", "\"unterminated", "= = =",
    "A = 1\r\nB\r\n{\r\n", "\xef\xbb\xbf# comment\nA = <angle", "Key =\n{\n\t{\n\t\t{\n",
    "FastTest = TRUE\nLoadModules = yes\nzcmd = \"  run all \"", "A = 1 = 2", "=", "{}"};

const char* const kPaths[] = {
    "", "/", "/dev/null", "/nonexistent/file.icc", "/tmp", "../../../../etc", "relative.icc",
    "/usr/share/color/icc", "C:\\Windows\\System32\\spool\\drivers\\color\\sRGB.icm",
    "file:///tmp/x.icc", "/tmp/a\nb.icc", "~/x.tif", "/proc/self/status", " ", "*.icc"};

// The conversions come with no arguments behind them, so a handler that used such a text as a
// printf format, and not as data, would read values that were never passed.
const char* const kFormats[] = {
    "%s%s%s%s", "%n%n%n", "%d %x %p", "%1$s", "%999999999d", "%", "%%", "%ls", "%.*s",
    "{0} {1}", "$(HOME)", "\\n\\t", "plain message", "Line 1\nLine 2\nLine 3"};

const char* const kWords[] = {
    "Freeze", "Thaw", "BeginBusyCursor", "EndBusyCursor", "SendIdle", "Unknown",
    "ProfileListUpdate", "AppName", "640 480", "0 0 10 10", "-1 -1", "100000 100000",
    "2147483647 2147483647", "0 0", "1 1 0 0", "10 10 0 0 5", "Yes", "OK", "Cancel", "eng",
    "Translate me", "Preferences", "a", "1"};

}  // namespace

// Reads seed, then optionally messages per tick, then optionally ticks, parted by colons. "7:5:20"
// gives seed 7, 5 messages and 20 ticks if the limits allow them; "7" alone keeps the default
// counts. "7:" and "7::20" fail, since a digit must follow each colon. The seed may be 0, the
// counts may not. On failure out is left as it was.
bool VoStandInStorm::ParseSettings(const char* text, Settings* out) {
  if (!text || !*text) return false;
  Settings parsed;
  // Digits only: strtoull would take a sign, blanks and a hexadecimal prefix.
  auto readNumber = [](const char*& p, uint64_t max, uint64_t* value) {
    if (*p < '0' || *p > '9') return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // spoil a good number.
    errno = 0;
    char* end = nullptr;
    unsigned long long number = strtoull(p, &end, 10);
    // On overflow strtoull returns the largest value, which is not above the seed's maximum, so
    // the seed relies on the ERANGE test.
    if (errno == ERANGE || number > max) return false;
    *value = number;
    p = end;
    return true;
  };
  const char* p = text;
  uint64_t number = 0;
  if (!readNumber(p, UINT64_MAX, &number)) return false;
  parsed.seed = number;
  if (*p == ':') {
    ++p;
    if (!readNumber(p, kMaxPerTick, &number) || number == 0) return false;
    parsed.perTick = static_cast<int>(number);
    if (*p == ':') {
      ++p;
      if (!readNumber(p, kMaxTicks, &number) || number == 0) return false;
      parsed.ticks = static_cast<int64_t>(number);
    }
  }
  // Turns down whatever follows the last number, as in "7x" or "7:5:20:1".
  if (*p) return false;
  *out = parsed;
  return true;
}

// Switches the storm off first, so an unset, empty or malformed variable leaves none running, even
// if one was on before.
void VoStandInStorm::ConfigureFromEnvironment() {
  on = false;
  const char* text = getenv(kVariable);
  if (!text || !*text) return;
  Settings read;
  if (!ParseSettings(text, &read)) {
    DebugPrint(0, "Storm: %s=\"%s\" is not <seed>[:<messages per tick>[:<ticks>]]; no storm\n",
               kVariable, text);
    return;
  }
  Start(read);
}

// Resets everything the draws depend on, the noted handles and ids as well as the generator; a
// second run with the same seed would otherwise pick other targets from the start.
void VoStandInStorm::Start(const Settings& chosen) {
  settings = chosen;
  random.seed(settings.seed);
  handles.clear();
  programIds.clear();
  sent = 0;
  slowest = Slowest();
  slowestOutsideRequests = Slowest();
  on = true;
  DebugPrint(0, "Storm: seed %" PRIu64 ", %d messages a tick for %" PRId64 " ticks\n",
             settings.seed, settings.perTick, settings.ticks);
}

// Zero is left out because MakeTarget already sends a share of the messages to target 0. Once the
// set is full, new handles are ignored and the old ones stay in use.
void VoStandInStorm::NoteHandle(int64_t handle) {
  // Bounded: a storm that hands out many viewers must not grow the set without end.
  if (handle && handles.size() < 4096) handles.insert(handle);
}

void VoStandInStorm::NoteProgramId(int64_t id) {
  if (id && programIds.size() < 4096) programIds.insert(id);
}

const std::vector<int32_t>& VoStandInStorm::GetMessageIds() {
  static const std::vector<int32_t> ids = [] {
    std::vector<int32_t> all;
    for (const StormId& entry : kStormIds) all.push_back(entry.id);
    return all;
  }();
  return ids;
}

// Messages go out from kFirstTick for settings.ticks ticks. With 3 ticks those are kFirstTick, + 1
// and + 2; from + 3 on, each call returns a single quit request, repeated in case the program does
// not stop at the first.
std::vector<VoStandInRequest> VoStandInStorm::Burst(int64_t tick) {
  std::vector<VoStandInRequest> burst;
  if (!on || tick < kFirstTick) return burst;
  if (tick >= kFirstTick + settings.ticks) {
    VoStandInRequest quit;
    quit.id = kMsgQuit;
    burst.push_back(quit);
    // The quit repeats on later ticks, the summary does not: it is logged on the first tick after
    // the storm. Times are kept in seconds and printed in milliseconds.
    if (tick == kFirstTick + settings.ticks) {
      DebugPrint(0, "Storm: seed %" PRIu64 " slowest message %.1f ms: id %d, param %" PRId64 ", %d bytes\n",
                 settings.seed, slowest.seconds * 1000, slowest.id, slowest.param, slowest.textBytes);
      const Slowest& other = slowestOutsideRequests;
      DebugPrint(0, "Storm: seed %" PRIu64 " slowest message outside requests %.1f ms: id %d, param %" PRId64 ", %d bytes\n",
                 settings.seed, other.seconds * 1000, other.id, other.param, other.textBytes);
      DebugPrint(0, "Storm: seed %" PRIu64 " sent %" PRId64 " messages; asking to quit\n",
                 settings.seed, sent);
    }
    return burst;
  }
  burst.reserve(settings.perTick);
  for (int i = 0; i < settings.perTick; ++i) burst.push_back(MakeMessage());
  sent += settings.perTick;
  return burst;
}

bool VoStandInStorm::IsRequest(int32_t id) {
  // Message boxes, questions, file choosers and choices: each opens a modal dialog.
  switch (id) {
    case 1000: case 1001: case 1002: case 1003: case 1004: case 1007: case 1008: case 1009:
    case 1015: case 1017: case 1022:
      return true;
    default:
      return false;
  }
}

// Keeps two records. A request opens a modal dialog and its time can include the dialog's, so the
// second record leaves requests out and a slow ordinary handler still shows. Of equal times the
// first stays.
void VoStandInStorm::NoteHandlingTime(int32_t id, int64_t param, int32_t textBytes, double seconds) {
  const Slowest message{seconds, id, param, textBytes};
  if (seconds > slowest.seconds) slowest = message;
  if (!IsRequest(id) && seconds > slowestOutsideRequests.seconds) slowestOutsideRequests = message;
}

// Replaces the parameter with one that list handlers may take as an item index or a special
// negative code. Half the draws give an index, many of them at or next to 2000 and 100000, and a
// quarter a small negative number; these keep the message's text. The rest use -5 and replace the
// text with a list of up to kMaxListLines entries, possibly none.
void VoStandInStorm::MakeItemEdit(VoStandInRequest* message) {
  static constexpr int64_t kIndices[] = {99999, 100000, 2000, 1999, 2001, 65535, 1 << 20, INT32_MAX};
  switch (Below(4)) {
    case 0: case 1:
      message->param = Pick(kIndices);
      return;
    case 2:
      message->param = Pick({-1, -2, -3});
      return;
    default: {
      message->param = -5;
      std::string lines;
      for (int n = static_cast<int>(Below(kMaxListLines + 1)); n > 0; --n) {
        // The other branch is a std::string, so the cell's characters are copied into one before
        // the temporary cell goes away.
        lines += OneIn(20) ? MakeCell().GetCString() : "Entry " + std::to_string(n);
        lines += '\n';
      }
      message->text = VoString(lines.c_str());
    }
  }
}

// Each field takes its draws in a fixed order, so adding, removing or swapping a draw changes all
// later messages of a seed.
VoStandInRequest VoStandInStorm::MakeMessage() {
  VoStandInRequest message;
  const StormId& entry = Pick(kStormIds);
  message.id = entry.id;
  message.target = MakeTarget(message.id);
  message.param = MakeNumber();
  message.value = MakeNumber();
  // An id with a kind of its own gets it about half the time, so that its parser is reached beyond
  // the first check; otherwise the kind is drawn freely and may not suit the handler.
  TextKind kind = entry.text == kAny || OneIn(2) ? static_cast<TextKind>(Below(int(TextKind::Count)))
                                                  : entry.text;
  if (OneIn(200)) kind = TextKind::Huge;
  message.text = MakeText(kind);
  // Huge texts are left whole, which spares copying them for each edit; their unit may be
  // malformed already.
  if (OneIn(3) && kind != TextKind::Huge) message.text = Mutate(message.text);
  // Comes last because it overwrites the parameter, and sometimes the text, set above.
  if (OneIn(25)) MakeItemEdit(&message);
  return message;
}

// Of ten draws, three give 0, three a noted handle, and one each a program id, a window id, a
// number from a high range and an extreme value. With no handle noted yet, the second group gives
// 0 too. As 0 can come from several cases, the check against ending the run stands after the
// switch.
int64_t VoStandInStorm::MakeTarget(int32_t id) {
  int64_t target = 0;
  switch (Below(10)) {
    case 0: case 1: case 2: target = 0; break;
    case 3: case 4: case 5:
      if (!handles.empty()) {
        auto it = handles.begin();
        // Below(size) stays under the size, so the iterator never reaches the end; the emptiness
        // test above keeps the size from being 0.
        std::advance(it, Below(handles.size()));
        target = *it;
      }
      break;
    case 6:
      // Without a noted id, or about half the time with one, an id is made up: draws of 4 and 2
      // give 1000 * 5 + 2 = 5002.
      if (!programIds.empty() && OneIn(2)) {
        auto it = programIds.begin();
        std::advance(it, Below(programIds.size()));
        target = *it;
      } else {
        // The program hands out its comm ids a thousand to a bucket, from 1000 on.
        target = 1000 * (1 + static_cast<int64_t>(Below(100))) + static_cast<int64_t>(Below(4));
      }
      break;
    case 7: target = 10000 + static_cast<int64_t>(Below(1000)); break;  // window ids
    case 8: target = 0x01000000 + static_cast<int64_t>(Below(0x02000000)); break;  // nobody's
    default: target = Pick(kExtremes); break;
  }
  // Never the main window's quit: the storm itself decides when the run ends.
  if (EndsTheRun(id, target)) target = 0x7ffffff0;
  return target;
}

// Mixes limits, small numbers, raw generator output, noted handles and window ids, so that a
// parameter sometimes names something that exists. Without a noted handle that case gives 0.
int64_t VoStandInStorm::MakeNumber() {
  switch (Below(8)) {
    case 0: case 1: return Pick(kExtremes);
    case 2: return static_cast<int64_t>(Below(32));
    case 3: return static_cast<int64_t>(Next());
    // Gives -100000 to 99999. The cast to a signed type comes before the subtraction, which must
    // be able to go below zero.
    case 4: return static_cast<int64_t>(Below(200000)) - 100000;
    case 5:
      if (!handles.empty()) {
        auto it = handles.begin();
        std::advance(it, Below(handles.size()));
        return *it;
      }
      return 0;
    case 6: return 10000 + static_cast<int64_t>(Below(1000));
    default: return static_cast<int64_t>(Below(3));
  }
}

// Results are built from C strings, so a text ends at its first zero byte and the generators must
// not produce one. The Huge case calls back into this method, but only once, as it never asks for
// Huge again.
VoString VoStandInStorm::MakeText(TextKind kind) {
  switch (kind) {
    case TextKind::Empty: return VoString();
    case TextKind::Huge: {
      // One family's text again and again: large inputs reach the same parsers as small ones.
      TextKind inner = static_cast<TextKind>(Below(int(TextKind::Count)));
      // Huge would nest without a bound and Empty would give nothing to repeat.
      if (inner == TextKind::Huge || inner == TextKind::Empty) inner = TextKind::Words;
      std::string unit = MakeText(inner).GetCString();
      // The separator picked next may be empty as well, and an empty unit would keep the loop
      // below from ever ending.
      if (unit.empty()) unit.push_back('A');
      unit += Pick({" ", "\t", "\n", ""});
      std::string text;
      // The loop stops at the first unit that reaches kHugeTextBytes, so the text overshoots by
      // less than one unit and fits the reserved space.
      text.reserve(kHugeTextBytes + unit.size());
      while (text.size() < static_cast<size_t>(kHugeTextBytes)) text += unit;
      return VoString(text.c_str());
    }
    case TextKind::InvalidUtf8: {
      std::string text;
      for (int n = 1 + static_cast<int>(Below(4)); n > 0; --n) {
        text += Pick(kInvalidUtf8);
        if (OneIn(2)) text += Pick(kWords);
      }
      return VoString(text.c_str());
    }
    case TextKind::Number: return MakeNumberText();
    case TextKind::Hex: return MakeHex();
    case TextKind::GraphScript: return MakeGraphScript();
    case TextKind::Script3D: return Make3DScript();
    case TextKind::Rows: return MakeRows();
    case TextKind::DataBase: {
      std::string text = Pick(kDataBaseSamples);
      // Up to 20000 opening braces and nothing else, so a parser that recurses per block is taken
      // to great depth.
      if (OneIn(6)) text = std::string(1 + Below(20000), '{');
      return VoString(text.c_str());
    }
    case TextKind::Path: {
      // Up to 8000 characters in one name, far beyond the 255 bytes common file systems allow.
      if (OneIn(8)) return VoString(("/tmp/" + std::string(1 + Below(8000), 'p')).c_str());
      return VoString(Pick(kPaths));
    }
    case TextKind::Format: return VoString(Pick(kFormats));
    case TextKind::Words:
    case TextKind::Count: break;
  }
  return VoString(Pick(kWords));
}

// Draws one, two, four or five numbers; five is one more than a region takes. About one separator
// in eight is a comma in place of the blank.
VoString VoStandInStorm::MakeNumberText() {
  std::string text;
  // Alone or as the "w h" and "x0 y0 x1 y1" lists of sizes and regions.
  const int count = static_cast<int>(Pick({1, 1, 2, 4, 5}));
  for (int i = 0; i < count; ++i) {
    if (i) text += OneIn(8) ? "," : " ";
    if (OneIn(2)) {
      text += Pick(kNumbers);
    } else {
      // The longest number, INT64_MIN, takes 20 characters and the terminator, so 32 bytes are
      // enough.
      char number[32];
      snprintf(number, sizeof number, "%" PRId64, MakeNumber());
      text += number;
    }
  }
  return VoString(text.c_str());
}

// About a third are fixed samples. The others have either fewer than 64 or fewer than 20000
// digits, odd counts included, with a stray character slipped in before roughly one digit in 97.
VoString VoStandInStorm::MakeHex() {
  if (OneIn(3)) return VoString(Pick(kHexSamples));
  static const char kDigits[] = "0123456789abcdefABCDEF";
  std::string text;
  const size_t length = Below(2) ? Below(64) : Below(20000);
  for (size_t i = 0; i < length; ++i) {
    if (OneIn(97)) text += Pick({"G", " ", "\t", "-", "x", "\xff"});
    // The - 1 leaves out the string's terminator: sizeof is 23 for 22 digits, and drawing the last
    // would put a zero byte into the text.
    text += kDigits[Below(sizeof kDigits - 1)];
  }
  return VoString(text.c_str());
}

// Strings together up to 59 tokens, about a third of them numbers, without regard to what a
// command expects. No tokens at all gives an empty script.
VoString VoStandInStorm::MakeGraphScript() {
  std::string text;
  for (int n = static_cast<int>(Below(60)); n > 0; --n) {
    text += OneIn(3) ? Pick(kScriptNumbers) : Pick(kGraphTokens);
    text += OneIn(10) ? "\n" : " ";
  }
  return VoString(text.c_str());
}

VoString VoStandInStorm::Make3DScript() {
  std::string text;
  for (int n = static_cast<int>(Below(80)); n > 0; --n) {
    text += OneIn(2) ? Pick(kScriptNumbers) : Pick(k3DTokens);
    text += OneIn(10) ? "\n" : " ";
  }
  return VoString(text.c_str());
}

VoString VoStandInStorm::MakeCell() {
  switch (Below(6)) {
    case 0: return VoString();
    case 1: return MakeNumberText();
    case 2: return VoString(Pick(kPaths));
    case 3: return VoString(Pick(kInvalidUtf8));
    case 4: return VoString(Pick(kFormats));
    default: return VoString(Pick(kWords));
  }
}

// Makes one to six rows of 0 to 13 cells each, drawn anew per row, so the column counts rarely
// agree and a row may be blank. The last row gets no line break.
VoString VoStandInStorm::MakeRows() {
  std::string text;
  // Rows of any column count, with the line breaks some senders use between them.
  for (int row = static_cast<int>(1 + Below(6)); row > 0; --row) {
    for (int cells = static_cast<int>(Below(14)), i = 0; i < cells; ++i) {
      if (i) text += '\t';
      text += MakeCell().GetCString();
    }
    if (row > 1) text += OneIn(2) ? "\n" : "\r\n";
  }
  // Lengthens the last row by up to 499 empty columns.
  if (OneIn(10)) text += std::string(Below(500), '\t');
  return VoString(text.c_str());
}

// Makes one to three random edits: overwrite a byte, insert one, cut the text off, or repeat a
// stretch of up to 63 bytes. New bytes run from 1 to 255, because a zero would end the text early.
VoString VoStandInStorm::Mutate(const VoString& original) {
  std::string text = original.GetCString();
  for (int n = static_cast<int>(1 + Below(3)); n > 0; --n) {
    // An empty text, which a cut at 0 can leave for the next round, has no position to draw, so 0
    // is used; inserting there still works, while overwriting is skipped.
    const size_t at = text.empty() ? 0 : Below(text.size());
    switch (Below(4)) {
      case 0: if (!text.empty()) text[at] = static_cast<char>(1 + Below(255)); break;
      case 1: text.insert(at, 1, static_cast<char>(1 + Below(255))); break;
      case 2: text.resize(at); break;
      // Repeats the stretch in place: "abcd" at 1 with a length of 2 becomes "abcbcd". substr
      // stops at the end of the text when fewer bytes are left.
      default: text.insert(at, text.substr(at, Below(64))); break;
    }
  }
  return VoString(text.c_str());
}
