// VoStandInApp: the state of the stand-in application library behind its six exports. It
// keeps the program's preferences, hands out the task-context handles, plays a scenario (which
// may have it render pictures for the program's image requests and run the task logic) and
// journals what it receives. Everything runs on the program's UI thread; calls into the program
// may come back in before they return.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoStandInJournal.h"
#include "VoStandInPrefs.h"
#include "VoStandInProfiles.h"
#include "VoStandInScenario.h"
#include "VoStandInStorm.h"
#include "VoStandInTask.h"

class VoStandInApp : private VoStandInTaskHost {
public:
  // Environment variables: the scenario file to play in place of the default one, and the
  // journal file.
  static constexpr const char* kScenarioVariable = "VO_APPLIB_SCENARIO";
  static constexpr const char* kJournalVariable = "VO_APPLIB_JOURNAL";
  // Set, the library launches nothing: what it would open with the shell is only journalled.
  static constexpr const char* kNoLaunchVariable = "VO_APPLIB_NO_LAUNCH";
  // "<id>:<milliseconds>": the library takes that long over each message of that id, letting the
  // program repaint (its idle message) as it works, as the real library does over a long job.
  static constexpr const char* kBusyVariable = "VO_APPLIB_BUSY";
  // Message ids the library itself answers or sends.
  static constexpr int32_t kMsgIdle = 0;
  static constexpr int32_t kMsgPreference = 1013;
  static constexpr int32_t kMsgPrefsCommitted = 1012;
  static constexpr int32_t kMsgBatchContext = 6100;
  static constexpr int32_t kMsgCloseRequest = 1101;
  static constexpr int32_t kMsgImageSize = 4962;
  static constexpr int32_t kMsgImagePixels = 4963;
  static constexpr int32_t kMsgElementState = 3;
  static constexpr int32_t kMsgInfo = 1000;
  static constexpr int32_t kMsgError = 1002;
  static constexpr int32_t kMsgGlobals = 4650;
  static constexpr int32_t kMsgAbout = 9000;
  static constexpr int32_t kMsgSaveSupportData = 34;
  static constexpr int32_t kMsgMessageOfKind = VoStandInTask::kMsgMessageOfKind;

  static VoStandInApp& Instance();

  int32_t Init(const char* appName);
  void DeInit();
  void SetUICommFunc(VoAppCallFunc func);
  int32_t CallApp(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target);

  // The handle of a task context (one of the nine ids the program asks, the globals or the
  // batch id); 0 for any other id.
  static VoCommId GetTaskHandle(int32_t contextId);

private:
  VoStandInApp();
  void Start();
  void SendToUI(int32_t id, VoCommId target, int64_t param, int64_t value, const VoString& text);
  void SendScenarioMessage(const VoStandInMessage& message, VoCommId requestTarget);
  // VoStandInTaskHost
  void Send(int32_t id, VoCommId target, int64_t param, int64_t value,
            const VoString& text) override {
    SendToUI(id, target, param, value, text);
  }
  VoStandInProfileList ReadProfiles() override;
  void OpenViewer(const VoString& path) override { profiles.Handle(6, path, 0, 0); }
  bool ShowFile(const VoString& path) override;
  // The task whose handle the target is, when the scenario runs the task logic; else null.
  VoStandInTask* FindTask(VoCommId target);
  // requestTarget: the target of the message being answered (0 for ticks and shut-down).
  void SendAll(const VoStandInMessages& messages, int32_t repliedId, VoCommId requestTarget = 0);
  void HandlePreference(const VoString& text, int64_t param, VoCommId target);
  void HandleIdle();
  // The edition's name where the program's strings name none for it.
  VoString GetProductName() const;
  // The library's about box: the program's name, version and rights, as a message box.
  void ShowAbout(VoCommId target);
  // Writes what a support request needs (versions, folders, profiles found, preferences) to the
  // file the user chose and says in the window's information line where, or why not.
  void SaveSupportData(const VoString& path, VoCommId target);
  // The picture of a task that renders its own, else the scenario's; false for none.
  bool GetPicture(VoCommId target, VoStandInImage::Size* picture);
  void AnswerImageSize(const VoString& text, VoCommId target);
  void FillImage(const VoString& text, int64_t param, VoCommId target);
  // Saves the preferences the user committed, or that are left at shut-down; a failure is shown
  // once until a save succeeds.
  void SaveCommittedPrefs();
  // Tells the user once why the preferences file, there, could not be read.
  void TellPrefsUnreadable();
  // The time VO_APPLIB_BUSY asks for over a message of its id.
  void TakeTime(int32_t id);

  VoAppCallFunc callUI = nullptr;
  bool started = false;
  int depth = 0;         // nesting of CallApp through callbacks of the program
  int64_t tickCount = 0;
  int32_t busyId = -1;      // VO_APPLIB_BUSY's message id; -1 for none
  int64_t busyMs = 0;
  std::vector<VoCommId> imageAnswers;  // images whose size answer is being delivered
  std::string libraryName;  // "VoAppLib" or "ForvaApp"
  bool oemEdition = false;   // by the library's name until the program names its edition
  std::string libraryFolder;
  VoStandInPrefs prefs;
  bool prefsFailureShown = false;
  bool prefsReadAtStart = true;  // or not there
  bool prefsUnreadableShown = false;
  VoStandInScenario scenario;
  VoStandInJournal journal;
  VoStandInProfiles profiles{[this](int32_t id, VoCommId target, int64_t param,
                                    const VoString& text) { SendToUI(id, target, param, 0, text); }};
  std::vector<std::unique_ptr<VoStandInTask>> tasks;
  VoStandInStorm storm;
  bool stormSending = false;  // the storm's own messages name no handles worth noting
};
