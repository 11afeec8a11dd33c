#include "VoStandInProfileMgrTask.h"

#include <lcms2.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "VoDebug.h"
#include "VoError.h"
#include "VoFile.h"
#include "VoFileSpec.h"
#include "VoStandInPrefs.h"
#include "VoStandInProfileFolders.h"
#include "VoTemporaryFile.h"

namespace fs = std::filesystem;

namespace {

enum : int32_t {
  kMsgElementState = 3,
  kMsgAction = 7,
  kMsgViewData = 3011,
  kMsgGraphScript = 4331,
  kMsgOpenViewer = 4985,
  kMsgCounts = 5301,
  kMsgRow = 5302,
  kMsgSelect = 5303,
  kMsgDelete = 5304,
  kMsgDuplicate = 5305,
  kMsgFilterClass = 5307,
  kMsgFilterSpace = 5308,
  kMsgFilterPcs = 5309,
  kMsgFilterSearch = 5310,
  kMsgShowSimilar = 5311,
  kMsgFilterReset = 5312,
  kMsgHeaderField = 5313,
  kMsgColorantTable = 5314,
  kMsgColorantName = 5315,
  kMsgColorantValue = 5316,
  kMsgColorantSwatch = 5317,
  kMsgCurveChoice = 5321,
  kMsgSourceItems = 5329,
  kMsgReference = 5336,
  kMsgGamutView = 11141,
  kMsgGamutScript = 11143,
  kMsgGamut3DScript = 11144,
  kMsgGamutIntent = 11146,
  kMsgGamutCompare = 11148,
  kMsgGamutSample = 11149,
};

constexpr int32_t kTagIn = 0x636C7274;   // 'clrt'
constexpr int32_t kTagOut = 0x636C6F74;  // 'clot'
// Viewers opened by one request at the most.
constexpr size_t kMaxViewers = 8;

const char* const kClasses[] = {"All Classes", "Input",       "Display",    "Output",
                                "Device Link", "Abstract",    "Color Space", "Named Color"};
const char* const kConnectionSpaces[] = {"All Connection Spaces", "Lab", "XYZ"};
// The order the data colour spaces are offered in; others follow by name.
const char* const kSpaceOrder[] = {"Gray", "RGB", "CMY", "CMYK", "Lab", "XYZ"};
const char* const kDamaged = "Damaged";
const char* const kTrashInfo = ".trashinfo";

VoString Lines(const std::vector<VoString>& items) {
  VoString text;
  for (size_t i = 0; i < items.size(); ++i) text += (i ? "\n" : "") + items[i];
  return text;
}

bool Contains(const VoString& text, const VoString& part) { return text.Find(part, 0, true) >= 0; }

// "1 profile duplicated.", "3 profiles duplicated."; nothing for none.
VoString Counted(int profiles, const char* done) {
  if (profiles == 0) return VoString();
  VoString text;
  text.Format("%d profile%s %s.", profiles, profiles == 1 ? "" : "s", done);
  return text;
}

// The longest name the folder takes, less `room` bytes.
size_t NameLimit(const fs::path& folder, size_t room) {
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  const size_t bytes = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
  return bytes > room ? bytes - room : 0;
}

// Offers the names beside the file in turn to `claim`: "<stem><suffix><extension>", then with
// " 2", " 3", ... after the suffix, each of at most `limit` bytes (a stem too long for it is cut,
// never inside a character). `claim` is false for a name that is taken, true where it ends the
// search. The name it ended at; empty when none was left.
fs::path FreeName(const fs::path& folder, const fs::path& file, const char* suffix, size_t limit,
                  const std::function<bool(const fs::path&)>& claim) {
  const std::string stem = file.stem().string(), extension = file.extension().string();
  for (int n = 1; n < 1000; ++n) {
    std::string tail = suffix;
    if (n > 1) {
      tail += ' ';
      tail += std::to_string(n);
    }
    tail += extension;
    if (tail.size() >= limit) return fs::path();
    const fs::path name = folder / VoNameWithin(stem, tail, limit);
    if (claim(name)) return name;
  }
  return fs::path();
}

// Whether nothing has the name: a link counts, wherever it leads or not.
bool IsFree(const fs::path& name) {
  struct stat existing {};
  return lstat(name.c_str(), &existing) != 0 && errno == ENOENT;
}

// An unused name beside the file: "<stem> copy.icc", "<stem> copy 2.icc", ...
fs::path FreeName(const fs::path& folder, const fs::path& file, const char* suffix) {
  return FreeName(folder, file, suffix, NameLimit(folder, 0), IsFree);
}

// A copy is written beside its target and renamed into place: a failed one leaves nothing that
// would be listed as a damaged profile.
bool CopyFile(const fs::path& from, const fs::path& to) {
  if (to.empty()) return false;
  try {
    VoFileSpec(from.c_str()).CopyTo(VoFileSpec(to.c_str()));
    return true;
  } catch (const VoError&) {
    return false;
  }
}

// Removes the name only while it is still the file this program made there (`made`).
void RemoveOwn(const fs::path& name, const struct stat& made) {
  struct stat now {};
  if (lstat(name.c_str(), &now) == 0 && now.st_dev == made.st_dev && now.st_ino == made.st_ino) unlink(name.c_str());
}

// Moves the file to the name, never over anything there: 0, or the error number (EEXIST when the
// name is taken, EXDEV across file systems).
int MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename so: a second name, made only where none is, then the first
  // goes; without links either, a look, then the rename.
  if (link(from.c_str(), to.c_str()) == 0) {
    if (unlink(from.c_str()) == 0) return 0;
    const int failure = errno;
    unlink(to.c_str());
    return failure;
  }
  if (errno == EEXIST || errno == EXDEV) return errno;
  if (!IsFree(to)) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Copies the file into the folder under a temporary name (*copy), as mv copies across file
// systems: its bytes, permissions, extended attributes with its ACL, times, and owner and group
// where the process may give them (set-id bits only with them). 0, or the error number with
// nothing left.
int CopyToTemporary(const fs::path& file, const fs::path& folder, std::string* copy) {
  int in = -1;
  if (VoOpenFile(file.c_str(), O_RDONLY, &in) != VoOpenResult::Opened) return errno;
  struct stat info {};
  const int out = fstat(in, &info) == 0 ? VoCreateTemporaryBeside((folder / "copy").string(), copy) : -1;
  int failure = out < 0 ? errno : 0;
  if (!failure && !(VoCopyBytes(in, out) && VoCopyMetadata(in, info, out, {true, true}) && fsync(out) == 0))
    failure = errno;
  if (out >= 0 && close(out) != 0 && !failure) failure = errno;
  close(in);
  if (failure && out >= 0) unlink(copy->c_str());
  return failure;
}

// Moves the copy made by CopyToTemporary to the name, never over anything there, then removes the
// file it copies; a failure takes the copy back from the name.
int PlaceCopy(const std::string& copy, const fs::path& to, const fs::path& file) {
  struct stat copied {};
  if (lstat(copy.c_str(), &copied) != 0) return errno;
  int failure = MoveWithoutReplacing(copy, to);
  if (!failure && unlink(file.c_str()) != 0) {
    failure = errno;
    RemoveOwn(to, copied);
  }
  return failure;
}

// Writes the whole text to the file; 0, or the error number.
int WriteWhole(int file, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(file, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return wrote < 0 ? errno : EIO;
    done += static_cast<size_t>(wrote);
  }
  return 0;
}

// The user's trash (the freedesktop.org layout).
fs::path TrashFolder() {
  const char* data = getenv("XDG_DATA_HOME");
  const char* home = getenv("HOME");
  return data && *data ? fs::path(data) / "Trash" : fs::path(home ? home : "/tmp") / ".local/share/Trash";
}

// Moves the file into the user's trash: first its record of where it came from, then the file.
// Empty when done; else why not, the file left where it was and nothing of the move left in the
// trash. What the trash already holds is never replaced nor removed: a name is claimed by making
// its record where none is, a name in files/ (a dangling link too) or in info/ (a record without
// its file too) is passed over, and the file never goes over one; only the record this move made
// is ever taken back. Across file systems the file is copied into files/ under a temporary name
// before a name is claimed, so that a move cut short leaves no record without its file, only a
// temporary that the clean-up of dead writers' temporaries removes; the copy keeps what mv keeps.
std::string MoveToTrash(const fs::path& file) {
  const fs::path trash = TrashFolder();
  std::error_code error;
  for (const char* part : {"files", "info"})
    if (fs::create_directories(trash / part, error); error) return error.message();
  char date[32] = {};
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  const std::string record = std::string("[Trash Info]\nPath=") +
                             VoString(fs::absolute(file).string().c_str()).PercentEncode().GetCString() +
                             "\nDeletionDate=" + date + "\n";
  int failure = 0;
  std::string copy;  // the file's copy in files/, once a rename found another file system
  auto claim = [&](const fs::path& target) {
    if (!IsFree(target)) return false;
    // Without its record the trash could not put the file back: no record, no move.
    const fs::path info = trash / "info" / (target.filename().string() + kTrashInfo);
    const int made = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) {
      failure = errno == EEXIST ? 0 : errno;
      return failure != 0;
    }
    struct stat mine {};
    failure = fstat(made, &mine) != 0 ? errno : WriteWhole(made, record);
    if (close(made) != 0 && !failure) failure = errno;
    if (!failure) failure = copy.empty() ? MoveWithoutReplacing(file, target) : PlaceCopy(copy, target, file);
    if (failure) RemoveOwn(info, mine);
    if (failure != EEXIST) return true;
    // Taken meanwhile by another: the next name.
    failure = 0;
    return false;
  };
  // The record is named after the trashed file: where "<name>.trashinfo" would not fit, the file
  // goes into the trash under a shorter name, and the record keeps the path it came from.
  const size_t limit = NameLimit(trash / "info", strlen(kTrashInfo));
  fs::path target = FreeName(trash / "files", file.filename(), "", limit, claim);
  if (failure == EXDEV) {
    failure = CopyToTemporary(file, trash / "files", &copy);
    if (!failure) target = FreeName(trash / "files", file.filename(), "", limit, claim);
    if (!copy.empty() && (failure || target.empty())) unlink(copy.c_str());
  }
  if (failure) return strerror(failure);
  return target.empty() ? "the trash holds too many files of its name" : std::string();
}

}  // namespace

VoStandInProfileMgrTask::VoStandInProfileMgrTask() : VoStandInTask(kContextId) {}
VoStandInProfileMgrTask::~VoStandInProfileMgrTask() = default;

std::unique_ptr<VoStandInTask> CreateStandInProfileMgrTask() { return std::make_unique<VoStandInProfileMgrTask>(); }

const std::vector<const char*>& VoStandInProfileMgrTask::SearchKinds() {
  static const std::vector<const char*> kinds = {"All Profiles", "Name",          "File Name",     "Copyright",
                                                 "Manufacturer", "ICC Version 2", "ICC Version 4", "Creator"};
  return kinds;
}

std::vector<std::string> VoStandInProfileMgrTask::GetWritableFolders() {
  if (getenv(VoStandInProfileFolders::kFoldersVariable)) {
    // Never the system's profiles, even where a test names their folder.
    std::vector<std::string> folders;
    for (const std::string& folder : VoStandInProfileFolders::GetFolders()) {
      std::error_code error;
      const std::string real = fs::weakly_canonical(folder, error).string();
      if (!error && real.rfind("/usr/", 0) != 0) folders.push_back(folder);
    }
    return folders;
  }
  const VoString user = VoFileSpec::GetFolderPath(VoFolderColor);
  return user.IsEmpty() ? std::vector<std::string>() : std::vector<std::string>{user.GetCString()};
}

bool VoStandInProfileMgrTask::IsWritable(const std::string& path) {
  std::error_code error;
  const fs::path file = fs::weakly_canonical(path, error);
  if (error) return false;
  for (const std::string& folder : GetWritableFolders()) {
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error) continue;
    // Inside the folder: the relative path does not climb out of it.
    const fs::path relative = file.lexically_relative(root);
    if (!relative.empty() && *relative.begin() != ".." && relative != ".") return true;
  }
  return false;
}

void VoStandInProfileMgrTask::RemoveStaleTemporaries() {
  // Only our own temporaries go: a user's file of a similar name ("Gray.icc.tmp-123456") stays,
  // wherever it lies.
  // The trash's files too, where a move across file systems copies: nothing else of the trash,
  // its records least of all.
  VoRemoveStaleTemporaries((TrashFolder() / "files").string());
  for (const std::string& folder : GetWritableFolders()) {
    VoRemoveStaleTemporaries(folder);
    std::error_code error;
    // As deep as the list looks for profiles; links are not followed out of the folder.
    for (fs::recursive_directory_iterator i(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && i != end; i.increment(error)) {
      if (i.depth() >= VoStandInProfileFolders::kMaxDepth - 1) i.disable_recursion_pending();
      std::error_code kind;
      if (!i->is_symlink(kind) && i->is_directory(kind)) VoRemoveStaleTemporaries(i->path().string());
    }
  }
}

std::string VoStandInProfileMgrTask::TargetFolder() const {
  const std::vector<std::string> folders = GetWritableFolders();
  return folders.empty() ? std::string() : folders.front();
}

void VoStandInProfileMgrTask::Scan() {
  entries.clear();
  RemoveStaleTemporaries();
  for (const std::string& file : VoStandInProfileFolders::FindFiles(VoStandInProfileFolders::GetFolders())) {
    Entry entry;
    entry.path = file;
    VoStandInProfileInfo info;
    if (info.Load(file, &entry.error)) {
      entry.name = info.GetName();
      entry.fileName = info.GetFileName();
      entry.row = info.GetRow();
      entry.copyright = info.GetCopyright();
      entry.manufacturer = info.GetManufacturer();
      entry.creator = info.GetCreator();
      entry.className = VoStandInProfileInfo::ClassName(info.GetDeviceClass());
      entry.spaceName = VoStandInProfileInfo::SpaceName(info.GetColorSpace());
      entry.pcsName = VoStandInProfileInfo::SpaceName(info.GetConnectionSpace());
      entry.majorVersion = info.GetMajorVersion();
    } else {
      // Listed all the same, so that the user sees what is wrong with it.
      entry.damaged = true;
      entry.fileName = entry.name = fs::path(file).filename().string().c_str();
      entry.className = kDamaged;
      entry.spaceName = entry.pcsName = "-";
      entry.row = VoStandInProfileInfo::RowCell(entry.name) + "\t" + kDamaged + "\t-\t-";
    }
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.name.CompareNoCase(b.name) < 0; });
}

std::vector<VoString> VoStandInProfileMgrTask::SpaceItems() const {
  std::set<std::string> present;
  for (const Entry& entry : entries)
    if (!entry.damaged) present.insert(entry.spaceName.GetCString());
  std::vector<VoString> items = {"All Color Spaces"};
  for (const char* space : kSpaceOrder)
    if (present.erase(space)) items.push_back(space);
  for (const std::string& space : present) items.push_back(space.c_str());
  return items;
}

bool VoStandInProfileMgrTask::Passes(const Entry& entry) const {
  auto apply = [](bool active, bool match, bool invert) { return !active || match != invert; };
  if (!apply(filters.deviceClass > 0, entry.className == kClasses[filters.deviceClass], filters.invertClass))
    return false;
  if (!apply(!filters.space.IsEmpty(), entry.spaceName == filters.space, filters.invertSpace)) return false;
  if (!apply(filters.pcs > 0, entry.pcsName == kConnectionSpaces[filters.pcs], filters.invertPcs)) return false;
  const VoString& text = filters.searchText;
  bool active = !text.IsEmpty(), match = false;
  switch (filters.searchKind) {
  case 1: match = Contains(entry.name, text); break;
  case 2: match = Contains(entry.fileName, text); break;
  case 3: match = Contains(entry.copyright, text); break;
  case 4: match = Contains(entry.manufacturer, text); break;
  case 5:
  case 6:
    active = true;
    match = !entry.damaged && entry.majorVersion == (filters.searchKind == 5 ? 2 : 4);
    break;
  case 7: match = Contains(entry.creator, text); break;
  default: active = false;
  }
  return apply(active, match, filters.invertSearch);
}

void VoStandInProfileMgrTask::ApplyFilters() {
  listed.clear();
  for (size_t i = 0; i < entries.size(); ++i)
    if (Passes(entries[i])) listed.push_back(static_cast<int>(i));
}

int VoStandInProfileMgrTask::EntryOfRow(int64_t row) const {
  return row >= 0 && row < static_cast<int64_t>(listed.size()) ? listed[static_cast<size_t>(row)] : -1;
}

int VoStandInProfileMgrTask::RowOfEntry(int entry) const {
  const auto found = std::find(listed.begin(), listed.end(), entry);
  return found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
}

std::vector<int> VoStandInProfileMgrTask::EntriesOfSelection(const VoString& rows) const {
  std::vector<int> chosen;
  const int count = rows.CountTokens(false, " ");
  for (int i = 0; i < count; ++i) {
    const VoString token = rows.GetToken(i, false, " ");
    const int entry = EntryOfRow(token.ToInt());
    // Only numbers name rows.
    if (token.FindOneOf("0123456789") == 0 && entry >= 0 && std::find(chosen.begin(), chosen.end(), entry) == chosen.end())
      chosen.push_back(entry);
  }
  return chosen;
}

void VoStandInProfileMgrTask::HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) {
  const VoCommId handle = request.target;
  const int param = static_cast<int>(request.param);
  switch (request.id) {
  case kMsgUpdateProfileLists: Refresh(host, handle); break;
  case kMsgSelect:
    if (request.param == -2) {
      Install(host, handle, request.text);
    } else if (request.value == 1) {
      // Opening a profile shows it in the viewer.
      if (const int entry = EntryOfRow(request.param); entry >= 0) host.OpenViewer(entries[entry].path.c_str());
    } else if (request.value == 2) {
      // "Show File...": the file in its folder.
      if (const int entry = EntryOfRow(request.param); entry >= 0) {
        if (host.ShowFile(entries[entry].path.c_str()))
          Report(host, handle, {}, VoString());
        else
          Refuse(host, handle, "\"" + entries[entry].fileName + "\" could not be shown in its folder.");
      }
    } else if (request.value == 0 && request.param == -1) {
      // The user's selection became empty: the details of the last profile go.
      if (selected >= 0 || selectedInfo) Deselect(host, handle);
    } else if (request.value == 0) {
      Select(host, handle, EntryOfRow(request.param));
    }
    break;
  case kMsgFilterClass:
    filters.deviceClass = param > 0 && param < static_cast<int>(std::size(kClasses)) ? param : 0;
    filters.invertClass = request.value != 0;
    ApplyFilters();
    SendRows(host, handle);
    break;
  case kMsgFilterSpace: {
    const std::vector<VoString> items = SpaceItems();
    filters.space = param > 0 && param < static_cast<int>(items.size()) ? items[param] : VoString();
    filters.invertSpace = request.value != 0;
    ApplyFilters();
    SendRows(host, handle);
    break;
  }
  case kMsgFilterPcs:
    filters.pcs = param > 0 && param < static_cast<int>(std::size(kConnectionSpaces)) ? param : 0;
    filters.invertPcs = request.value != 0;
    ApplyFilters();
    SendRows(host, handle);
    break;
  case kMsgFilterSearch:
    filters.searchKind = param > 0 && param < static_cast<int>(SearchKinds().size()) ? param : 0;
    filters.invertSearch = request.value != 0;
    filters.searchText = request.text;
    ApplyFilters();
    SendRows(host, handle);
    break;
  case kMsgFilterReset:
    filters.searchText = VoString();
    ApplyFilters();
    SendRows(host, handle);
    break;
  case kMsgShowSimilar: ShowSimilar(host, handle, request.param); break;
  case kMsgDelete: Delete(host, handle, request.text); break;
  case kMsgDuplicate: Duplicate(host, handle, request.text); break;
  case kMsgHeaderField:
    if (param != 18 && param != 19) break;
    if (param == 18 && descriptionCut) {
      DebugPrint(0, "Profile manager: the description was sent cut; its edit is not taken\n");
      break;
    }
    (param == 18 ? editedDescription : editedCopyright) = request.text;
    edited = selected >= 0;
    editedPath = edited ? entries[selected].path : std::string();
    host.Send(kMsgElementState, handle, kMsgAction, 0, edited ? "1" : "0");
    break;
  case kMsgAction: SaveTexts(host, handle); break;
  case kMsgReference: SetReference(host, handle, request); break;
  case kMsgGamutCompare: Compare(host, handle); break;
  case kMsgGamutIntent:
    // The intent's sixth entry, black point compensation, has no gamut of its own.
    intent = request.value >= 0 && request.value <= 3 ? static_cast<int>(request.value) : intent;
    SendGamut(host, handle);
    break;
  case kMsgGamutView:
    lightness = param < 0 ? -1 : std::min(param, 100);
    // The page's slider and projection box follow what is shown.
    host.Send(kMsgGamutView, handle, lightness, 0, VoString());
    SendGamutOutlines(host, handle);
    break;
  case kMsgCurveChoice: SendCurve(host, handle, param); break;
  case kMsgOpenViewer: {
    std::vector<int> chosen = EntriesOfSelection(request.text);
    if (chosen.size() > kMaxViewers) chosen.resize(kMaxViewers);
    for (int entry : chosen) host.OpenViewer(entries[entry].path.c_str());
    break;
  }
  default: break;
  }
}

void VoStandInProfileMgrTask::Refresh(VoStandInTaskHost& host, VoCommId handle, const std::string& select) {
  const std::string keep = !select.empty() ? select : selected >= 0 ? entries[selected].path : std::string();
  Scan();
  ApplyFilters();
  selected = -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!keep.empty() && entries[i].path == keep) selected = static_cast<int>(i);
  // The reference file may be gone.
  if (referenceInfo && !fs::exists(referenceInfo->GetPath())) referenceInfo.reset();
  SendEverything(host, handle);
}

void VoStandInProfileMgrTask::SendEverything(VoStandInTaskHost& host, VoCommId handle) {
  SendFilters(host, handle);
  SendRows(host, handle);
  for (int32_t id = kMsgSourceItems; id <= kMsgSourceItems + 4; ++id) host.Send(id, handle, -1, 0, VoString());
  SendReference(host, handle);
  host.Send(kMsgGamutIntent, handle, -2, intent, VoString());
  if (selected >= 0)
    Select(host, handle, selected);
  else
    SendGamutOutlines(host, handle);
  SendStates(host, handle);
}

void VoStandInProfileMgrTask::SendFilters(VoStandInTaskHost& host, VoCommId handle) {
  const std::vector<VoString> spaces = SpaceItems();
  int space = 0;
  for (size_t i = 1; i < spaces.size(); ++i)
    if (spaces[i] == filters.space) space = static_cast<int>(i);
  const std::vector<VoString> classes(std::begin(kClasses), std::end(kClasses));
  const std::vector<VoString> pcs(std::begin(kConnectionSpaces), std::end(kConnectionSpaces));
  const std::vector<VoString> kinds(SearchKinds().begin(), SearchKinds().end());
  const struct {
    int32_t id;
    const std::vector<VoString>& items;
    int selection;
    bool invert;
  } kFilters[] = {{kMsgFilterClass, classes, filters.deviceClass, filters.invertClass},
                  {kMsgFilterSpace, spaces, space, filters.invertSpace},
                  {kMsgFilterPcs, pcs, filters.pcs, filters.invertPcs},
                  {kMsgFilterSearch, kinds, filters.searchKind, filters.invertSearch}};
  for (const auto& filter : kFilters) {
    host.Send(filter.id, handle, -5, 0, Lines(filter.items));
    host.Send(filter.id, handle, filter.selection, filter.invert ? 1 : 0, VoString());
  }
}

void VoStandInProfileMgrTask::SendRows(VoStandInTaskHost& host, VoCommId handle) {
  host.Send(kMsgRow, handle, 0, 0, VoString());
  for (int entry : listed) host.Send(kMsgRow, handle, 0, 0, entries[entry].row);
  host.Send(kMsgCounts, handle, 1, static_cast<int64_t>(entries.size()), VoString());
  host.Send(kMsgCounts, handle, 2, static_cast<int64_t>(listed.size()), VoString());
  // The selection stays shown while it is listed. The page sets its buttons by its selection
  // only on a selection (5303) or a search-kind selection (5310): without a row to select, the
  // latter comes after the rows, so that no button stays on for a row that is gone, and the
  // details of a profile that is gone or hidden go with it.
  if (const int row = RowOfEntry(selected); row >= 0) {
    host.Send(kMsgSelect, handle, row, 0, VoString());
  } else {
    host.Send(kMsgFilterSearch, handle, filters.searchKind, filters.invertSearch ? 1 : 0, VoString());
    if (selected >= 0 || selectedInfo) Deselect(host, handle);
  }
}

void VoStandInProfileMgrTask::SendStates(VoStandInTaskHost& host, VoCommId handle) {
  const bool comparable = selectedInfo && referenceInfo && selectedInfo->HasGamut() && referenceInfo->HasGamut();
  const struct {
    int32_t element;
    bool on;
    int32_t value;
  } kStates[] = {
      {kMsgAction, edited, 0},
      {kMsgOpenViewer, true, 0},
      {kMsgReference, true, 0},
      {kMsgGamutCompare, comparable, 0},
      // What this library cannot do: reports, derived profiles, the device-link tasks' entries,
      // colorant-table and workflow edits.
      {5334, false, 0},
      {5476, false, 0},
      {5335, false, 0},
      {12401, false, 0},
      {12402, false, 0},
      {4231, false, 0},
      {4233, false, 0},
      {5472, false, 0},
      {5318, false, kTagIn},
      {5318, false, kTagOut},
      {5319, false, kTagIn},
      {5319, false, kTagOut},
      {5322, false, 0},
      {5323, false, 0},
      {5324, false, 0},
      {5325, false, 0},
      {5326, false, 0},
      {5327, false, 0},
      {5328, false, 0},
  };
  for (const auto& state : kStates) host.Send(kMsgElementState, handle, state.element, state.value, state.on ? "1" : "0");
}

void VoStandInProfileMgrTask::SendReference(VoStandInTaskHost& host, VoCommId handle) {
  host.Send(kMsgReference, handle, referenceInfo ? 1 : 0, 0, referenceInfo ? referenceInfo->GetName() : VoString("-"));
}

void VoStandInProfileMgrTask::Select(VoStandInTaskHost& host, VoCommId handle, int entry) {
  if (entry < 0 || entry >= static_cast<int>(entries.size())) return;
  // An edit belongs to the file it was typed for: another file's details and save must not take
  // it, however the selection came to that file (a click, a refresh choosing a new copy).
  if (entries[entry].path != editedPath) ForgetEdits();
  selected = entry;
  const Entry& chosen = entries[entry];
  selectedInfo = std::make_unique<VoStandInProfileInfo>();
  descriptionCut = false;
  VoString error;
  if (!selectedInfo->Load(chosen.path, &error)) {
    selectedInfo.reset();
    for (int field = 1; field <= 17; ++field)
      if (field != 8) host.Send(kMsgHeaderField, handle, field, 0, "-");
    host.Send(kMsgHeaderField, handle, 18, 0, "Damaged profile: " + error);
    host.Send(kMsgHeaderField, handle, 19, 0, VoString());
  } else {
    for (const auto& [field, text] : selectedInfo->GetHeaderFields()) host.Send(kMsgHeaderField, handle, field, 0, text);
    // An edit not saved yet stays in its field.
    const VoString description = selectedInfo->GetDescription(&descriptionCut);
    host.Send(kMsgHeaderField, handle, 18, 0, Edited(editedDescription, description));
    host.Send(kMsgHeaderField, handle, 19, 0, Edited(editedCopyright, selectedInfo->GetCopyright()));
  }
  host.Send(kMsgHeaderField, handle, 20, 0, chosen.path.c_str());
  SendSelected(host, handle);
  SendStates(host, handle);
}

void VoStandInProfileMgrTask::Deselect(VoStandInTaskHost& host, VoCommId handle) {
  selected = -1;
  ForgetEdits();
  selectedInfo.reset();
  descriptionCut = false;
  for (int field = 1; field <= 20; ++field)
    if (field != 8) host.Send(kMsgHeaderField, handle, field, 0, VoString());
  SendSelected(host, handle);
  SendStates(host, handle);
}

void VoStandInProfileMgrTask::ForgetEdits() {
  edited = false;
  editedPath.clear();
  editedDescription = editedCopyright = std::nullopt;
}

VoString VoStandInProfileMgrTask::Edited(const std::optional<VoString>& edit, const VoString& saved) const {
  return edited && edit ? *edit : saved;
}

void VoStandInProfileMgrTask::SendSelected(VoStandInTaskHost& host, VoCommId handle) {
  for (const bool output : {false, true}) {
    const int32_t tag = output ? kTagOut : kTagIn;
    const std::vector<VoStandInProfileInfo::Colorant> colorants =
        selectedInfo ? selectedInfo->GetColorants(output) : std::vector<VoStandInProfileInfo::Colorant>();
    const int shown = static_cast<int>(std::min<size_t>(colorants.size(), 8));
    host.Send(kMsgColorantTable, handle, shown, tag, VoString());
    for (int row = 0; row < shown; ++row) {
      const auto& colorant = colorants[static_cast<size_t>(row)];
      host.Send(kMsgColorantName, handle, row, tag, colorant.name);
      host.Send(kMsgColorantValue, handle, row, tag,
                VoString().Format("%.1f %.1f %.1f", colorant.lightness, colorant.a, colorant.b));
      host.Send(kMsgColorantSwatch, handle, row, tag,
                VoStandInProfileInfo::ScreenColour(colorant.lightness, colorant.a, colorant.b));
    }
  }
  host.Send(kMsgCurveChoice, handle, -1, 0, VoString());
  const std::vector<VoString> curves = selectedInfo ? selectedInfo->GetCurveNames() : std::vector<VoString>();
  if (!curves.empty()) {
    host.Send(kMsgCurveChoice, handle, -5, 0, Lines(curves));
    host.Send(kMsgCurveChoice, handle, 0, 0, VoString());
  }
  SendCurve(host, handle, 0);
  SendGamut(host, handle);
}

void VoStandInProfileMgrTask::SendCurve(VoStandInTaskHost& host, VoCommId handle, int entry) {
  // The chart starts over with each curve: "clear" and "show" work only as words of their own.
  host.Send(kMsgGraphScript, handle, 0, 0, "clear");
  const VoString script = selectedInfo ? selectedInfo->GetCurveScript(entry) : VoString();
  if (!script.IsEmpty()) host.Send(kMsgGraphScript, handle, 0, 0, script);
  host.Send(kMsgGraphScript, handle, 0, 0, "show");
}

void VoStandInProfileMgrTask::SendGamut(VoStandInTaskHost& host, VoCommId handle) {
  const bool gamut = selectedInfo && selectedInfo->HasGamut();
  host.Send(kMsgGamut3DScript, handle, 0, 0, gamut ? VoStandInProfileInfo::GetGamutAxesScript() : VoString());
  const std::vector<float> points = gamut ? selectedInfo->GetGamutPoints(intent) : std::vector<float>();
  VoString hex;
  if (!points.empty()) hex.AssignHex(points.data(), static_cast<int>(points.size() * sizeof(float)));
  host.Send(kMsgViewData, handle, 0, 0, hex);
  host.Send(kMsgGamutView, handle, lightness, 0, VoString());
  SendGamutOutlines(host, handle);
}

void VoStandInProfileMgrTask::SendGamutOutlines(VoStandInTaskHost& host, VoCommId handle) {
  host.Send(kMsgGamutScript, handle, -1, 0, VoString());
  // The a*b* axes over the chart's picture of the plane, in place of the chart's own grid.
  host.Send(kMsgGamutScript, handle, -2, 0, "grid off lw 1 c 140 140 140 m -120 0 l 120 0 m 0 -120 l 0 120");
  if (!selectedInfo || !selectedInfo->HasGamut()) return;
  // The reference's outline under the selected profile's, for comparing them at a glance.
  if (referenceInfo && referenceInfo->GetPath() != selectedInfo->GetPath()) {
    const VoString outline = referenceInfo->GetGamutOutline(intent, lightness, "200 40 40");
    if (!outline.IsEmpty()) host.Send(kMsgGamutScript, handle, -2, 0, outline);
  }
  const VoString outline = selectedInfo->GetGamutOutline(intent, lightness, "30 30 30");
  if (!outline.IsEmpty()) host.Send(kMsgGamutScript, handle, -2, 0, outline);
}

void VoStandInProfileMgrTask::SetReference(VoStandInTaskHost& host, VoCommId handle, const VoStandInRequest& request) {
  std::string path;
  if (request.param >= 0)
    path = EntryOfRow(request.param) >= 0 ? entries[EntryOfRow(request.param)].path : std::string();
  else if (request.param == -1)
    path = !request.text.IsEmpty() ? request.text.GetCString() : selected >= 0 ? entries[selected].path : std::string();
  if (request.param == -2) {
    referenceInfo.reset();
  } else if (!path.empty()) {
    auto info = std::make_unique<VoStandInProfileInfo>();
    VoString error;
    if (info->Load(path, &error)) {
      referenceInfo = std::move(info);
      Report(host, handle, {}, VoString());
    } else {
      Refuse(host, handle, "The reference profile cannot be used: " + error + ".");
    }
  } else {
    Report(host, handle, {}, VoString());
  }
  SendReference(host, handle);
  SendGamutOutlines(host, handle);
  SendStates(host, handle);
}

void VoStandInProfileMgrTask::Compare(VoStandInTaskHost& host, VoCommId handle) {
  if (!selectedInfo || !referenceInfo || !selectedInfo->HasGamut() || !referenceInfo->HasGamut()) {
    Refuse(host, handle, "Choose a profile and a reference profile that both describe a device's gamut.");
    return;
  }
  Report(host, handle, {}, VoString());
  host.Send(kMsgGamutCompare, handle, 0, 0, CompareGamuts(*selectedInfo, *referenceInfo, intent));
}

void VoStandInProfileMgrTask::Delete(VoStandInTaskHost& host, VoCommId handle, const VoString& rows) {
  std::vector<VoString> refused;
  int moved = 0;
  for (int entry : EntriesOfSelection(rows)) {
    const std::string& path = entries[entry].path;
    if (!IsWritable(path))
      refused.push_back("\"" + entries[entry].fileName + "\" lies outside the folders whose profiles may be changed.");
    else if (const std::string why = MoveToTrash(path); !why.empty())
      refused.push_back("\"" + entries[entry].fileName + "\" could not be moved into the trash: " + why.c_str() + ".");
    else
      ++moved;
  }
  Refresh(host, handle);
  Report(host, handle, refused, Counted(moved, "moved into the trash"));
}

void VoStandInProfileMgrTask::Duplicate(VoStandInTaskHost& host, VoCommId handle, const VoString& rows) {
  std::string last;
  std::vector<VoString> refused;
  int copied = 0;
  for (int entry : EntriesOfSelection(rows)) {
    const fs::path file = entries[entry].path;
    if (!IsWritable(file.string())) {
      refused.push_back("\"" + entries[entry].fileName + "\" lies outside the folders whose profiles may be changed.");
      continue;
    }
    const fs::path copy = FreeName(file.parent_path(), file.filename(), " copy");
    if (CopyFile(file, copy)) {
      last = copy.string();
      ++copied;
    } else {
      refused.push_back("\"" + entries[entry].fileName + "\" could not be duplicated.");
    }
  }
  Refresh(host, handle, last);
  Report(host, handle, refused, Counted(copied, "duplicated"));
}

void VoStandInProfileMgrTask::Install(VoStandInTaskHost& host, VoCommId handle, const VoString& path) {
  VoStandInProfileInfo info;
  VoString error;
  const std::string folder = TargetFolder();
  if (!info.Load(path.GetCString(), &error)) {
    Refuse(host, handle, "The file cannot be installed: " + error + ".");
    return;
  }
  std::error_code made;
  fs::create_directories(folder, made);
  const fs::path target = folder.empty() ? fs::path() : FreeName(folder, fs::path(path.GetCString()).filename(), "");
  if (!CopyFile(path.GetCString(), target)) {
    Refuse(host, handle, "The profile could not be copied into the colour profile folder.");
    return;
  }
  Refresh(host, handle, target.string());
  Report(host, handle, {}, "\"" + VoString(target.filename().string().c_str()) + "\" installed.");
}

void VoStandInProfileMgrTask::SaveTexts(VoStandInTaskHost& host, VoCommId handle) {
  if (selected < 0 || !edited || entries[selected].path != editedPath) return;
  const std::string path = entries[selected].path;
  const VoString fileName = entries[selected].fileName;
  if (!IsWritable(path)) {
    ForgetEdits();
    Refuse(host, handle, "\"" + fileName + "\" lies outside the folders whose profiles may be changed.");
    SendStates(host, handle);
    return;
  }
  if (const std::string why = WriteTexts(path); !why.empty()) {
    // The edit stays in its field and can be saved again once the reason is dealt with.
    Refuse(host, handle, "\"" + fileName + "\" could not be saved: " + why.c_str() + ".");
    return;
  }
  ForgetEdits();
  Refresh(host, handle, path);
  Report(host, handle, {}, "\"" + fileName + "\" saved.");
}

std::string VoStandInProfileMgrTask::WriteTexts(const std::string& path) const {
  int file = -1;
  uint64_t size = 0;
  if (VoOpenFile(path.c_str(), O_RDONLY, &file, &size) != VoOpenResult::Opened) return strerror(errno);
  struct stat status {};
  std::vector<uint8_t> bytes;
  int failure = fstat(file, &status) == 0 ? 0 : errno;
  if (!failure && size > VoStandInIccProfile::kMaxFileSize) failure = EFBIG;
  if (!failure) bytes.resize(size);
  for (size_t done = 0; !failure && done < bytes.size();) {
    const ssize_t got = read(file, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) failure = got < 0 ? errno : EIO;
    done += got > 0 ? static_cast<size_t>(got) : 0;
  }
  close(file);
  if (failure) return strerror(failure);
  // The profile's own bytes are edited: every tag and header field the user did not edit stays
  // as it was.
  const struct {
    uint32_t tag;
    const std::optional<VoString>& text;
  } kTexts[] = {{cmsSigProfileDescriptionTag, editedDescription}, {cmsSigCopyrightTag, editedCopyright}};
  for (const auto& text : kTexts) {
    VoString error;
    if (text.text && !VoStandInIccProfile::ReplaceText(bytes, text.tag, *text.text, &error)) return error.GetCString();
  }
  // Written beside the file and renamed over it: a failure never leaves half a profile.
  if (!VoStandInPrefs::WriteReplacing(path, bytes.data(), bytes.size(), std::string(), status.st_mode & 07777))
    return strerror(errno);
  return std::string();
}

void VoStandInProfileMgrTask::ShowSimilar(VoStandInTaskHost& host, VoCommId handle, int64_t row) {
  filters = Filters();
  if (const int entry = EntryOfRow(row); entry >= 0 && !entries[entry].damaged) {
    const Entry& like = entries[entry];
    for (size_t i = 1; i < std::size(kClasses); ++i)
      if (like.className == kClasses[i]) filters.deviceClass = static_cast<int>(i);
    filters.space = like.spaceName;
    for (size_t i = 1; i < std::size(kConnectionSpaces); ++i)
      if (like.pcsName == kConnectionSpaces[i]) filters.pcs = static_cast<int>(i);
  }
  ApplyFilters();
  SendFilters(host, handle);
  SendRows(host, handle);
}

void VoStandInProfileMgrTask::Refuse(VoStandInTaskHost& host, VoCommId handle, const VoString& why) {
  Report(host, handle, {why}, VoString());
}

void VoStandInProfileMgrTask::Report(VoStandInTaskHost& host, VoCommId handle, const std::vector<VoString>& refused,
                                     const VoString& done) {
  VoString text = done;
  for (const VoString& why : refused) {
    DebugPrint(0, "Profile manager: %s\n", why.GetCString());
    text += (text.IsEmpty() ? "" : " ") + why;
  }
  SendStatus(host, handle, refused.empty() ? kKindInfo : kKindAlert, text);
}
