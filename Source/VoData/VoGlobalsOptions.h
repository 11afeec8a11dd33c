// VoGlobalsOptions: the expert globals dialog's tie between its globals text (a data-base text
// the library owns) and the check boxes and fields of its pages. Three tables map control ids to
// top-level keys; the synchronisation reaches the controls through VoGlobalsControls, so that it
// runs, and is tested and fuzzed, without a display.
#pragma once

#include <array>

#include "VoString.h"

// The page controls as the synchronisation sees them.
class VoGlobalsControls {
public:
  virtual ~VoGlobalsControls() = default;
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool on) = 0;
  virtual VoString GetText(int id) const = 0;
  virtual void SetText(int id, const VoString& text) = 0;
};

// A check box choosing between a device's simulator class (checked) and its real class.
struct VoGlobalsDeviceOption {
  int id;
  const char* key;
  const char* simulator;
  const char* device;
};

// A check box ("1" or "0") or a single-line field tied to a key.
struct VoGlobalsKeyOption {
  int id;
  const char* key;
};

extern const std::array<VoGlobalsDeviceOption, 6> GlobalsDeviceOptions;
extern const std::array<VoGlobalsKeyOption, 13> GlobalsSwitchOptions;
extern const std::array<VoGlobalsKeyOption, 15> GlobalsTextOptions;

class VoGlobalsOptions {
public:
  // The controls from the text: a device box is checked when its key holds the simulator class
  // exactly, a switch when its key reads "1" or "true" in any case; a field shows its key's value
  // (empty when missing). A text that does not read as a data base changes no control and gives
  // false. Never throws.
  static bool TextToControls(const VoString& text, VoGlobalsControls& controls);

  // The text after the control with that id changed: a device box writes its simulator or real
  // class, a switch 1 or 0, a field its text as typed, or, when the field holds only blanks,
  // removes the key. Only the key's own entries change (the first one in place, a new one last);
  // comments, blank lines, other keys and their layout stay as written. Any other id leaves the
  // text as it is. A text that does not read is left as it is and gives false. Never throws.
  static bool ControlsToText(VoString& text, int id, const VoGlobalsControls& controls);
};
