#include "VoBlackPointBalance.h"

#include <algorithm>
#include <vector>

#include "VoColorSpace.h"

namespace {

// Positions of the inks the rule treats apart; the chromatic list of the page does not move them.
constexpr size_t kBlack = 3;
constexpr int64_t kMaxLimit = 400;
constexpr int64_t kMaxValue = 100;

}  // namespace

VoString VoBlackPointBalance::GetBalancedValue(const VoString& values, int mode, int limit,
                                               uint32_t enabledInputs) {
  const VoString modeName = GetBlackPointModeName(mode);
  if (mode == ModeLock || mode == ModeProfile) return values + " " + modeName;

  // 64 bits: the sums of a dozen clamped ints cannot overflow.
  std::vector<int64_t> v;
  int pos = 0;
  for (VoString word = values.GetNextToken(&pos); !word.IsEmpty(); word = values.GetNextToken(&pos))
    v.push_back(word.ToInt());
  const size_t n = v.size();

  const int64_t shared = n < 2 ? 1 : static_cast<int64_t>(std::min<size_t>(n, 4));
  const int64_t divisor = std::max<int64_t>(shared - 1, 1);
  const int64_t black = n > kBlack ? v[kBlack] : kMaxValue;
  auto keeps = [&](size_t i) {
    return mode == ModeBalanceCMY && i < 32 && ((enabledInputs >> i) & 1u) != 0;
  };
  int64_t others = 0;
  for (size_t i = kBlack + 1; i < n; ++i)
    if (keeps(i)) others += v[i];

  int64_t total = limit;
  if (total <= 0) {
    total = others;
    for (size_t i = 0; i < std::min<size_t>(n, kBlack + 1); ++i) total += v[i];
  }
  const int64_t m = std::min(total, kMaxLimit);
  // Division truncates toward zero, as the limit texts were always computed.
  const int64_t each = std::min((m - black - others + 2) / divisor, kMaxValue);

  VoString result;
  for (size_t i = 0; i < n; ++i) {
    int64_t value = 0;
    if (i < 2)
      value = each;
    else if (i == 2)
      value = std::min(m - 2 * each - black - others, kMaxValue);
    else if (i == kBlack)
      value = black;
    else
      value = keeps(i) ? v[i] : 0;
    VoString number;
    number.Format("%lld", static_cast<long long>(value));
    if (i > 0) result += " ";
    result += number;
  }
  return result + " " + modeName;
}
