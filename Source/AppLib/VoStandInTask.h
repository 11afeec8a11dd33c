// VoStandInTask: the stand-in's logic of one task context, beside the scenario. A task answers
// the messages the program addresses to its handle: it fills the profile choices of its pages
// when the program asks for the lists (12152), takes the user's choices and drops, and reports
// in the page's information line (1017, 1000). One file per task holds its logic.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VoAppLibrary.h"
#include "VoStandInImage.h"
#include "VoStandInProfileFolders.h"
#include "VoString.h"

class VoStandInMeasurement;

struct VoStandInRequest {
  int32_t id = 0;
  VoCommId target = 0;
  int64_t param = 0;
  int64_t value = 0;
  VoString text;
};

// What a task may do: send to the program and read the installed profiles.
class VoStandInTaskHost {
public:
  virtual ~VoStandInTaskHost() = default;
  virtual void Send(int32_t id, VoCommId target, int64_t param, int64_t value,
                    const VoString& text) = 0;
  // Read afresh at each call: the user may have added profiles since.
  virtual VoStandInProfileList ReadProfiles() = 0;
  // Opens the profile in a viewer of its own.
  virtual void OpenViewer(const VoString& path) { (void)path; }
  // Shows the file in its folder with the user's file manager; false when it could not be
  // handed over.
  virtual bool ShowFile(const VoString& path) {
    (void)path;
    return false;
  }
};

class VoStandInTask {
public:
  // Message ids every task shares.
  static constexpr int32_t kMsgUpdateProfileLists = 12152;
  static constexpr int32_t kMsgInfo = 1000;
  static constexpr int32_t kMsgMessageOfKind = 1017;
  static constexpr int32_t kKindInfo = 1000, kKindAlert = 1001, kKindError = 1002;

  explicit VoStandInTask(int32_t contextId) : contextId(contextId) {}
  virtual ~VoStandInTask() = default;
  int32_t GetContextId() const { return contextId; }

  // A message the program addressed to this task's handle; ids a task does not know are left
  // to the scenario.
  virtual void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) = 0;
  // The library's tick (the program's idle message), numbered from 0: work that runs in the
  // background goes on here. handle: this task's context.
  virtual void OnTick(int64_t /*tick*/, VoCommId /*handle*/, VoStandInTaskHost& /*host*/) {}
  // The program has just got this task's context: a page that asks for nothing more is filled
  // now.
  virtual void OnContextGiven(VoCommId /*handle*/, VoStandInTaskHost& /*host*/) {}
  // Whether the task answers the image requests (4962, 4963) addressed to its handle itself;
  // GetPicture then gives the size of the picture it has ready, false for none.
  virtual bool RendersPictures() const { return false; }
  virtual bool GetPicture(VoStandInImage::Size*) const { return false; }

  // A line in the information row of the task's pages: kind 1000 information, 1001 alert, 1002
  // error.
  static void SendStatus(VoStandInTaskHost& host, VoCommId handle, int kind, const VoString& text);
  // Whether the name, with the ".icc" the library adds, is one the file system of the colour
  // folder (the first profile folder) keeps; otherwise false, with the reason on the page as an
  // error line starting with what: a name of more bytes than the folder's file system takes, or
  // one holding "/", is refused rather than reported saved.
  static bool CheckFileName(VoStandInTaskHost& host, VoCommId handle, const VoString& name, const char* what);
  // Reads the measurement file the program named into data (an empty path clears them); false
  // for a file that cannot be read, which is reported on the task's pages as an error naming it
  // and leaves the data as they were.
  static bool LoadMeasurement(VoStandInMeasurement& data, const VoString& path, VoStandInTaskHost& host,
                              VoCommId handle);
  // The patch counter of a data page after the pointer moved onto patch `index` of `count` (-1:
  // off the grid, shown as 0): one text "n / N" (whole) or its two parts, as the page takes it.
  static void SendCurrentPatch(VoStandInTaskHost& host, VoCommId handle, int64_t index, size_t count,
                               bool whole);
  // The line after a list update: how many profiles were found, or an alert that none was and
  // the entries are samples. what: the kind of profile, singular.
  static void SendListStatus(VoStandInTaskHost& host, VoCommId handle, size_t found,
                             const char* what);
  // The profiles that pass the filter, or the sample entries when none does; found counts the
  // installed ones.
  static VoStandInProfileList Choose(const VoStandInProfileList& profiles,
                                     bool (*filter)(const VoStandInProfile&),
                                     const VoStandInProfileList& samples, size_t* found);
  static VoStandInProfile Sample(const char* name, uint32_t colorSpace, uint32_t deviceClass);
  // Plausible entries for a machine without installed profiles of the kind.
  static const VoStandInProfileList& PrinterSamples();
  static const VoStandInProfileList& DeviceSamples();
  static bool IsDevice(const VoStandInProfile& profile);
  static bool IsPrinter(const VoStandInProfile& profile);

private:
  int32_t contextId;
};

// The tasks with logic of their own, one file each.
std::unique_ptr<VoStandInTask> CreateStandInDeviceLinkTask();
std::unique_ptr<VoStandInTask> CreateStandInEditLinkTask();
std::unique_ptr<VoStandInTask> CreateStandInPrinterTask();
std::unique_ptr<VoStandInTask> CreateStandInInkSavingTask();
std::unique_ptr<VoStandInTask> CreateStandInColorMatchTask();
std::unique_ptr<VoStandInTask> CreateStandInProfileMgrTask();
std::unique_ptr<VoStandInTask> CreateStandInBatchTask();
std::unique_ptr<VoStandInTask> CreateStandInUpdaterTask();
std::unique_ptr<VoStandInTask> CreateStandInOptimiserTask();
std::unique_ptr<VoStandInTask> CreateStandInLinearisationTask();
std::unique_ptr<VoStandInTask> CreateStandInGlobalsTask();
