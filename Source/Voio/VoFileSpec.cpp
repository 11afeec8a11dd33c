/*
 * Turns path text into a "/"-separated form, derives type and creator codes from its extension,
 * and maps folder kinds to directories. The constructor, SetFileName, SetRelativePath and
 * SetFolder build a text and hand it to SetPath, so separators and codes are worked out in one
 * place. One table serves the lookups by extension and by type. Folders come from the environment,
 * the password database and the system helpers, and are returned without a trailing slash so that
 * callers can add "/" and a name.
 */
#include "VoFileSpec.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "VoError.h"
#include "VoFile.h"
#include "VoSystem.h"

namespace {

// One row ties a kind number, a type, a creator and an extension together. Types and extensions
// may repeat across rows, so row order decides; a null extension marks a type that no extension
// selects.
struct FileTypeRow {
  uint32_t kind;
  uint32_t type;
  uint32_t creator;
  const char* extension;
};

// Searched in order, first match wins; the last row answers when nothing matches.
const FileTypeRow kFileTypes[] = {
    {1, VoFourCC("TEXT"), VoFourCC("ttxt"), "txt"},   {1, VoFourCC("TEXT"), VoFourCC("ttxt"), "text"},
    {1, VoFourCC("TEXT"), VoFourCC("VoTl"), "cie"},   {1, VoFourCC("TEXT"), VoFourCC("VoTl"), "ref"},
    {1, VoFourCC("TEXT"), VoFourCC("****"), "it8"},   {1, VoFourCC("TEXT"), VoFourCC("****"), "iso"},
    {1, VoFourCC("TEXT"), VoFourCC("****"), "ti3"},   {2, VoFourCC("prof"), VoFourCC("sync"), "icc"},
    {2, VoFourCC("prof"), VoFourCC("sync"), "icm"},   {4, VoFourCC("8BCO"), VoFourCC("8BIM"), "aco"},
    {5, VoFourCC("8BSE"), VoFourCC("8BIM"), "ase"},   {3, VoFourCC("8BPS"), VoFourCC("8BIM"), "psd"},
    {3, VoFourCC("8BPS"), VoFourCC("8BIM"), "psb"},   {6, VoFourCC("PICT"), VoFourCC("8BIM"), "pct"},
    {6, VoFourCC("PICT"), VoFourCC("8BIM"), "pict"},  {7, VoFourCC("JPEG"), VoFourCC("8BIM"), "jpg"},
    {7, VoFourCC("JPEG"), VoFourCC("8BIM"), "jpeg"},  {7, VoFourCC("JFIF"), VoFourCC("8BIM"), "jpg"},
    {21, VoFourCC("jpf "), VoFourCC("8BIM"), "jpf"},  {21, VoFourCC("jp2 "), VoFourCC("8BIM"), "jp2"},
    {21, VoFourCC("jpx "), VoFourCC("8BIM"), "jpx"},  {21, VoFourCC("j2k "), VoFourCC("8BIM"), "j2k"},
    {21, VoFourCC("j2c "), VoFourCC("8BIM"), "j2c"},  {21, VoFourCC("pnm "), VoFourCC("8BIM"), "pnm"},
    {8, VoFourCC("TIFF"), VoFourCC("8BIM"), "tif"},   {8, VoFourCC("TIFF"), VoFourCC("8BIM"), "tiff"},
    {9, VoFourCC("PNGf"), VoFourCC("8BIM"), "png"},   {10, VoFourCC("TPIC"), VoFourCC("8BIM"), "tga"},
    {11, VoFourCC("..CT"), VoFourCC("8BIM"), "sct"},  {12, VoFourCC("GIFf"), VoFourCC("8BIM"), "gif"},
    {13, VoFourCC("PDF "), VoFourCC("****"), "pdf"},  {14, VoFourCC("BINA"), VoFourCC("****"), nullptr},
    {15, VoFourCC("APPL"), VoFourCC("****"), "exe"},  {16, VoFourCC("HTML"), VoFourCC("****"), "html"},
    {16, VoFourCC("HTML"), VoFourCC("****"), "htm"},  {17, VoFourCC("AFM "), VoFourCC("****"), "afm"},
    {18, VoFourCC("PPM "), VoFourCC("****"), "ppm"},  {19, VoFourCC("LINK"), VoFourCC("****"), "link"},
    {20, VoFourCC("DLL "), VoFourCC("****"), "dll"},  {20, VoFourCC("DYLB"), VoFourCC("****"), "dylib"},
    {22, VoFourCC("CSC "), VoFourCC("****"), "csc"},  {23, VoFourCC("scri"), VoFourCC("****"), "script"},
    {24, VoFourCC("CSV "), VoFourCC("****"), "csv"},  {25, VoFourCC("CCF "), VoFourCC("****"), "ccf"},
    {26, VoFourCC("XML "), VoFourCC("****"), "xml"},  {27, VoFourCC("PSN "), VoFourCC("****"), "psn"},
    {28, VoFourCC("MMD "), VoFourCC("****"), "mmd"},  {29, VoFourCC("CxF "), VoFourCC("****"), "cxf"},
    {30, VoFourCC("ICNS"), VoFourCC("****"), "icns"}, {31, VoFourCC("GZIP"), VoFourCC("****"), "gz"},
    {32, VoFourCC("DB  "), VoFourCC("****"), "db"},   {33, VoFourCC("TTF "), VoFourCC("****"), "ttf"},
    {34, VoFourCC("TTX "), VoFourCC("****"), "ttx"},  {35, VoFourCC("OTF "), VoFourCC("****"), "otf"},
    {36, VoFourCC("ACV "), VoFourCC("8BIM"), "acv"},
};
// Gives the type for an extension that the table lacks. No row of kFileTypes has the type "****",
// so GetKind answers 0 for it.
const FileTypeRow kTerminator = {0, VoFourCC("****"), VoFourCC("****"), nullptr};

// Takes the extension without its dot. "jpg" stands in two rows and gives "JPEG", the earlier one;
// the "JFIF" row is reached only through its type.
const FileTypeRow* FindExtension(const char* ext) {
  for (const FileTypeRow& row : kFileTypes)
    if (row.extension && VoEqualNoCase(row.extension, ext)) return &row;
  return nullptr;
}

// Windows form: a drive path ("C:\..." or "C:/...") or a network path starting with two backslashes.
bool IsWindowsForm(const char* s) {
  // Each character is read only after the ones before it matched, so a short text stops at its
  // terminator. "C:name" without a separator does not count.
  if (s[0] == '\\' && s[1] == '\\') return true;
  bool letter = (s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z');
  return letter && s[1] == ':' && (s[2] == '\\' || s[2] == '/');
}

VoString FromEnvironment(const char* name) {
  const char* value = getenv(name);
  // Relative XDG values are invalid and must be ignored.
  if (!value || value[0] != '/') return VoString();
  return VoString(value);
}

VoString HomeFolder() {
  // HOME wins over the password database; the result is empty when neither gives an absolute path.
  VoString home = FromEnvironment("HOME");
  if (!home.IsEmpty()) return home;
  if (const passwd* pw = getpwuid(getuid()))
    if (pw->pw_dir && pw->pw_dir[0] == '/') return VoString(pw->pw_dir);
  return VoString();
}

VoString StripTrailingSlash(const VoString& folder) {
  // The first character stays, so "/" remains the root while "/usr//" becomes "/usr".
  int n = folder.GetLength();
  while (n > 1 && folder.GetCString()[n - 1] == '/') --n;
  return folder.Left(n);
}

// The user's application data; like the system's own data folder when there is no home at all.
VoString AppDataFolder() {
  std::string folder = GetShellFolderPathText(kShellFolderAppData);
  return folder.empty() ? VoString("/usr/share") : StripTrailingSlash(VoString(folder.c_str()));
}

VoString ProgramFolder() { return StripTrailingSlash(GetExecutablePath().GetFolder()); }

VoString CurrentFolder() { return GetCurrentDirectoryPath().GetPath(); }

// Creates a folder and its missing parents; an existing folder is no error.
void MakeFolders(const VoString& folder) {
  VoString path = folder;
  char* p = path.GetWritableBuffer();
  if (!p || !*p) return;
  // The text is cut at each "/" in turn: "/a/b/c" makes "/a", "/a/b" and, after the loop, the
  // whole path. Starting at p + 1 skips the root. Results inside the loop are ignored because
  // parents often exist already; the last mkdir shows whether the folder could be made.
  for (char* s = p + 1; *s; ++s) {
    if (*s != '/') continue;
    *s = 0;
    mkdir(p, 0777);
    *s = '/';
  }
  if (mkdir(p, 0777) != 0 && errno != EEXIST) {
    VoString message;
    message.Format("CreateDirectory \"%s\"", p);
    ThrowSystemError(errno, message.GetCString());
  }
}

}  // namespace

VoFileSpec::VoFileSpec(const VoString& name, int32_t folderKind) {
  // With the path still empty, SetFolder leaves just the folder and its slash, such as "/tmp/",
  // and GetFolder below returns that for the name to follow. A name with a leading "/" therefore
  // still lands inside the folder: "/tmp//x" collapses to "/tmp/x".
  if (folderKind != 0) SetFolder(folderKind);
  if (!name.IsEmpty()) SetPath(GetFolder() + name);
}

void VoFileSpec::SetPath(const VoString& text) {
  const char* s = text.GetCString();
  int n = text.GetLength();
  // Backslashes are separators only in text that came in Windows form; on this system they
  // may be part of a name.
  bool windows = IsWindowsForm(s);
  VoString out(n + 1);
  int start = 0;
  // A leading pair is kept as "//", so a network path keeps its form: "\\server\share" becomes
  // "//server/share". The loop then starts after the pair and cannot collapse it.
  if (n >= 2 && (s[0] == '/' || (windows && s[0] == '\\')) && (s[1] == '/' || (windows && s[1] == '\\'))) {
    out += "//";
    start = 2;
  }
  int run = 0;  // separators straight before i
  for (int i = start; i < n; ++i) {
    char c = s[i];
    bool separator = c == '/' || (windows && c == '\\');
    // A doubled separator collapses, pair by pair: "///" keeps a double.
    if (separator && run % 2 == 1) {
      ++run;
      continue;
    }
    run = separator ? run + 1 : 0;
    out.Append(separator ? "/" : &c, 1);
  }
  path = out;

  int dot = path.ReverseFindChar('.');
  // A path without a dot keeps the type and creator it had.
  if (dot < 0) return;
  const FileTypeRow* row = FindExtension(path.GetCString() + dot + 1);
  uint32_t newType = row ? row->type : kTerminator.type;
  if (newType == type) return;
  type = newType;
  // The creator stays if some row pairs it with the new type, so "8BIM" survives a change from
  // "jpg" to "png". Otherwise the first row of that type supplies it, not the row of the
  // extension: "a.cie" on a fresh spec gets "TEXT" and "ttxt".
  bool listed = false;
  uint32_t first = 0;
  bool haveFirst = false;
  for (const FileTypeRow& r : kFileTypes) {
    if (r.type != type) continue;
    if (!haveFirst) {
      first = r.creator;
      haveFirst = true;
    }
    if (r.creator == creator) listed = true;
  }
  if (!listed) creator = first;
}

VoString VoFileSpec::GetFolder() const {
  int slash = path.ReverseFindChar('/');
  return slash < 0 ? VoString() : path.Left(slash + 1);
}

VoString VoFileSpec::GetFileName() const {
  // A path ending in "/" has an empty file name, which is how HasFileName tells a bare folder.
  int slash = path.ReverseFindChar('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

bool VoFileSpec::HasFileName() const { return !GetFileName().IsEmpty(); }

void VoFileSpec::SetFileName(const VoString& name) { SetPath(GetFolder() + name); }

VoString VoFileSpec::GetNameWithoutExtension() const {
  VoString name = GetFileName();
  int dot = name.ReverseFindChar('.');
  // Only a listed extension is cut, and only the last one: "a.csv.gz" gives "a.csv", while
  // "notes.v2" stays whole. A dot in first place is part of the name, so ".txt" stays too.
  if (dot >= 1 && FindExtension(name.GetCString() + dot + 1)) return name.Left(dot);
  return name;
}

int32_t VoFileSpec::GetKind() const {
  // Rows that share a type also share its kind, so the first match is enough; keep that so when
  // adding rows.
  for (const FileTypeRow& row : kFileTypes)
    if (row.type == type) return static_cast<int32_t>(row.kind);
  return 0;
}

VoString VoFileSpec::GetOSPath() const { return path; }

void VoFileSpec::SetRelativePath(const VoString& folder, const VoString& name) {
  // An absolute name overrides the folder. A folder that already ends in a slash does no harm:
  // "/tmp/" and "a" join to "/tmp//a", which SetPath collapses.
  if (folder.IsEmpty() || IsAbsolutePath(name))
    SetPath(name);
  else
    SetPath(folder + "/" + name);
}

bool VoFileSpec::IsAbsolutePath(const VoString& text) {
  const char* s = text.GetCString();
  int n = text.GetLength();
  if (n == 0) return false;
  if (s[0] == '/' || s[0] == '\\' || s[0] == ':') return true;
  // A drive needs a separator after the colon: "C:/x" is absolute, "C:x" is not.
  return n >= 3 && s[1] == ':' && (s[2] == '/' || s[2] == '\\');
}

VoString VoFileSpec::GetFolderPath(int32_t kind) {
  switch (kind) {
    case 0: case 4: case 8:
      return VoString();
    case 1: case 2: case 3: {
      // Where the desktop's colour management looks for the user's profiles.
      std::string data = GetShellFolderPathText(kShellFolderAppData);
      return data.empty() ? VoString("/usr/share/color/icc") : StripTrailingSlash(VoString(data.c_str())) + "/icc";
    }
    case 5: case 9: case 11: case 18:
      return AppDataFolder();
    case 6:
      return StripTrailingSlash(VoString(GetShellFolderPathText(kShellFolderDocuments).c_str()));
    case 7: {
      VoString temp = FromEnvironment("TMPDIR");
      return temp.IsEmpty() ? VoString("/tmp") : StripTrailingSlash(temp);
    }
    case 10:
      return HomeFolder().IsEmpty() ? VoString() : HomeFolder() + "/Public";
    case 12: {
      VoString folder = ProgramFolder();
      return folder.IsEmpty() ? folder : StripTrailingSlash(folder) + "/Resources";
    }
    case 13: case 14: case 15:
      return ProgramFolder();
    case 16:
      return VoString("/opt");
    case 17: {
      // Asking for this kind also creates the folder, so the call can fail with a system error.
      VoString folder = AppDataFolder() + "/Harvenwold";
      MakeFolders(folder);
      return folder;
    }
    case 19:
      return CurrentFolder();
    case 20: case 22:
      return VoString("/usr/share");
    case 21:
      return VoString("/usr/lib");
    default:
      VO_THROW(ErrBadArgument);
  }
}

void VoFileSpec::SetFolder(int32_t kind) {
  // The name is taken before SetPath replaces the path. A kind without a folder leaves the bare
  // name.
  VoString name = GetFileName();
  VoString folder = GetFolderPath(kind);
  // The root gets a case of its own because "/" + "/" + name would begin with a pair, which
  // SetPath keeps.
  if (folder.IsEmpty() || IsAbsolutePath(name))
    SetPath(name);
  else if (folder == "/")
    SetPath(folder + name);
  else
    SetPath(folder + "/" + name);
}

bool FileExists(const VoFileSpec& spec) {
  if (!spec.HasFileName()) return false;
  int fd = -1;
  // The test is a real open, so a file that exists but may not be read counts as missing.
  if (VoOpenFile(spec.GetOSPath().GetCString(), O_RDONLY, &fd) != VoOpenResult::Opened) return false;
  close(fd);
  return true;
}
