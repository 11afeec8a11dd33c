/*
 * Translates between the texts and codes of the library and the entries, amounts and flags of the
 * pages. Most functions come in pairs, one reading a code into a list entry and one giving the
 * code an entry sends; some codes share an entry, so a round trip may return a different code. The
 * text readers accept any input and fall back to a default. No function keeps state between calls.
 */
#include "VoPrinterRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "VoInkLimits.h"

namespace {

struct NamedStrength {
  const char* name;
  double strength;
};
// Strength runs against the slider: 2 becomes amount 0, 1.5 becomes 50 and 1 becomes 100.
const NamedStrength kGCRNames[] = {{"GCR", 2},      {"GCRSmooth", 2},   {"GCR2", 1.5},
                                   {"GCR2Smooth", 1.5}, {"GCRMax", 1}, {"GCRMaxSmooth", 1}};

} // namespace

// Text that matches none of the other names counts as GCR, first by name and then as a number
// whose sign is ignored. Thus "-1.5", as GetGCRText writes amount 50, reads back as 50.
VoBlackGeneration ReadBlackGeneration(const VoString& text) {
  VoBlackGeneration result;
  if (text.IsEmpty() || text.CompareNoCase("Auto") == 0) return result;
  if (text.CompareNoCase("UCR") == 0 || text.CompareNoCase("UCRSmooth") == 0) {
    result.kind = VoBlackGeneration::UCR;
    return result;
  }
  if (text.CompareNoCase("MinK") == 0) {
    result.kind = VoBlackGeneration::MinK;
    return result;
  }
  if (text.CompareNoCase("MaxK") == 0) {
    result.kind = VoBlackGeneration::MaxK;
    return result;
  }
  result.kind = VoBlackGeneration::GCR;
  double strength = -1;
  for (const NamedStrength& named : kGCRNames)
    if (text.CompareNoCase(named.name) == 0) strength = named.strength;
  if (strength < 0) strength = std::fabs(text.ToDouble());
  // Written as a negated range so that NaN, which fails both comparisons, also ends at 2 and so at
  // amount 0.
  if (!(strength >= 1 && strength <= 2)) strength = 2;
  // The small addend guards the truncation: 1.15 * 100 comes out just under 115 in binary and
  // would otherwise be cut to 114, giving amount 86 instead of 85.
  result.amount = 200 - static_cast<int>(strength * 100 + 1e-9);
  return result;
}

VoString GetGCRText(int amount) { return VoString().Format("%f", amount * 0.01 - 2.0); }

VoString VoBlackPointText::ValueText() const {
  VoString text;
  for (int v : values) text += (text.IsEmpty() ? "" : " ") + VoString().SetNumber(v);
  return text;
}

// The first table word found in the text decides the mode, so the table order matters. "50 40 40
// 100 Lock" gives mode 2, those four values and a maximum black of 100. Without a known word the
// mode stays 0 and the leading numbers are still read.
VoBlackPointText ReadBlackPointText(const VoString& text, bool withProfile) {
  VoBlackPointText result;
  struct Word {
    const char* word;
    int mode;
  };
  static const Word kWords[] = {{"Auto", 0}, {"BalanceCMY", 1}, {"Lock", 2}, {"Profile", 3}, {"Fixed", -1}};
  VoString values = text;
  for (const Word& w : kWords) {
    if (w.mode == 3 && !withProfile) continue;
    const int at = text.Find(w.word);
    if (at < 0) continue;
    result.mode = w.mode;
    if (at > 0) values = text.Left(at);
    break;
  }
  // A mode word at the start is no value.
  result.values = ReadLeadingIntegers(values);
  // From here on values is never empty, which the call of back() below needs. With fewer than four
  // values the last one serves as the maximum black.
  if (result.values.empty()) result.values = {0, 0, 0, 100};
  result.maxBlack = result.values.size() >= 4 ? result.values[3] : result.values.back();
  return result;
}

// The order of the tests counts: a "CCT" text may also hold "Emission" or a K, so it is tested
// first, and "Emission" alone comes late and leaves the view unchanged. Text that fits no test, an
// empty one included, selects entry 0.
VoIlluminantView ReadIlluminant(const VoString& text) {
  VoIlluminantView view;
  auto trim = [](const VoString& t) { return t.Trim(" "); };
  if (text.Find("CCT") == 0) {
    view.entry = 7;
    view.text = trim(text.Replace("Emission", ""));
  } else if (text == "D65") {
    view.entry = 1;
    view.text = "95.04 100.0 108.89";
  } else if (text == "A") {
    view.entry = 2;
    view.text = "109.85 100.0 35.58";
  } else if (text == "Uniform") {
    view.entry = 3;
    view.text = "100.0 100.0 100.0";
  } else if (text.Find("K") >= 0) {
    view.entry = 5;
    // "Kelvin" must go before the single "K", or "5000 Kelvin" would leave "elvin" behind the
    // number.
    view.text = trim(text.Replace("Kelvin", "").Replace("K", ""));
  } else if (text.Find("XYZ") >= 0) {
    view.entry = 6;
    view.text = trim(text.Replace("XYZ", ""));
  } else if (text.Find("Emission") >= 0) {
    view.changed = false;
  } else {
    view.entry = 0;
    view.text = "96.42 100.0 82.49";
  }
  return view;
}

bool IsKelvinNumber(const VoString& text) {
  const std::string digits = text.Trim(" \t").GetCString();
  if (digits.empty() || digits.size() > 6) return false;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Refuses a text of zeros only; leading zeros before another digit pass, as in "005000".
  return digits.find_first_not_of('0') != std::string::npos;
}

// Code 14 has no case of its own: it shares entry 0 with unknown codes, and GetRenderingCode sends
// 14 for that entry.
int GetRenderingEntry(int code) {
  switch (code) {
  case 10: return 1;
  case 16: return 2;
  case 28: return 3;
  case 30: return 4;
  default: return 0;
  }
}

int GetRenderingCode(int entry) {
  static const int kCodes[] = {14, 10, 16, 28, 30};
  return entry >= 0 && entry < 5 ? kCodes[entry] : 14;
}

// Params 0 and 2 share entry 2, which sends 0 back. Entry 0 belongs to no param and also sends 0.
int GetProfileSizeEntry(int param) {
  switch (param) {
  case -3: return 4;
  case -2: return 3;
  case -1: return 1;
  case 0:
  case 2: return 2;
  default: return -1;
  }
}

int GetProfileSizeParam(int entry) {
  switch (entry) {
  case 1: return -1;
  case 3: return -2;
  case 4: return -3;
  default: return 0;
  }
}

int GetProfileFormatEntry(int param) {
  if (param == 0 || param == 2) return 0;
  return param == 4 ? 1 : -1;
}

int GetProfileFormatParam(int entry) { return entry == 1 ? 4 : 0; }

// The parts are added, not ORed, so each table row needs bits of its own. With the edit-link
// flags, 10441 shown and checked gives 1 + 4, 10439 shown and enabled but unchecked gives 2, and
// 10440 shown but disabled gives nothing: 7.
int GetSaveFlags(std::span<const VoSaveFlag> flags, const std::function<VoOptionState(int id)>& stateOf) {
  int sum = 0;
  for (const VoSaveFlag& flag : flags) {
    const VoOptionState state = stateOf(flag.id);
    if (!state.shown || (flag.needsEnabled && !state.enabled)) continue;
    sum += flag.offered;
    if (state.checked) sum += flag.checked;
  }
  return sum;
}

// Offsets do not follow the params: captions 2 and 3 go to offsets 1 and 3, and texts 4 and 5 to
// offsets 2 and 4 right after them. Param 1 shares offset 0 with param 0 and is appended there.
VoTaskInfoLine GetTaskInfoLine(int param) {
  switch (param) {
  case 0: return {0, false, false};
  case 1: return {0, true, false};
  case 2: return {1, false, true};
  case 3: return {3, false, true};
  case 4: return {2, false, false};
  case 5: return {4, false, false};
  default: return {};
  }
}
