// VoInkLimits: the rules of the two black-generation groups (device link and printer) that need no
// toolkit: which control of which group an id names, how a change to one control reconciles the
// total ink limit, the black ink limit, the maximum black and the custom black point, and which
// results are worth sending to a task context. The main window applies the results to its
// controls (VowxTavik3DlgInkLimits.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "VoString.h"

enum class VoInkGroup { DeviceLink, Printer };
enum class VoInkRole { Channels, Mode, TotalSlider, TotalText, BlackSlider, BlackText, MaxBlackSlider, MaxBlackText, BlackPoint };

struct VoInkLimitIds {
  int channels, mode, totalSlider, totalText, blackSlider, blackText, maxBlackSlider, maxBlackText, blackPoint;
  int IdOf(VoInkRole role) const;
};

const VoInkLimitIds& GetInkLimitIds(VoInkGroup group);
// False for an id that is in neither group.
bool FindInkLimitControl(int id, VoInkGroup& group, VoInkRole& role);

// What the synchronisation needs of the custom black-point control.
class VoInkBlackPoint {
public:
  virtual ~VoInkBlackPoint() = default;
  virtual void SetMode(int mode) = 0;
  virtual void SetInputValue(int index, int value) = 0;
  // The values, blank-separated, without the mode.
  virtual VoString GetValueText() const = 0;
  // The values balanced for the black ink limit, followed by the mode's name.
  virtual VoString GetBalancedValue(int limit) const = 0;
};

struct VoInkLimitValues {
  int mode = 0;  // index of the black-point mode choice; 2 is Custom
  int total = 0;
  int black = 0;
  int maxBlack = 0;
};

// The values to send and the controls to bring in line with them.
struct VoInkLimitResult {
  VoString modeText;
  int total = 0;
  int black = 0;
  bool writeTotalSlider = false, writeTotalText = false;
  bool writeBlackSlider = false, writeBlackText = false;
  bool writeMaxBlackText = false;
};

// Reconciles the group after the control of that role changed. blackPoint may be null (no
// control); channelActive, when set, tells whether ink channel i takes part.
VoInkLimitResult SyncInkLimitValues(VoInkRole role, const VoInkLimitValues& values, VoInkBlackPoint* blackPoint,
                                    const std::function<bool(int)>& channelActive);

// The leading blank-separated integers of a text, up to the first word that is not one.
std::vector<int> ReadLeadingIntegers(const VoString& text);

// The ink limits last sent to each task context. A new context has no memo, so it gets the
// limits whatever an earlier context was sent.
class VoInkLimitMemo {
public:
  // True when the limits differ from the last ones sent to the target or the mode text asks for a
  // lock; they are then remembered as sent.
  bool Take(intptr_t target, const VoString& modeText, int total, int black);
  // A limit the library set itself (a preset's, say) is what the context holds from then on, so
  // going back to the value sent before is a change again.
  void SetTotal(intptr_t target, int total);
  void SetBlack(intptr_t target, int black);

private:
  struct Sent {
    VoString modeText;
    int total = 0;
    int black = 0;
  };
  std::map<intptr_t, Sent> sent;
};

// An ink amount the library sends as a decimal text, made whole: a text that is no number (or
// names no finite one) reads 0, and amounts far beyond any limit stop at a million instead of
// overflowing.
int ReadInkAmount(const VoString& text);
