// VoStandInProfileMgrTask: the stand-in's profile manager. It lists the ICC profiles of the
// profile folders (damaged ones too, with their error), filters them by class, data colour space,
// connection space and a free search, and shows the selected profile's header, texts, colorant
// tables, tone curves and gamut; it compares the gamuts of the selected and the reference profile
// and opens profiles in the viewer. Deleting, duplicating, renaming and installing act only on
// files inside the writable folders: those a test names, else the user's colour folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VoStandInProfileInfo.h"
#include "VoStandInTask.h"

class VoStandInProfileMgrTask : public VoStandInTask {
public:
  static constexpr int32_t kContextId = 5300;

  // One file of the folders as the list shows it.
  struct Entry {
    std::string path;
    VoString name, fileName, row, copyright, manufacturer, creator, error;
    VoString className, spaceName, pcsName;
    int majorVersion = 0;
    bool damaged = false;
  };

  VoStandInProfileMgrTask();
  ~VoStandInProfileMgrTask() override;

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override;

  // The folders whose files may be changed: those VO_APPLIB_PROFILE_FOLDERS names (the system's
  // under /usr never), else the user's colour folder.
  static std::vector<std::string> GetWritableFolders();
  static bool IsWritable(const std::string& path);
  // The items of the search-kind choice; kinds 1-4 and 7 search a text.
  static const std::vector<const char*>& SearchKinds();

  const std::vector<Entry>& GetEntries() const { return entries; }
  const std::vector<int>& GetListed() const { return listed; }

private:
  struct Filters {
    int deviceClass = 0;  // index into the class items; 0: all
    bool invertClass = false;
    VoString space;  // the data colour space's name; empty: all
    bool invertSpace = false;
    int pcs = 0;  // 0 all, 1 Lab, 2 XYZ
    bool invertPcs = false;
    int searchKind = 0;
    bool invertSearch = false;
    VoString searchText;
  };

  void Scan();
  // Temporaries of saves killed midway, in the folders this task writes to.
  static void RemoveStaleTemporaries();
  void ApplyFilters();
  bool Passes(const Entry& entry) const;
  std::vector<VoString> SpaceItems() const;
  // The entry index of a list row; -1 for a row that is not listed.
  int EntryOfRow(int64_t row) const;
  int RowOfEntry(int entry) const;
  std::vector<int> EntriesOfSelection(const VoString& rows) const;
  // The writable folder new files go to; empty without one.
  std::string TargetFolder() const;

  void SendEverything(VoStandInTaskHost& host, VoCommId handle);
  void SendFilters(VoStandInTaskHost& host, VoCommId handle);
  void SendRows(VoStandInTaskHost& host, VoCommId handle);
  void SendStates(VoStandInTaskHost& host, VoCommId handle);
  void SendReference(VoStandInTaskHost& host, VoCommId handle);
  void SendSelected(VoStandInTaskHost& host, VoCommId handle);
  void SendGamut(VoStandInTaskHost& host, VoCommId handle);
  void SendGamutOutlines(VoStandInTaskHost& host, VoCommId handle);
  void SendCurve(VoStandInTaskHost& host, VoCommId handle, int entry);

  void Select(VoStandInTaskHost& host, VoCommId handle, int entry);
  // No profile selected: the page's details of the last one are emptied.
  void Deselect(VoStandInTaskHost& host, VoCommId handle);
  void SetReference(VoStandInTaskHost& host, VoCommId handle, const VoStandInRequest& request);
  void Compare(VoStandInTaskHost& host, VoCommId handle);
  void Delete(VoStandInTaskHost& host, VoCommId handle, const VoString& rows);
  void Duplicate(VoStandInTaskHost& host, VoCommId handle, const VoString& rows);
  void Install(VoStandInTaskHost& host, VoCommId handle, const VoString& path);
  void SaveTexts(VoStandInTaskHost& host, VoCommId handle);
  // Writes the edited texts into the profile file; empty when done, else why not (the file is
  // then as it was).
  std::string WriteTexts(const std::string& path) const;
  void ForgetEdits();
  // The text a field shows: the user's edit of it while there is one, else the profile's.
  VoString Edited(const std::optional<VoString>& edit, const VoString& saved) const;
  void ShowSimilar(VoStandInTaskHost& host, VoCommId handle, int64_t row);
  // Reads the folders again and lists the files, keeping the selection where it can.
  void Refresh(VoStandInTaskHost& host, VoCommId handle, const std::string& select = std::string());
  void Refuse(VoStandInTaskHost& host, VoCommId handle, const VoString& why);
  // The information row shows what the user's last action came to: why it was refused, wholly or
  // in part, else what it did (nothing to say empties the row).
  void Report(VoStandInTaskHost& host, VoCommId handle, const std::vector<VoString>& refused, const VoString& done);

  std::vector<Entry> entries;  // sorted by name
  std::vector<int> listed;     // entries that pass the filters, in list order
  Filters filters;
  int selected = -1;  // entry index
  std::unique_ptr<VoStandInProfileInfo> selectedInfo;
  std::unique_ptr<VoStandInProfileInfo> referenceInfo;
  int intent = VoStandInProfileInfo::kRelative;
  int lightness = -1;  // the a*b* section shown; below 0 the projection
  // Each text while the user has edited it: an emptied text is an edit too.
  std::optional<VoString> editedDescription, editedCopyright;
  bool edited = false;
  // The description sent for the selected profile is a cut of its own (past the message's bound):
  // what comes back for it can be no more than that cut, and the profile keeps its own.
  bool descriptionCut = false;
  // The file the edit was typed for: entry indexes change with every look at the folders.
  std::string editedPath;
};
