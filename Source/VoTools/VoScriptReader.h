// Word reader of the view scripts (graph script and 3D drawing script).
// Blanks, TABs, CR and LF separate words. With quoting on, a word that starts with a double
// quote runs to the next double quote not preceded by a backslash, blanks included, and ends
// there; quotes and backslashes stay in the word.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class VoScriptReader {
public:
  VoScriptReader(std::string_view text, bool quoted);

  bool AtEnd() const { return m_next >= m_words.size(); }
  // Where the next word starts in the text; the text's size when no word is left. A reader of
  // the text from there reads the same words.
  size_t Offset() const { return AtEnd() ? m_text.size() : m_words[m_next].pos; }
  // Words not yet read; bounds counts that a script states for itself.
  size_t WordsLeft() const { return m_words.size() - m_next; }

  // The next word; an empty view when no word is left.
  std::string_view Next();

  static bool IsComment(std::string_view word) { return !word.empty() && word[0] == '#'; }
  // After a comment word: skips the rest of the line the comment word stands on.
  void SkipComment();

  // Arguments. A missing word reads 0, and so does a word that is no number.
  double Real();       // decimal notation with a point: "1.5", "-2", "1e-3"
  double CommaReal();  // the same, the first comma counting as the decimal point
  int Int();           // base-10 integer from the leading digits: "2.7" reads 2

  static double ParseReal(std::string_view word, bool commaIsPoint);
  static int ParseInt(std::string_view word);

private:
  struct Word {
    size_t pos;
    size_t len;
  };
  std::string_view m_text;
  std::vector<Word> m_words;
  size_t m_next = 0;
};
