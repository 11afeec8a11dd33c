/*
 * Holds the texts of one language file in a VoDataBase: an entry for each key, with a child for
 * each language code. ReadFile checks the bytes as it reads them and passes them to SetText, which
 * unscrambles, converts line ends and parses. Lookup tries the chosen language, then English, then
 * the caller's default, which it can also record. The key index gives positions within the parsed
 * strings, so the two have to be reset, copied and used together.
 */
#include "VoStringDB.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "VoError.h"
#include "VoFile.h"
#include "VoLanguage.h"

namespace {

// Languages that get an empty slot when a missing key is recorded, so translators see it.
const char* const kRecordedLanguages[] = {"ger", "fra", "spa", "ita", "jap"};

VoString PathOf(const VoString& key, const char* code) {
  VoString path = key;
  path += "/";
  path += code;
  return path;
}

// A key that is one component of a path: found among the top-level keys as it stands.
bool IsPlainKey(const VoString& key) {
  // Both slashes separate the components of a path. A key holding either one is not looked up
  // through the index but by its path.
  const char* bytes = key.GetCString();
  const size_t length = static_cast<size_t>(key.GetLength());
  return length > 0 && !memchr(bytes, '/', length) && !memchr(bytes, '\\', length);
}

// The file's bytes, checked as they come in: a file of no text is refused at its first NUL byte,
// one too large for a strings file before anything is read.
VoString ReadText(const VoString& path) {
  int fd = -1;
  uint64_t size = 0;
  const VoOpenResult opened = VoOpenFile(path.GetCString(), O_RDONLY, &fd, &size);
  if (opened == VoOpenResult::NoFile) VO_THROW_MSG(ErrFileNotOpen, "no regular file");
  if (opened != VoOpenResult::Opened)
    VO_THROW_MSG(ErrFileNotOpen, (VoString("cannot be opened: ") + strerror(errno)).GetCString());
  // Closes the descriptor on each way out, including the errors thrown below.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  auto tooLarge = [](uint64_t bytes) {
    VoString reason;
    reason.Format("%llu bytes or more, larger than any strings file (at most %llu MB)",
                  static_cast<unsigned long long>(bytes),
                  static_cast<unsigned long long>(VoStringDB::kMaxFileBytes >> 20));
    VO_THROW_MSG(ErrTooLarge, reason.GetCString());
  };
  if (size > VoStringDB::kMaxFileBytes) tooLarge(size);
  // What the file grew by since its size was taken is read too, up to the bound.
  constexpr size_t kChunk = size_t(1) << 20;
  // The extra byte lets the end of the file show without growing the buffer: for 100 bytes the
  // buffer has 101, the first read can fill 100 and the next, asking for one byte, returns 0.
  std::vector<char> bytes(static_cast<size_t>(size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      // A full buffer means that the file has grown, so the bound is checked again before more
      // room is made.
      if (done > VoStringDB::kMaxFileBytes) tooLarge(done);
      bytes.resize(done + kChunk);
    }
    const ssize_t got = read(fd, bytes.data() + done, std::min(kChunk, bytes.size() - done));
    // A read interrupted by a signal has taken nothing and is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) VO_THROW_MSG(ErrFileNotOpen, (VoString("cannot be read: ") + strerror(errno)).GetCString());
    if (got == 0) break;
    // Just the bytes of this read are searched, but the position reported counts from the start of
    // the file.
    if (const void* nul = memchr(bytes.data() + done, 0, static_cast<size_t>(got))) {
      VoString reason;
      reason.Format("a NUL byte at byte %zu: no UTF-8 text",
                    static_cast<size_t>(static_cast<const char*>(nul) - bytes.data()));
      VO_THROW_MSG(ErrSyntax, reason.GetCString());
    }
    done += static_cast<size_t>(got);
  }
  return VoString(bytes.data(), static_cast<int>(done));
}

}  // namespace

VoStringDB::VoStringDB() : languageCode("eng") { strings.Attach(new VoDataBase()); }

VoStringDB::VoStringDB(const VoStringDB& other)
    : languageCode(other.languageCode),
      languageIndex(other.languageIndex),
      file(other.file),
      modified(other.modified),
      scrambled(other.scrambled),
      index(other.index) {
  // The copy gets a VoDataBase of its own instead of a second reference to the same one. The index
  // copied above fits it, since the entries stand at the same positions.
  strings.Attach(new VoDataBase(*other.strings));
}

VoStringDB& VoStringDB::operator=(const VoStringDB& other) {
  if (this != &other) {
    languageCode = other.languageCode;
    languageIndex = other.languageIndex;
    file = other.file;
    modified = other.modified;
    scrambled = other.scrambled;
    strings.Attach(new VoDataBase(*other.strings));
    index = other.index;
  }
  return *this;
}

VoStringDB::~VoStringDB() = default;

VoString VoStringDB::Lookup(const VoString& key, const VoString& defaultText, bool record) {
  // The test language shows the key itself: "OK" appears as "-OK-", whether or not it has a text.
  // A text that appears without dashes did not come through this look-up.
  if (languageIndex == VoLanguage::kTestLanguage && key != "Application") {
    VoString shown("-");
    shown += key;
    shown += "-";
    return shown;
  }

  VoString found;
  try {
    found = Find(key, languageCode.GetCString());
    if (found.IsEmpty()) found = Find(key, "eng");
  } catch (const VoError&) {
    // A key that the data base refuses is treated like one that is missing.
    found = VoString();
  }
  if (!found.IsEmpty()) return found;

  if (record) {
    modified = true;
    try {
      // A key that exists but has no usable text takes the paths below, because appending it here
      // would give the data base the same key twice.
      if (IsPlainKey(key) && index.Find(*strings, key) < 0) {
        // A new key is appended whole, as the paths below would make it.
        VoRef<VoDataBase> texts;
        texts.Attach(new VoDataBase);
        // These slots stay empty and so read as missing; a later Lookup in one of these languages
        // goes on to the English text.
        for (const char* code : kRecordedLanguages) texts->AddEntry(code, "");
        texts->AddEntry("eng", defaultText);
        strings->AddEntry(key, VoString(), texts.Get());
        return defaultText;
      }
      for (const char* code : kRecordedLanguages) strings->SetString(PathOf(key, code), "");
      strings->SetString(PathOf(key, "eng"), defaultText);
    } catch (const VoError&) {
      // A key the data base cannot hold stays unrecorded; the caller still gets its default.
    }
  }
  return defaultText;
}

void VoStringDB::ReadFile(const VoFileSpec& spec, const VoString& lineEnd) {
  file = spec;
  if (FileExists(spec)) SetText(ReadText(spec.GetOSPath()), lineEnd);
  modified = false;
}

void VoStringDB::SetText(const VoString& text, const VoString& lineEnd) {
  VoString plain = text;
  // Unscramble changes the text in place and tells whether it was scrambled. It comes first, since
  // line ends are to be converted in the plain text.
  scrambled = plain.Unscramble();
  plain = plain.ConvertLineEnds(lineEnd);
  // Positions found in the old strings mean nothing in the new ones; resetting before the parse
  // covers a parse that throws as well.
  index.Reset();
  strings->SetText(plain);
  strings->SetInfo("Type", "StringDB");
  modified = false;
}

VoString VoStringDB::Find(const VoString& key, const char* code) {
  if (!IsPlainKey(key)) return strings->GetString(PathOf(key, code), "");
  const int32_t i = index.Find(*strings, key);
  // A key that is not there, an entry without children and a missing language code all end in the
  // same empty text.
  const VoDataBase* texts = i < 0 ? nullptr : strings->GetChild(i);
  const int32_t found = texts ? texts->FindKey(code) : -1;
  return found < 0 ? VoString() : texts->GetValue(found);
}

VoString VoStringDB::GetInfo(const VoString& key, const VoString& defaultText) const {
  try {
    return strings->GetInfoString(key, defaultText);
  } catch (const VoError&) {
    return defaultText;
  }
}

VoString VoStringDB::GetKey(int i) const { return strings->GetKey(i); }

int VoStringDB::GetCount() const { return strings->GetCount(); }

void VoStringDB::SetLanguage(int index) {
  // Index and code are set together from the clamped value: an index of 99 becomes 0 and "eng".
  languageIndex = VoLanguage::ClampIndex(index);
  languageCode = VoLanguage::GetLanguageCode(languageIndex);
}
