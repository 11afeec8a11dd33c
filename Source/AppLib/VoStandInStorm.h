// VoStandInStorm: a message storm for robustness runs of the program. When the environment
// variable VO_APPLIB_STORM is set to <seed>[:<messages per tick>[:<ticks>]], every idle tick
// from kFirstTick on sends a burst of messages drawn from the ids the program handles, with
// extreme params and values, targets among the handles the library gave out, the program's own
// ids and handles nobody has, and hostile texts (empty, 1 MB, invalid UTF-8, malformed numbers,
// hex, scripts and rows). Some messages are item-editing codes: huge indices and replace-all
// lists of thousands of lines, which every list the program fills by messages must bound. Each
// storm message's call into the program is timed; the slowest, and the slowest that is no
// request for a modal dialog, are reported with the quit. After
// the last storm tick it asks the program to quit, once a tick until it does. The same seed
// draws the same messages as long as the same ids were seen.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "VoAppLibrary.h"
#include "VoStandInTask.h"
#include "VoString.h"

class VoStandInStorm {
public:
  static constexpr const char* kVariable = "VO_APPLIB_STORM";
  static constexpr int kDefaultPerTick = 40;
  static constexpr int64_t kDefaultTicks = 120;
  static constexpr int kMaxPerTick = 100000;
  static constexpr int64_t kMaxTicks = 100000000;
  // The start-up content of the scenario arrives first, so the pages have something to lose.
  static constexpr int64_t kFirstTick = 4;
  static constexpr int32_t kMsgQuit = 12;
  static constexpr int kHugeTextBytes = 1 << 20;
  // Replace-all lists reach past every bound a list keeps.
  static constexpr int kMaxListLines = 3000;

  struct Settings {
    uint64_t seed = 0;
    int perTick = kDefaultPerTick;
    int64_t ticks = kDefaultTicks;
  };
  // False for a text that is not <seed>[:<per tick>[:<ticks>]] with numbers in range.
  static bool ParseSettings(const char* text, Settings* settings);

  // The families of texts a message may carry.
  enum class TextKind {
    Empty, Huge, InvalidUtf8, Number, Hex, GraphScript, Script3D, Rows, DataBase, Path, Format,
    Words, Count
  };

  // Reads the variable: off when it is not set; a malformed value is reported and leaves it off.
  void ConfigureFromEnvironment();
  void Start(const Settings& settings);
  void Stop() { on = false; }
  bool IsOn() const { return on; }

  // A library handle given out, or an id of the program's own: both become targets and params.
  void NoteHandle(int64_t handle);
  void NoteProgramId(int64_t id);

  // What to send at this tick: nothing before the storm, a burst during it, the quit after it.
  std::vector<VoStandInRequest> Burst(int64_t tick);
  int64_t GetSentCount() const { return sent; }
  // The time the program took to handle one storm message.
  void NoteHandlingTime(int32_t id, int64_t param, int32_t textBytes, double seconds);
  struct Slowest {
    double seconds = 0;
    int32_t id = 0;
    int64_t param = 0;
    int32_t textBytes = 0;
  };
  const Slowest& GetSlowest() const { return slowest; }
  // The slowest of the messages that are no request: a request opens a modal dialog, and its
  // time is mostly the toolkit building the dialog the user then works in.
  const Slowest& GetSlowestOutsideRequests() const { return slowestOutsideRequests; }
  static bool IsRequest(int32_t id);
  const Settings& GetSettings() const { return settings; }

  VoString MakeText(TextKind kind);
  // The ids the storm draws from: those the program's windows and tasks handle.
  static const std::vector<int32_t>& GetMessageIds();

private:
  uint64_t Next() { return random(); }
  uint64_t Below(uint64_t count) { return count ? random() % count : 0; }
  bool OneIn(uint64_t count) { return Below(count) == 0; }
  VoStandInRequest MakeMessage();
  // An item-editing code: an index far past any list's end, or a clear, cut or refill.
  void MakeItemEdit(VoStandInRequest* message);
  int64_t MakeTarget(int32_t id);
  int64_t MakeNumber();
  VoString MakeNumberText();
  VoString MakeHex();
  VoString MakeGraphScript();
  VoString Make3DScript();
  VoString MakeRows();
  VoString MakeCell();
  VoString Mutate(const VoString& text);
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) { return items[Below(N)]; }

  bool on = false;
  Settings settings;
  std::mt19937_64 random;
  std::set<int64_t> handles, programIds;
  int64_t sent = 0;
  Slowest slowest;
  Slowest slowestOutsideRequests;
};
