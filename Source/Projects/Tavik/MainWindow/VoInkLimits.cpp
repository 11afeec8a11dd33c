/*
 * Reconciles linked ink limits after one control of a group changes, and decides whether the
 * outcome is worth sending. FindInkLimitControl turns a control id into a group and role;
 * SyncInkLimitValues takes that role with the current values and returns new limits, a mode text
 * and flags for the controls to rewrite. VoInkLimitMemo::Take then compares such limits with those
 * last sent to a target. Nothing here touches a control directly: the black point is reached
 * through VoInkBlackPoint, and its setters must run before its texts are read.
 */
#include "VoInkLimits.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The values fill VoInkLimitIds by position, so both rows must keep the field order of the struct.
constexpr VoInkLimitIds kDeviceLinkIds = {10320, 10325, 10327, 10328, 10330, 10331, 10333, 10334, 10336};
constexpr VoInkLimitIds kPrinterIds = {10530, 10532, 10534, 10535, 10537, 10538, 10540, 10541, 10543};
// FindInkLimitControl tries just the roles listed here; a role left out would make its controls
// unknown to both groups.
constexpr VoInkRole kRoles[] = {VoInkRole::Channels,       VoInkRole::Mode,         VoInkRole::TotalSlider,
                                VoInkRole::TotalText,      VoInkRole::BlackSlider,  VoInkRole::BlackText,
                                VoInkRole::MaxBlackSlider, VoInkRole::MaxBlackText, VoInkRole::BlackPoint};
constexpr int kCustomMode = 2;
constexpr int kInkLimitMax = 400;
constexpr int kChannelMax = 100;

bool IsTotal(VoInkRole role) { return role == VoInkRole::TotalSlider || role == VoInkRole::TotalText; }
bool IsBlack(VoInkRole role) { return role == VoInkRole::BlackSlider || role == VoInkRole::BlackText; }
bool IsMaxBlack(VoInkRole role) { return role == VoInkRole::MaxBlackSlider || role == VoInkRole::MaxBlackText; }

// Adds in 64 bits and clamps at the end, so large values read from a text cannot overflow int.
int Sum(const std::vector<int>& values) {
  int64_t sum = 0;
  for (int v : values) sum += v;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Spreads the difference between black and the values' sum over cyan, magenta and yellow: a third,
// a half and then all of what is left, each ink starting from black mod 3 and kept in 0..100.
void SpreadOverCMY(std::vector<int>& values, int black, const std::function<bool(int)>& channelActive) {
  // With 60 50 40 100 and black 260, the sum is 250 and the first step 10 / 3 = 3. As 260 mod 3 is
  // 2, yellow goes first: 43, then 63 and 53, sum 259. The half pass has step 0, and the last pass
  // adds 1 to yellow, giving 63 53 44 100. The fourth value is never changed.
  int sum = Sum(values);
  for (int divisor = 3; divisor >= 1; --divisor) {
    const int step = (black - sum) / divisor;
    for (int j = 0; j < 3 && sum != black; ++j) {
      const int index = (black + j) % 3;
      if (index >= static_cast<int>(values.size())) continue;
      if (channelActive && !channelActive(index)) continue;
      // The lower bound keeps a negative step from taking an ink below 0, the upper one keeps a
      // positive step from passing 100.
      const int amount = std::clamp(step, -values[index], kChannelMax - values[index]);
      values[index] += amount;
      sum += amount;
    }
  }
}

} // namespace

int VoInkLimitIds::IdOf(VoInkRole role) const {
  switch (role) {
  case VoInkRole::Channels: return channels;
  case VoInkRole::Mode: return mode;
  case VoInkRole::TotalSlider: return totalSlider;
  case VoInkRole::TotalText: return totalText;
  case VoInkRole::BlackSlider: return blackSlider;
  case VoInkRole::BlackText: return blackText;
  case VoInkRole::MaxBlackSlider: return maxBlackSlider;
  case VoInkRole::MaxBlackText: return maxBlackText;
  case VoInkRole::BlackPoint: return blackPoint;
  }
  // Reached by no named role. As both id tables hold no 0, this result matches no control in them.
  return 0;
}

const VoInkLimitIds& GetInkLimitIds(VoInkGroup group) {
  return group == VoInkGroup::DeviceLink ? kDeviceLinkIds : kPrinterIds;
}

// Leaves group and role untouched when it returns false, so a caller must test the result before
// using them.
bool FindInkLimitControl(int id, VoInkGroup& group, VoInkRole& role) {
  for (VoInkGroup g : {VoInkGroup::DeviceLink, VoInkGroup::Printer}) {
    for (VoInkRole r : kRoles) {
      if (GetInkLimitIds(g).IdOf(r) != id) continue;
      group = g;
      role = r;
      return true;
    }
  }
  return false;
}

// A word must be an integer to its last character: "50 40 40 100 Lock" gives four values, while
// "50 12.5 40" gives just 50. Numbers too large for int are clamped, not dropped.
std::vector<int> ReadLeadingIntegers(const VoString& text) {
  std::vector<int> values;
  std::vector<VoString> words;
  text.Tokenize(words);
  for (const VoString& word : words) {
    const char* s = word.GetCString();
    char* end = nullptr;
    errno = 0;
    const long value = strtol(s, &end, 10);
    if (end == s || *end != '\0') break;
    values.push_back(static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
  }
  return values;
}

// Works in steps that build on each other: the changed limit pulls the other along, black is
// clamped to what the channels allow, and in Custom mode the ink values are fitted to black and
// the limits then to the values. setBlack and setTotal also flag both controls of their limit for
// rewriting, so later steps should change limits through them.
VoInkLimitResult SyncInkLimitValues(VoInkRole role, const VoInkLimitValues& in, VoInkBlackPoint* blackPoint,
                                    const std::function<bool(int)>& channelActive) {
  VoInkLimitResult r;
  r.total = in.total;
  r.black = in.black;
  auto setBlack = [&r](int value) {
    r.black = value;
    r.writeBlackSlider = r.writeBlackText = true;
  };
  auto setTotal = [&r](int value) {
    r.total = value;
    r.writeTotalSlider = r.writeTotalText = true;
  };

  if (role == VoInkRole::Mode && blackPoint) blackPoint->SetMode(in.mode);
  // Black may not exceed the total, and the limit the user moved wins: lowering the total to 250
  // pulls a black of 300 down to 250, while raising black to 300 lifts a total of 250. A moved
  // slider just refreshes its text; an edited text refreshes its slider too.
  if (IsTotal(role)) {
    if (r.black > r.total) setBlack(r.total);
    r.writeTotalText = true;
    r.writeTotalSlider |= role == VoInkRole::TotalText;
  } else if (IsBlack(role)) {
    if (r.black > r.total) setTotal(r.black);
    r.writeBlackText = true;
    r.writeBlackSlider |= role == VoInkRole::BlackText;
  } else if (IsMaxBlack(role)) {
    r.writeMaxBlackText = true;
    if (blackPoint) blackPoint->SetInputValue(3, in.maxBlack);
  }

  r.modeText = blackPoint ? blackPoint->GetValueText() : VoString();
  // Each value in the text stands for one channel of up to 100. With four values the bounds become
  // 100 and 400, so a black of 80 is raised to 100 and one of 450 lowered to 400.
  const int channelLimit = kChannelMax * r.modeText.CountTokens();
  // Shown as it is sent: a clamped black is written back to its controls.
  const int low = std::min(channelLimit, kChannelMax), high = std::max(channelLimit, kChannelMax);
  if (r.black < kChannelMax && r.black < channelLimit) setBlack(low);
  if (r.black > kChannelMax && r.black > channelLimit) setBlack(high);
  // Read again because black may just have been clamped; the text must be balanced for the black
  // that is returned.
  if (blackPoint) r.modeText = blackPoint->GetBalancedValue(r.black);

  if (in.mode != kCustomMode) return r;
  std::vector<int> values = ReadLeadingIntegers(r.modeText);
  // Without values there is nothing the limits could follow.
  if (values.empty()) return r;
  // Only a change of the total or black limit reshapes the ink values. After other changes the
  // values stand, and the limits follow them below.
  if (Sum(values) != r.black && (IsTotal(role) || IsBlack(role))) {
    SpreadOverCMY(values, r.black, channelActive);
    if (blackPoint) {
      for (int i = 0; i < 3 && i < static_cast<int>(values.size()); ++i) blackPoint->SetInputValue(i, values[i]);
      r.modeText = blackPoint->GetBalancedValue(r.black);
    }
  }
  // Black takes the sum the values really reach, at most 400, since rounding, full inks or
  // inactive channels can keep the spread from meeting the requested black. The total is raised
  // when it would lie below that sum, but not lowered.
  if (IsTotal(role) || IsBlack(role) || IsMaxBlack(role) || role == VoInkRole::BlackPoint) {
    const int limit = std::min(Sum(values), kInkLimitMax);
    if (limit != r.black) setBlack(limit);
    if (limit > r.total) setTotal(limit);
  }
  return r;
}

bool VoInkLimitMemo::Take(intptr_t target, const VoString& modeText, int total, int black) {
  auto found = sent.find(target);
  const bool locked = modeText.Find("Lock") >= 0;
  if (found != sent.end() && !locked && found->second.modeText == modeText && found->second.total == total &&
      found->second.black == black)
    return false;
  sent[target] = {modeText, total, black};
  return true;
}

// A context sent nothing yet gets every limit on its first commit anyway.
void VoInkLimitMemo::SetTotal(intptr_t target, int total) {
  if (auto found = sent.find(target); found != sent.end()) found->second.total = total;
}

// After Take has remembered a black of 300, SetBlack with 250 makes the next Take with 300 return
// true, although the caller's own limits did not change.
void VoInkLimitMemo::SetBlack(intptr_t target, int black) {
  if (auto found = sent.find(target); found != sent.end()) found->second.black = black;
}

// The finite test and the clamp must come before the cast, because converting a double outside the
// range of int is undefined. The cast drops the fraction: 99.9 reads 99.
int ReadInkAmount(const VoString& text) {
  const double amount = text.ToDouble();
  if (!std::isfinite(amount)) return 0;
  return static_cast<int>(std::clamp(amount, -1e6, 1e6));
}
