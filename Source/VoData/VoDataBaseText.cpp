// The text form of VoDataBase: the writer and the reader.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "VoDataBase.h"
#include "VoDataBaseLayout.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoFile.h"
#include "VoFileSpec.h"

namespace {

// Read once per conversion and handed down as a parameter, so a switch from another thread cannot
// mix the two forms in one text or make the counting and the writing pass disagree.
std::atomic<bool> gAngleBracketForm{false};

constexpr int kChannelDataBase = 6;

// Between entries a zero byte is skipped like a blank. IsSpaceOrLine leaves it out, so a zero byte
// alone does not cause quoting.
inline bool IsBlank(unsigned char c) { return c == 0 || c == '\t' || c == '\n' || c == '\r' || c == ' '; }
inline bool IsSpaceOrLine(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A backslash alone needs no quotes, because unquoted tokens are read back without unescaping:
// C:\dir is written and read as it stands.
bool HasQuoteTrigger(const VoString& text) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text.GetCString());
  for (int i = 0, n = text.GetLength(); i < n; ++i)
    if (IsSpaceOrLine(s[i]) || s[i] == '"') return true;
  return false;
}

// The writer runs twice: once counting the bytes, once appending them to a string made that
// large, so that a big text is built without a single reallocation.
struct ByteCounter {
  void append(const char*, size_t n) { size += n; }
  void append(size_t n, char) { size += n; }
  size_t size = 0;
};

struct TextAppender {
  void append(const char* bytes, size_t n) {
    if (n) text.Append(bytes, static_cast<int>(n));
  }
  void append(size_t n, char c) {
    // Long runs go out in pieces: 150 tabs become 64, 64 and 22.
    char run[64];
    memset(run, c, sizeof run);
    while (n > 0) {
      size_t k = n < sizeof run ? n : sizeof run;
      text.Append(run, static_cast<int>(k));
      n -= k;
    }
  }
  VoString text;
};

template <class Out>
void AppendText(Out& out, const char* text) {
  out.append(text, strlen(text));
}

template <class Out>
void AppendQuoted(Out& out, const VoString& text) {
  const char* s = text.GetCString();
  int n = text.GetLength();
  out.append("\"", 1);
  // Start of the bytes not yet written. At an escaped byte it is set to that byte itself, which
  // then leads the next run: for a"b the pieces are a, a backslash, then "b.
  int from = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] != '"' && s[i] != '\\') continue;
    out.append(s + from, static_cast<size_t>(i - from));
    out.append("\\", 1);
    from = i;
  }
  out.append(s + from, static_cast<size_t>(n - from));
  out.append("\"", 1);
}

template <class Out>
void AppendBare(Out& out, const VoString& text) {
  out.append(text.GetCString(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

// Writer and reader work on raw bytes; they live in one class that may reach the entries.
class VoDataBaseText {
public:
  template <class Out>
  static void Write(const VoDataBase& db, Out& out, int depth, const VoString& lineEndText, bool angle);
  // The text of the tree at a depth, with the outer braces of the angle-bracket form when asked.
  static VoString Text(const VoDataBase& db, int depth, const VoString& lineEndText, bool angle, bool wrap);
  static void Read(VoDataBase& db, const VoString& text, VoDataBaseLayout* layout = nullptr);

private:
  // The sub-tree in braces, one level deeper than the entry that holds it.
  template <class Out>
  static void WriteBlock(const VoDataBase& db, Out& out, int depth, const VoString& lineEndText, bool angle);

  // The text is not copied, so the caller's string must outlive the reader and stay unchanged.
  VoDataBaseText(const char* text, size_t length, const VoString& lineEnd)
      : s(reinterpret_cast<const unsigned char*>(text)), n(length), lineEnd(lineEnd) {}

  int NextSignificant();
  void SkipLine();
  void ParseBlock(VoDataBase& db, int depth);
  // Gives the position after the entry's value.
  size_t ParseEntry(VoDataBase& db, size_t start);
  // The token VoString::GetNextToken gives from `pos`; `lineOnly` takes CR and LF as the only
  // delimiters, otherwise blank, TAB, CR and LF delimit.
  void NextToken(bool quoted, bool lineOnly, size_t* begin, size_t* end);
  VoString MakeText(size_t begin, size_t end, bool unquote) const;

  const unsigned char* s;
  size_t n;
  size_t pos = 0;
  VoString lineEnd;
  VoDataBaseLayout* layout = nullptr;
};

// Runs once for each output type, and both runs must produce the same number of bytes, so nothing
// here may depend on the output. Each entry takes a line of its own, with its sub-tree in braces
// on the lines after it, which is how the reader knows whose block it is.
template <class Out>
void VoDataBaseText::Write(const VoDataBase& db, Out& out, int depth, const VoString& lineEndText, bool angle) {
  const char* L = lineEndText.GetCString();
  size_t Ln = static_cast<size_t>(lineEndText.GetLength());
  if (db.info) {
    out.append(static_cast<size_t>(depth), '\t');
    // The angle form quotes the reserved key like every other, so that the reader takes it back.
    AppendText(out, angle ? "<\"_DBInfo\" = \"\">" : "_DBInfo =");
    out.append(L, Ln);
    WriteBlock(*db.info, out, depth, lineEndText, angle);
  }
  for (const VoDataBaseEntry& e : db.entries) {
    out.append(static_cast<size_t>(depth), '\t');
    if (angle) out.append("<", 1);
    const VoString& key = e.key;
    // A bare key starting like a comment, a block, the angle form or a byte-order mark would read
    // back as that.
    const bool markFirst = key.GetLength() >= 3 && memcmp(key.GetCString(), "\xEF\xBB\xBF", 3) == 0;
    // An empty key is quoted because the reader would otherwise take the "=" as the key. That test
    // also has to come before the one that looks at the first byte.
    if (angle || key.IsEmpty() || memchr("#{}<", key.GetCString()[0], 4) || markFirst || HasQuoteTrigger(key))
      AppendQuoted(out, key);
    else
      AppendBare(out, key);
    out.append(" = ", 3);
    // A value needs fewer cases than a key: a bare value is taken raw up to the line end, so a
    // leading "#" or "{" is plain text there.
    if (angle || HasQuoteTrigger(e.value))
      AppendQuoted(out, e.value);
    else
      AppendBare(out, e.value);
    if (angle) out.append(">", 1);
    out.append(L, Ln);
    if (e.child) WriteBlock(*e.child, out, depth, lineEndText, angle);
  }
}

template <class Out>
void VoDataBaseText::WriteBlock(const VoDataBase& db, Out& out, int depth, const VoString& lineEndText, bool angle) {
  const char* L = lineEndText.GetCString();
  size_t Ln = static_cast<size_t>(lineEndText.GetLength());
  out.append(static_cast<size_t>(depth), '\t');
  out.append("{", 1);
  out.append(L, Ln);
  Write(db, out, depth + 1, lineEndText, angle);
  out.append(static_cast<size_t>(depth), '\t');
  out.append("}", 1);
  out.append(L, Ln);
}

VoString VoDataBaseText::Text(const VoDataBase& db, int depth, const VoString& L, bool angle, bool wrap) {
  // The depth is cast to size_t as a count of tabs, and a negative one would turn into a huge
  // number.
  if (depth < 0) depth = 0;
  size_t Ln = static_cast<size_t>(L.GetLength());
  ByteCounter counter;
  if (wrap) counter.append(1 + Ln, ' ');
  Write(db, counter, depth, L, angle);
  if (wrap) counter.append(1 + Ln, ' ');
  // String lengths are int, so the total is checked before the cast below.
  if (counter.size >= static_cast<size_t>(INT_MAX)) VO_THROW(ErrTooLarge);
  TextAppender out;
  out.text = VoString(static_cast<int>(counter.size));
  if (wrap) {
    out.append("{", 1);
    out.append(L.GetCString(), Ln);
  }
  Write(db, out, depth, L, angle);
  if (wrap) {
    out.append("}", 1);
    out.append(L.GetCString(), Ln);
  }
  return out.text;
}

// Leaves pos on the first byte of the next line, where the block comment loop looks for "#}". CR
// LF and LF CR each count as one line end.
void VoDataBaseText::SkipLine() {
  while (pos < n) {
    unsigned char c = s[pos++];
    if (c == '\r') {
      if (pos < n && s[pos] == '\n') ++pos;
      return;
    }
    if (c == '\n') {
      if (pos < n && s[pos] == '\r') ++pos;
      return;
    }
  }
}

// Gives the next byte that is neither blank nor part of a comment, or -1 at the end of the text.
// The byte is already consumed, so its own position is pos - 1, which ParseBlock relies on for the
// start of an entry.
int VoDataBaseText::NextSignificant() {
  for (;;) {
    if (pos >= n) return -1;
    unsigned char c = s[pos++];
    if (IsBlank(c)) continue;
    if (c != '#') return c;
    if (pos >= n) return -1;
    if (s[pos] != '{') {
      SkipLine();
      continue;
    }
    // Block comment: whole lines up to one that begins with "#}".
    SkipLine();
    for (;;) {
      if (pos >= n) return -1;
      // The closing mark counts only as the first two bytes of a line, and block comments do not
      // nest. What follows it on the same line is read as ordinary text. Without a closing mark
      // the rest of the text is comment.
      if (s[pos] == '#' && pos + 1 < n && s[pos + 1] == '}') {
        pos += 2;
        break;
      }
      SkipLine();
    }
  }
}

// An empty token, begin equal to end, means the text ended or a zero byte came first. After a bare
// token pos stands behind the delimiter, while end stands on it; callers that care which delimiter
// it was must go back to end.
void VoDataBaseText::NextToken(bool quoted, bool lineOnly, size_t* begin, size_t* end) {
  auto isDelimiter = [lineOnly](unsigned char c) {
    return c == '\n' || c == '\r' || (!lineOnly && (c == ' ' || c == '\t'));
  };
  unsigned char c = 0;
  for (;;) {
    if (pos >= n) {
      *begin = *end = n;
      return;
    }
    c = s[pos++];
    if (isDelimiter(c)) continue;  // every delimiter here is a blank: runs collapse
    if (c == 0) {
      *begin = *end = pos;
      return;
    }
    break;
  }
  *begin = pos - 1;
  *end = n;
  // The quotes stay part of the token, for MakeText to strip. Blanks and line ends inside them do
  // not end it, and without a closing quote it runs on to a zero byte or the end of the text.
  if (quoted && c == '"') {
    bool escaped = false;
    while (pos < n) {
      unsigned char b = s[pos++];
      if (b == 0 && !escaped) {
        *end = pos - 1;
        return;
      }
      if (escaped)
        escaped = false;
      else if (b == '\\')
        escaped = true;
      else if (b == '"') {
        *end = pos;
        return;
      }
    }
    return;
  }
  if (lineOnly) {
    // Bare values are the bulk of a text: a tight scan for the line end.
    size_t i = pos;
    while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
    if (i < n) {
      *end = i;
      pos = i + 1;
    } else {
      pos = n;
    }
    return;
  }
  while (pos < n) {
    unsigned char b = s[pos++];
    if (isDelimiter(b)) {
      *end = pos - 1;
      return;
    }
  }
}

VoString VoDataBaseText::MakeText(size_t begin, size_t end, bool unquote) const {
  const char* p = reinterpret_cast<const char*>(s) + begin;
  int len = static_cast<int>(end - begin);
  if (len <= 0) return VoString();
  if (!unquote || len < 2 || p[0] != '"' || p[len - 1] != '"') return VoString(p, len);
  if (len == 2) return VoString();
  // Inner bytes: a backslash before a quote or a backslash stands for that byte; before any
  // other byte both are kept.
  int last = len - 2;
  const char* q = static_cast<const char*>(memchr(p + 1, '\\', static_cast<size_t>(last)));
  if (!q) return VoString(p + 1, last);
  VoString out(len);
  int from = 1;
  // For "a\"b" with its quotes, len is 6 and last is 4. The backslash at 2 precedes a quote, so
  // byte 1 is copied and from becomes 3; the final append adds bytes 3 and 4, giving a"b. The
  // extra step over the second byte keeps it from starting an escape of its own.
  for (int i = static_cast<int>(q - p); i <= last; ++i) {
    if (p[i] != '\\' || i + 1 > last) continue;
    char next = p[i + 1];
    if (next == '"' || next == '\\') {
      out.Append(p + from, i - from);
      from = i + 1;
    }
    ++i;
  }
  out.Append(p + from, last + 1 - from);
  return out;
}

size_t VoDataBaseText::ParseEntry(VoDataBase& db, size_t start) {
  pos = start;
  size_t b, e;
  NextToken(true, false, &b, &e);
  VoString key = MakeText(b, e, b < e && s[b] == '"');
  NextToken(false, false, &b, &e);
  // The "=" has to be a token by itself: "a = 1" is an entry, but "a=1" is a single token and ends
  // up here. The length is tested first, so s[b] is not read for an empty token.
  if (e - b != 1 || s[b] != '=') {
    VoString message;
    message.Format("Missing \"=\" after \"%s\"", key.GetCString());
    throw VoError(ErrSyntax, message.GetCString(), __FILE__, __LINE__, 0);
  }
  // The value starts at the delimiter that ended "=", so that a line end there means "empty".
  VoString value;
  if (e < n) {
    // NextToken has moved past the delimiter. Without going back, "a =" followed by the line "b =
    // 2" would give a the value "b = 2".
    pos = e;
    while (pos < n && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    if (pos < n && s[pos] != '\r' && s[pos] != '\n') {
      bool quotedValue = s[pos] == '"';
      NextToken(quotedValue, !quotedValue, &b, &e);
      value = MakeText(b, e, quotedValue);
    }
  }
  VoDataBaseEntry entry;
  entry.key = key;
  entry.value = value;
  db.Append(entry);
  // For an empty value this is the position right after "=", so trailing blanks do not belong to
  // the entry.
  return e < n ? e : n;
}

// Reads entries until "}" or the end of the text, which closes open blocks without an error. Only
// depth 0 records positions, since the layout covers top-level entries alone.
void VoDataBaseText::ParseBlock(VoDataBase& db, int depth) {
  VoDataBaseLayout* spans = depth == 0 ? layout : nullptr;
  auto record = [&](size_t begin, size_t end) {
    if (spans) spans->entries.push_back({db.entries.GetAt(db.entries.GetCount() - 1).key, begin, end, end});
  };
  for (;;) {
    int c = NextSignificant();
    if (c < 0 || c == '}') {
      if (spans) spans->tail = c < 0 ? n : pos - 1;
      break;
    }
    if (c == '{') {
      // Limits the recursion here and, for trees read from text, in the writer as well.
      if (depth >= VoDataBase::kMaxDepth) VO_THROW_MSG(ErrSyntax, "Data base nested too deeply");
      VoRef<VoDataBase> child;
      child.Attach(new VoDataBase);
      child->lineEnd = lineEnd;
      ParseBlock(*child, depth + 1);
      // The block belongs to the entry read last and replaces a child it already had. A "{" before
      // the first entry asks for index -1, which is the ErrIndex case of SetText.
      db.entries[db.entries.GetCount() - 1].child = child;
      if (spans && !spans->entries.empty()) spans->entries.back().blockEnd = pos;
    } else if (c == '<') {
      const size_t begin = pos - 1;
      ParseEntry(db, pos);
      // Values must be quoted in this form: a bare one runs to the line end and would take the ">"
      // with it.
      if (NextSignificant() != '>') VO_THROW(ErrSyntax);
      record(begin, pos);
    } else {
      const size_t begin = pos - 1;
      // ParseEntry is evaluated before record runs, as it must be, because record takes the key
      // from the entry just appended.
      record(begin, ParseEntry(db, begin));
    }
  }
  // The reserved entry leaves the table and its sub-tree becomes the info block. The layout keeps
  // its position, so past that point layout indexes are one higher than entry indexes.
  int32_t i = db.FindKey(VoString("_DBInfo"));
  if (i >= 0) {
    db.info = db.entries.GetAt(i).child;
    db.entries.RemoveAt(i);
  }
}

void VoDataBaseText::Read(VoDataBase& db, const VoString& text, VoDataBaseLayout* layout) {
  db.entries.RemoveAll();
  if (layout) *layout = VoDataBaseLayout();
  db.lineEnd = text.DetectLineEnd();
  const char* data = text.GetCString();
  size_t length = static_cast<size_t>(text.GetLength());
  VoDataBaseText reader(data, length, db.lineEnd);
  reader.layout = layout;
  size_t start = (length > 2 && memcmp(data, "\xEF\xBB\xBF", 3) == 0) ? 3 : 0;
  reader.pos = start;
  // A document wrapped in "{ }" ends at the matching "}".
  if (reader.NextSignificant() != '{') reader.pos = start;
  reader.ParseBlock(db, 0);
}

VoString VoDataBase::ToText(int depth, const VoString& lineEndText) const {
  return VoDataBaseText::Text(*this, depth, lineEndText, IsAngleBracketForm(), false);
}

VoString VoDataBase::GetText() const {
  VoString L = lineEnd.IsEmpty() ? VoString("\r\n") : lineEnd;
  bool angle = IsAngleBracketForm();
  return VoDataBaseText::Text(*this, angle ? 1 : 0, L, angle, angle);
}

void VoDataBase::SetText(const VoString& text) { VoDataBaseText::Read(*this, text); }

void VoDataBaseLayout::Read(VoDataBase& db, const VoString& text) { VoDataBaseText::Read(db, text, this); }

namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

bool VoDataBaseLayout::StartsLine(const VoString& text, size_t at) {
  const char* s = text.GetCString();
  while (at > 0 && (s[at - 1] == ' ' || s[at - 1] == '\t')) --at;
  return at == 0 || IsLineEnd(s[at - 1]);
}

bool VoDataBaseLayout::EndsLine(const VoString& text, size_t at) {
  const char* s = text.GetCString();
  const size_t size = static_cast<size_t>(text.GetLength());
  while (at < size && (s[at] == ' ' || s[at] == '\t')) ++at;
  return at == size || IsLineEnd(s[at]);
}

// The text must be the one given to Read, because the entries hold byte offsets into it. With "a =
// 1" and "b = 2" on two lines, setting b to 3 and c to 4 copies the first line, writes "b = 3"
// over the second and adds "c = 4" after it.
VoString VoDataBaseLayout::SetValues(const VoString& text, const std::vector<std::pair<VoString, VoString>>& values,
                                     const VoString& lineEnd) const {
  const char* source = text.GetCString();
  const size_t size = static_cast<size_t>(text.GetLength());
  auto view = [](const VoString& s) { return std::string_view(s.GetCString(), static_cast<size_t>(s.GetLength())); };
  auto entryText = [](const std::pair<VoString, VoString>& value) {
    // Going through the writer gives the new entry the same quoting and form as any written text.
    // The empty line end keeps it on one line.
    VoDataBase entry;
    entry.AddEntry(value.first, value.second);
    return entry.ToText(0, VoString());
  };
  std::unordered_map<std::string_view, size_t> wanted;
  for (size_t i = 0; i < values.size(); ++i) wanted.emplace(view(values[i].first), i);
  std::vector<bool> placed(values.size());
  std::string result;
  result.reserve(size);
  size_t from = 0;
  for (const Entry& at : entries) {
    const auto it = wanted.find(view(at.key));
    if (it == wanted.end() || placed[it->second]) continue;
    placed[it->second] = true;
    result.append(source + from, at.begin - from);
    result.append(view(entryText(values[it->second])));
    // Whatever followed the old entry on its line stays apart from the new one.
    if (!EndsLine(text, at.end)) result.append(view(lineEnd));
    // Copying resumes at end, not blockEnd, so the entry's sub-tree stays as written.
    from = at.end;
  }
  // The end may not fall before from, or the unsigned length in the next append would wrap around.
  const size_t end = std::max(std::min(tail, size), from);
  result.append(source + from, end - from);
  bool first = true;
  for (size_t i = 0; i < values.size(); ++i) {
    if (placed[i]) continue;
    // Only the first added entry can land in the middle of a line; each one after it follows a
    // line end written here.
    if (first && !StartsLine(text, end)) result.append(view(lineEnd));
    first = false;
    result.append(view(entryText(values[i])));
    result.append(view(lineEnd));
  }
  result.append(source + end, size - end);
  if (result.size() >= static_cast<size_t>(INT_MAX)) VO_THROW(ErrTooLarge);
  return VoString(result.data(), static_cast<int>(result.size()));
}

void VoDataBase::ReadFile(const VoFileSpec& spec) {
  VoString text;
  {
    // The inner scope ends the file object's life before parsing starts, so a syntax error is
    // thrown with the file no longer in use.
    VoFile file(spec, VoFile::ModeRead);
    file.ReadAllAsString(text, 0);
  }
  SetText(text);
  if (IsChannelEnabled(kChannelDataBase))
    DebugPrint(kChannelDataBase, "READ: %08lx %s\n", static_cast<unsigned long>(text.Hash()),
               spec.GetFileName().GetCString());
}

void VoDataBase::SetAngleBracketForm(bool on) { gAngleBracketForm = on; }

bool VoDataBase::IsAngleBracketForm() { return gAngleBracketForm; }
