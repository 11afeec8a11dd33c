// VoDataBase: the ordered key/value tree of settings, language files and library payloads,
// addressed by index or by "a/b/c" paths, with its text form.
#pragma once

#include <cstdint>

#include "VoArray.h"
#include "VoObject.h"
#include "VoString.h"

class VoDataBase;
class VoFileSpec;

// One entry: a key, a text value and an optional sub-tree. Copies share the sub-tree.
struct VoDataBaseEntry {
  VoRef<VoDataBase> child;
  VoString key;
  VoString value;
};

class VoDataBase : public VoObject {
public:
  VO_DECLARE_CLASS(VoDataBase, VoObject)

  // Deepest nesting of "{" the text reader accepts.
  static constexpr int kMaxDepth = 500;

  VoDataBase() = default;
  // Shares the entries (and so the children) and the info block.
  VoDataBase(const VoDataBase& other);
  ~VoDataBase() override = default;
  VoDataBase& operator=(const VoDataBase&) = delete;

  // Index access; ErrIndex outside 0 .. count - 1.
  int32_t GetCount() const { return entries.GetCount(); }
  const VoString& GetKey(int32_t i) const { return entries.GetAt(i).key; }
  const VoString& GetValue(int32_t i) const { return entries.GetAt(i).value; }
  // Null when the entry has no child.
  VoDataBase* GetChild(int32_t i) const { return entries.GetAt(i).child.Get(); }
  const VoDataBaseEntry& GetEntry(int32_t i) const { return entries.GetAt(i); }
  // Writable entry; the entries block is made unique first.
  VoDataBaseEntry& GetEntry(int32_t i) { return entries[i]; }
  void AddEntry(const VoString& key, const VoString& value, VoDataBase* child = nullptr);
  // Index of the first top-level entry with exactly this key, -1 when none.
  int32_t FindKey(const VoString& key) const;
  // The first top-level entry with exactly this key (not a path).
  void Remove(const VoString& key);
  void RemoveAt(int32_t i) { entries.RemoveAt(i); }
  void RemoveAll() { entries.RemoveAll(); }

  // The data base holding the entry a path names, with the entry's index; null and -1 when the
  // path does not resolve. With `create`, missing components are made.
  VoDataBase* FindPath(const VoString& path, int32_t* index, bool create = false);
  bool Exists(const VoString& path) const;

  VoString GetString(const VoString& path, const VoString& defaultValue = VoString()) const;
  // With `store`, a missing path is created holding the default.
  VoString GetString(const VoString& path, const VoString& defaultValue, bool store);
  // "true" in any case, or "1".
  bool GetBool(const VoString& path, bool defaultValue = false) const;
  bool GetBool(const VoString& path, bool defaultValue, bool store);
  void SetString(const VoString& path, const VoString& text);
  void SetBool(const VoString& path, bool flag);
  void SetInt(const VoString& path, int32_t n);
  // Nothing is written when the stored text already reads as exactly x. Without a format the
  // value is "%f" with its trailing zeros stripped.
  void SetDouble(const VoString& path, double x, const char* format = nullptr);
  // Stores the value unless it equals the default, in which case the top-level key is removed.
  void SetBoolDefault(const VoString& key, bool flag, bool defaultValue);
  void SetIntDefault(const VoString& key, int32_t n, int32_t defaultValue);

  // The info block: meta data written as the reserved entry "_DBInfo".
  VoDataBase* GetInfo() const { return info.Get(); }
  void SetInfoBlock(VoDataBase* block) { info = block; }
  VoString GetInfoString(const VoString& path, const VoString& defaultValue = VoString()) const;
  void SetInfo(const VoString& path, const VoString& text);

  const VoString& GetLineEnd() const { return lineEnd; }
  void SetLineEnd(const VoString& end) { lineEnd = end; }

  // Adds the other tree: with `append` each entry is appended, else set by its key as a path;
  // with `copyInfo` the other's info block is copied.
  void Merge(const VoDataBase* other, bool append, bool copyInfo);

  // Text form.
  VoString GetText() const;
  VoString ToText(int depth, const VoString& lineEnd) const;
  // Replaces the entries by those of the text; ErrSyntax or ErrIndex on malformed text, with the
  // entries read before the fault kept.
  void SetText(const VoString& text);
  void ReadFile(const VoFileSpec& spec);

  // The writer's alternative form, "<key = value>" inside one outer "{ }"; process-wide, off.
  static void SetAngleBracketForm(bool on);
  static bool IsAngleBracketForm();

private:
  VoDataBase* Resolve(const VoString& path) const;
  // Appends the entry; a long table grows by half of itself at a time, so that filling one
  // costs time in step with its length.
  void Append(const VoDataBaseEntry& entry);

  VoArray<VoDataBaseEntry> entries;
  VoString lineEnd;
  VoRef<VoDataBase> info;

  friend class VoDataBaseText;
};
