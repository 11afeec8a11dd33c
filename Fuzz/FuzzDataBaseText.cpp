// The data-base text reader takes any bytes; what it reads writes back and reads again into the
// same tree, so that writing that tree gives the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "VoDataBase.h"
#include "VoError.h"
#include "VoFuzzNoCaches.h"

namespace {

bool HasNul(const VoString& s) {
  return memchr(s.GetCString(), 0, static_cast<size_t>(s.GetLength())) != nullptr;
}

// What the text form cannot carry back: a bare key starting with "{", "}" or "<" reads as
// structure, a reserved entry left over after the info block was taken becomes the info, and a
// NUL byte ends a quoted text.
bool WritesBack(const VoDataBase& db) {
  for (int32_t i = 0; i < db.GetCount(); ++i) {
    const VoString& key = db.GetKey(i);
    char first = key.GetLength() > 0 ? key.GetCString()[0] : 0;
    if (first == '{' || first == '}' || first == '<' || key == "_DBInfo") return false;
    if (HasNul(key) || HasNul(db.GetValue(i))) return false;
    if (db.GetChild(i) && !WritesBack(*db.GetChild(i))) return false;
  }
  return !db.GetInfo() || WritesBack(*db.GetInfo());
}

VoRef<VoDataBase> NewDb() {
  VoRef<VoDataBase> db;
  db.Attach(new VoDataBase);
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  VoRef<VoDataBase> db = NewDb();
  bool complete = true;
  try {
    db->SetText(VoString(reinterpret_cast<const char*>(data), static_cast<int>(size)));
  } catch (const VoError& e) {
    if (e.code != ErrSyntax && e.code != ErrIndex) abort();
    complete = false;
  }
  // Whatever was read, complete or not, writes without fault.
  VoString first = db->GetText();
  if (!complete || !WritesBack(*db)) return 0;
  // A first key that begins with the byte-order mark loses it when read again.
  if (first.GetLength() >= 3 && memcmp(first.GetCString(), "\xEF\xBB\xBF", 3) == 0) return 0;

  VoRef<VoDataBase> again = NewDb();
  again->SetText(first);
  // The line end is taken from the first one in the text, which may sit inside a quoted value.
  again->SetLineEnd(db->GetLineEnd());
  VoString second = again->GetText();
  if (first.GetLength() != second.GetLength() ||
      memcmp(first.GetCString(), second.GetCString(), static_cast<size_t>(first.GetLength())) != 0) {
    fprintf(stderr, "round trip differs:\n--- first\n%s\n--- second\n%s\n", first.GetCString(), second.GetCString());
    abort();
  }
  return 0;
}
