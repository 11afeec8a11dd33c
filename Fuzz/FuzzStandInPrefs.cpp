// The preferences file, which the user may edit and other programs share: whatever it holds, a
// save writes the changed keys so that they read back, keeps every other value the file gave,
// and keeps a file that did not read whole, byte for byte, beside the new one. Seeds: preferences
// as a save writes them and as a user edits them, and data-base texts of the reader's own target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "VoDataBase.h"
#include "VoError.h"
#include "VoStandInPrefs.h"
#include "VoFuzzNoCaches.h"
#include "VoFuzzStandIn.h"

namespace {

bool Same(const VoString& a, const VoString& b) {
  return a.GetLength() == b.GetLength() && memcmp(a.GetCString(), b.GetCString(), size_t(a.GetLength())) == 0;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // In a folder of its own: a save leaves the damaged file and, had it failed, temporaries beside it.
  namespace fs = std::filesystem;
  static const std::string folder = FuzzScratchPath("standin-prefs");
  static const std::string path = folder + "/Preferences.txt";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string original(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << original;

  // The file as the data-base reader sees it: whether it reads whole, and its top-level keys.
  VoDataBase read;
  bool whole = true;
  try {
    read.SetText(VoString(original.data(), static_cast<int>(original.size())));
  } catch (const VoError&) {
    whole = false;
  }
  VoStandInPrefs prefs(path);
  prefs.Load();
  std::vector<std::pair<VoString, VoString>> kept;
  // A key holding a NUL byte is none the preferences hold: they leave such bytes out. Nor is the
  // data base's reserved info entry, which a reader takes as its info block wherever it stands.
  for (int32_t i = 0; i < read.GetCount(); ++i)
    if (!memchr(read.GetKey(i).GetCString(), 0, size_t(read.GetKey(i).GetLength())) && read.GetKey(i) != "_DBInfo")
      kept.emplace_back(read.GetKey(i), prefs.Get(read.GetKey(i)));

  // One key the file may hold, changed, and one it does not, added.
  std::vector<std::pair<VoString, VoString>> changed = {{"Fuzz/Added", "a \"quoted\" {value}\twith\nlines"}};
  // The file may hold the added key itself: the key changed is another, or the second value would win.
  if (!kept.empty() && !kept[0].first.IsEmpty() && !Same(kept[0].first, changed[0].first))
    changed.emplace_back(kept[0].first, "changed");
  for (const auto& [key, value] : changed) prefs.Set(key, value);
  Require(prefs.Save(), "saved", VoString(prefs.GetError().c_str()));

  VoStandInPrefs again(path);
  again.Load();
  for (const auto& [key, value] : changed) Require(Same(again.Get(key), value), "changed key", key);
  for (const auto& [key, value] : kept) {
    bool isChanged = false;
    for (const auto& change : changed) isChanged = isChanged || Same(change.first, key);
    if (!isChanged && whole) Require(Same(again.Get(key), value), "kept key", key);
  }
  // NUL bytes, which a text cannot hold, count as damage too.
  if (!whole || original.find('\0') != std::string::npos)
    Require(ReadAll(path + ".damaged") == original, "damaged file kept");
  return 0;
}
