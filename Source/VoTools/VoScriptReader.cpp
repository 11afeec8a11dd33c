#include "VoScriptReader.h"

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
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    while (i < n && IsSeparator(text[i])) ++i;
    if (i >= n) break;
    size_t start = i;
    if (quoted && text[i] == '"') {
      ++i;
      while (i < n && !(text[i] == '"' && text[i - 1] != '\\')) ++i;
      if (i < n) ++i;  // the closing quote ends the word
    } else {
      while (i < n && !IsSeparator(text[i])) ++i;
    }
    m_words.push_back({start, i - start});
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
  std::string big;
  char* buf = small;
  if (word.size() >= sizeof small) {
    big.assign(word);
    buf = big.data();
  } else {
    word.copy(small, word.size());
    small[word.size()] = '\0';
  }
  if (commaIsPoint) {
    for (char* p = buf; *p; ++p)
      if (*p == ',') {
        *p = '.';
        break;
      }
  }
  double v = strtod_l(buf, nullptr, CLocale());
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
