/*
 * Looks up, creates, changes and merges entries of an ordered key/value tree addressed by paths
 * such as "a/b/c". FindPath does the walking, one component at a time, and gives back the data
 * base holding the last entry together with its index; the typed getters read that entry's text
 * and the setters replace it. Values are kept as text, so flags and numbers are converted on the
 * way. Keys may repeat, and a look-up by key takes the first match.
 */
#include "VoDataBase.h"

#include <cstring>

#include "VoError.h"

namespace {

bool KeyEquals(const VoString& key, const char* bytes, int n) {
  // Lengths are compared first, so memcmp stays within both texts, and an empty key matches only
  // an empty component. Case counts.
  return key.GetLength() == n && (n == 0 || memcmp(key.GetCString(), bytes, static_cast<size_t>(n)) == 0);
}

int32_t FindBytes(const VoArray<VoDataBaseEntry>& entries, const char* bytes, int n) {
  const VoDataBaseEntry* e = entries.GetData();
  for (int32_t i = 0, count = entries.GetCount(); i < count; ++i)
    if (KeyEquals(e[i].key, bytes, n)) return i;
  return -1;
}

VoDataBase* NewDataBase() { return new VoDataBase; }

}  // namespace

// Both objects hold the same child data bases afterwards, so a value set below the top level
// through one shows in the other. Top-level entries part at the first write, when operator[] makes
// the array unique.
VoDataBase::VoDataBase(const VoDataBase& other)
    : VoObject(other), entries(other.entries), lineEnd(other.lineEnd), info(other.info) {}

void VoDataBase::Append(const VoDataBaseEntry& entry) {
  const int32_t count = entries.GetCount();
  // With 1000 entries at the grow limit the step becomes 500, unless a larger one is already set.
  if (count >= entries.GetGrowLimit() && entries.GetMinGrow() < count / 2) entries.SetMinGrow(count / 2);
  entries.Add(entry);
}

void VoDataBase::AddEntry(const VoString& key, const VoString& value, VoDataBase* child) {
  VoDataBaseEntry entry;
  entry.key = key;
  entry.value = value;
  entry.child = child;
  Append(entry);
}

int32_t VoDataBase::FindKey(const VoString& key) const {
  return FindBytes(entries, key.GetCString(), key.GetLength());
}

void VoDataBase::Remove(const VoString& key) {
  int32_t i = FindKey(key);
  if (i >= 0) entries.RemoveAt(i);
}

// One leading "/" is skipped and one trailing "/" ignored, so "/a/b/" and "a/b" name the same
// entry; an empty path names the entry with the empty key. Escaping backslashes are not removed: a
// component is compared and stored byte for byte as the path has it.
VoDataBase* VoDataBase::FindPath(const VoString& path, int32_t* index, bool create) {
  if (index) *index = -1;
  const char* p = path.GetCString();
  int n = path.GetLength();
  int start = (n > 0 && p[0] == '/') ? 1 : 0;
  // The tree is walked recursively when written or freed: a path may not make it deeper than the
  // text reader would accept. Checked before anything is created.
  if (create) {
    int separators = 0;
    for (int k = start; k < n - 1; ++k) {
      if (p[k] == '\\' && (p[k + 1] == '/' || p[k + 1] == '\\'))
        ++k;
      else if (p[k] == '/')
        ++separators;
    }
    // "a/b/c" has two separators and needs three levels; 498 separators pass, 499 throw.
    if (separators >= kMaxDepth - 1) VO_THROW_MSG(ErrBadArgument, "Data base path nested too deeply");
  }
  VoDataBase* db = this;
  for (;;) {
    // The component ends at the next "/" that no backslash escapes.
    int end = start;
    while (end < n) {
      if (p[end] == '\\' && end + 1 < n && (p[end + 1] == '/' || p[end + 1] == '\\'))
        end += 2;
      else if (p[end] == '/')
        break;
      else
        ++end;
    }
    int length = end - start;
    int32_t i = FindBytes(db->entries, p + start, length);
    bool last = end + 1 >= n;
    if (last) {
      if (i < 0) {
        if (!create) return nullptr;
        db->AddEntry(VoString(p + start, length), VoString());
        i = db->entries.GetCount() - 1;
      }
      if (index) *index = i;
      return db;
    }
    if (i < 0) {
      if (!create) return nullptr;
      db->AddEntry(VoString(p + start, length), VoString());
      i = db->entries.GetCount() - 1;
    }
    if (!db->entries.GetAt(i).child) {
      if (!create) return nullptr;
      VoRef<VoDataBase> child;
      child.Attach(NewDataBase());
      db->entries[i].child = child;
    }
    db = db->entries.GetAt(i).child.Get();
    start = end + 1;
  }
}

// The const_cast holds because FindPath without create only reads.
VoDataBase* VoDataBase::Resolve(const VoString& path) const {
  return const_cast<VoDataBase*>(this)->FindPath(path, nullptr, false);
}

bool VoDataBase::Exists(const VoString& path) const { return Resolve(path) != nullptr; }

VoString VoDataBase::GetString(const VoString& path, const VoString& defaultValue) const {
  int32_t i = -1;
  VoDataBase* db = const_cast<VoDataBase*>(this)->FindPath(path, &i, false);
  return db ? db->entries.GetAt(i).value : defaultValue;
}

VoString VoDataBase::GetString(const VoString& path, const VoString& defaultValue, bool store) {
  int32_t i = -1;
  VoDataBase* db = FindPath(path, &i, false);
  if (db) return db->entries.GetAt(i).value;
  if (store) SetString(path, defaultValue);
  return defaultValue;
}

namespace {

// "TRUE" and "1" are true; any other stored text, such as "yes" or an empty value, is false and
// does not fall back to the caller's default.
bool ReadsTrue(const VoString& value) { return value.CompareNoCase("true") == 0 || value == "1"; }

}  // namespace

bool VoDataBase::GetBool(const VoString& path, bool defaultValue) const {
  int32_t i = -1;
  VoDataBase* db = const_cast<VoDataBase*>(this)->FindPath(path, &i, false);
  return db ? ReadsTrue(db->entries.GetAt(i).value) : defaultValue;
}

bool VoDataBase::GetBool(const VoString& path, bool defaultValue, bool store) {
  int32_t i = -1;
  VoDataBase* db = FindPath(path, &i, false);
  if (db) return ReadsTrue(db->entries.GetAt(i).value);
  if (store) SetBool(path, defaultValue);
  return defaultValue;
}

void VoDataBase::SetString(const VoString& path, const VoString& text) {
  int32_t i = -1;
  VoDataBase* db = FindPath(path, &i, true);
  db->entries[i].value = text;
}

void VoDataBase::SetBool(const VoString& path, bool flag) { SetString(path, flag ? "true" : "false"); }

void VoDataBase::SetInt(const VoString& path, int32_t n) {
  VoString text;
  text.Format("%d", n);
  SetString(path, text);
}

void VoDataBase::SetDouble(const VoString& path, double x, const char* format) {
  int32_t i = -1;
  VoDataBase* db = FindPath(path, &i, false);
  // Keeps the stored spelling: "1.50" stays when x is 1.5. NaN equals nothing, so it is written
  // every time.
  if (db && db->entries.GetAt(i).value.ToDouble() == x) return;
  VoString text;
  if (format)
    text.SetDouble(x, format);
  else
    text = text.SetDouble(x, "%f").StripTrailingZeros();
  SetString(path, text);
}

void VoDataBase::SetBoolDefault(const VoString& key, bool flag, bool defaultValue) {
  if (flag != defaultValue)
    SetBool(key, flag);
  else
    Remove(key);
}

void VoDataBase::SetIntDefault(const VoString& key, int32_t n, int32_t defaultValue) {
  if (n != defaultValue)
    SetInt(key, n);
  else
    Remove(key);
}

VoString VoDataBase::GetInfoString(const VoString& path, const VoString& defaultValue) const {
  if (!info) return defaultValue;
  return info->GetString(path, defaultValue);
}

void VoDataBase::SetInfo(const VoString& path, const VoString& text) {
  if (!info) info.Attach(NewDataBase());
  info->SetString(path, text);
}

// Merging b=3, c=4 into a=1, b=2 gives a=1, b=3, c=4 without append, and a=1, b=2, b=3, c=4 with
// it. Sub-trees are merged by recursion.
void VoDataBase::Merge(const VoDataBase* other, bool append, bool copyInfo) {
  if (!other) return;
  // Iterating a copy keeps the walk valid when the other is this data base or shares a child.
  VoArray<VoDataBaseEntry> source = other->entries;
  VoRef<VoDataBase> otherInfo = other->info;
  int32_t savedMinGrow = entries.GetMinGrow();
  entries.SetMinGrow(source.GetCount() - entries.GetCount());
  try {
    for (const VoDataBaseEntry& e : source) {
      if (append)
        AddEntry(e.key, e.value);
      else
        SetString(e.key, e.value);
      if (copyInfo && otherInfo) info.Attach(new VoDataBase(*otherInfo));
      if (!e.child) continue;
      int32_t i = -1;
      VoDataBase* db = FindPath(e.key, &i, true);
      VoRef<VoDataBase> target = db->entries.GetAt(i).child;
      if (!target) {
        target.Attach(NewDataBase());
        db->entries[i].child = target;
      }
      target->Merge(e.child.Get(), append, copyInfo);
    }
  } catch (...) {
    // Setting a value can throw, for instance when a key read as a path is nested too deeply, so
    // the growth setting is put back here as well as on the normal way out.
    entries.SetMinGrow(savedMinGrow);
    throw;
  }
  entries.SetMinGrow(savedMinGrow);
}
