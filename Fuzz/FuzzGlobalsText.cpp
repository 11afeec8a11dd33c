// The globals text comes from the library or is typed on the dialog's text page: the
// synchronisation with the page controls never throws, a text that does not read changes neither
// the controls nor itself, and a control's change written into a readable text reads back as
// that control's state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

#include "VoDataBase.h"
#include "VoError.h"
#include "VoGlobalsOptions.h"
#include "VoFuzzNoCaches.h"

namespace {

struct Controls : VoGlobalsControls {
  bool IsChecked(int id) const override {
    auto it = checks.find(id);
    return it != checks.end() && it->second;
  }
  void SetChecked(int id, bool on) override {
    checks[id] = on;
    ++changes;
  }
  VoString GetText(int id) const override {
    auto it = texts.find(id);
    return it == texts.end() ? VoString() : it->second;
  }
  void SetText(int id, const VoString& text) override {
    texts[id] = text;
    ++changes;
  }
  std::map<int, bool> checks;
  std::map<int, VoString> texts;
  int changes = 0;
};

bool Same(const VoString& a, const VoString& b) {
  return a.GetLength() == b.GetLength() &&
         memcmp(a.GetCString(), b.GetCString(), static_cast<size_t>(a.GetLength())) == 0;
}

// Whether the data base's text form carries this text's entries back unchanged; where it does
// not (see the data-base text fuzz target), the globals cannot be expected to either.
bool WritesBack(const VoString& text) {
  try {
    VoDataBase first;
    first.SetText(text);
    const VoString written = first.GetText();
    VoDataBase again;
    again.SetText(written);
    again.SetLineEnd(first.GetLineEnd());
    return Same(written, again.GetText());
  } catch (const VoError&) {
    return false;
  }
}

// The control's state as the text shows it.
bool CheckAfter(const VoString& text, int id) {
  Controls back;
  if (!VoGlobalsOptions::TextToControls(text, back)) abort();
  return back.IsChecked(id);
}

VoString FieldAfter(const VoString& text, int id) {
  Controls back;
  if (!VoGlobalsOptions::TextToControls(text, back)) abort();
  return back.GetText(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));

  Controls controls;
  if (!VoGlobalsOptions::TextToControls(text, controls)) {
    if (controls.changes != 0) abort();
    for (int id : {GlobalsSwitchOptions[0].id, GlobalsTextOptions[0].id}) {
      VoString copy = text;
      if (VoGlobalsOptions::ControlsToText(copy, id, controls) || !Same(copy, text)) abort();
    }
    return 0;
  }
  if (!WritesBack(text)) return 0;

  // One control of each kind per input, chosen by its length so that the corpus covers them all,
  // flipped or retyped; the text read again shows that state.
  const bool flip = (size & 1) != 0;
  const auto& device = GlobalsDeviceOptions[size % GlobalsDeviceOptions.size()];
  const auto& switched = GlobalsSwitchOptions[size % GlobalsSwitchOptions.size()];
  for (int id : {device.id, switched.id}) {
    controls.checks[id] = controls.IsChecked(id) != flip;
    VoString copy = text;
    if (!VoGlobalsOptions::ControlsToText(copy, id, controls)) abort();
    if (CheckAfter(copy, id) != controls.IsChecked(id)) abort();
  }
  // A field's text is what a user can type: no NUL byte.
  const auto& field = GlobalsTextOptions[size % GlobalsTextOptions.size()];
  const char* bytes = reinterpret_cast<const char*>(data);
  if (flip) controls.texts[field.id] = VoString(bytes, static_cast<int>(strnlen(bytes, size > 200 ? 200 : size)));
  VoString copy = text;
  if (!VoGlobalsOptions::ControlsToText(copy, field.id, controls)) abort();
  const VoString shown = controls.GetText(field.id);
  const VoString want = shown.Trim(" \t").IsEmpty() ? VoString() : shown;
  if (!Same(FieldAfter(copy, field.id), want)) abort();
  return 0;
}
