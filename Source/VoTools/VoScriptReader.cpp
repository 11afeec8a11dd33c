#include "VoScriptReader.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <climits>
#include <locale.h>
#include <string>

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Numbers in scripts never follow the user's locale.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

VoScriptReader::VoScriptReader(std::string_view text, bool quoted) : m_text(text) {
  // Two passes: count, then record; growing the list would cost more than counting.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t n = text.size();
    size_t i = 0, count = 0;
    while (i < n) {
      while (i < n && IsSeparator(text[i])) ++i;
      if (i >= n) break;
      const size_t start = i;
      if (quoted && text[i] == '"') {
        ++i;
        while (i < n && !(text[i] == '"' && text[i - 1] != '\\')) ++i;
        if (i < n) ++i;  // the closing quote ends the word
      } else {
        while (i < n && !IsSeparator(text[i])) ++i;
      }
      if (pass == 1) m_words.push_back({start, i - start});
      ++count;
    }
    if (pass == 0) m_words.reserve(count);
  }
}

std::string_view VoScriptReader::Next() {
  if (AtEnd()) return {};
  const Word& w = m_words[m_next++];
  return m_text.substr(w.pos, w.len);
}

void VoScriptReader::SkipComment() {
  if (m_next == 0) return;
  const Word& w = m_words[m_next - 1];
  size_t end = w.pos + w.len;
  // The separator right after the comment word may itself end the line.
  while (end < m_text.size() && !IsLineEnd(m_text[end])) ++end;
  while (!AtEnd() && m_words[m_next].pos < end) ++m_next;
}

double VoScriptReader::ParseReal(std::string_view word, bool commaIsPoint) {
  if (word.empty()) return 0.0;
  char small[64];
  if (commaIsPoint) {
    const size_t comma = word.find(',');
    if (comma != std::string_view::npos && word.size() <= sizeof small) {
      word.copy(small, word.size());
      small[comma] = '.';
      word = std::string_view(small, word.size());
    } else if (comma != std::string_view::npos) {
      std::string copy(word);
      copy[comma] = '.';
      return ParseReal(copy, false);
    }
  }
  // The leading part that reads as a number counts, as the C library reads it.
  std::string_view digits = word;
  if (digits[0] == '+') {
    digits.remove_prefix(1);
    if (digits.empty() || digits[0] == '-' || digits[0] == '+') return 0.0;
  }
  double v = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Overflow and underflow as the C library gives them: infinity or a tiny value.
    std::string copy(digits.substr(0, static_cast<size_t>(end - digits.data())));
    v = strtod_l(copy.c_str(), nullptr, CLocale());
  } else if (ec != std::errc()) {
    return 0.0;
  }
  return std::isnan(v) ? 0.0 : v;
}

int VoScriptReader::ParseInt(std::string_view word) {
  size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
  long long v = 0;
  for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
    v = v * 10 + (word[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return static_cast<int>(v);
}

double VoScriptReader::Real() { return ParseReal(Next(), false); }
double VoScriptReader::CommaReal() { return ParseReal(Next(), true); }
int VoScriptReader::Int() { return ParseInt(Next()); }
