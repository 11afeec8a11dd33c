#include "VoStandInApp.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <unistd.h>

#include "VoAppLibrary.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VoSystem.h"
#include "VoTemporaryFile.h"

namespace {

// Handles lie far above the program's own comm ids (1000-100999) and stay positive 32-bit
// numbers.
constexpr VoCommId kHandleBase = 0x01000000;
constexpr int32_t kContextIds[] = {4040, 4120, 4230, 4270, 4280, 4720, 5300, 9180, 12300,
                                   VoStandInApp::kMsgGlobals, VoStandInApp::kMsgBatchContext};
// These two would come straight back from the program when echoed.
constexpr int32_t kNeverEchoed[] = {5312, 12152};
bool IsNeverEchoed(int32_t id) {
  for (int32_t never : kNeverEchoed)
    if (never == id) return true;
  return false;
}

// The program's own comm ids, and the handles the library gives out.
constexpr VoCommId kFirstProgramId = 1000;
constexpr VoCommId kLastProgramId = 100999;
bool IsLibraryHandle(int64_t number) { return number >= kHandleBase && number <= INT32_MAX; }

// The Tools entries this library offers: the device-link optimiser and its globals.
constexpr int32_t kToolsEntries[] = {4270, VoStandInApp::kMsgGlobals};
bool IsToolsEntry(int64_t id) {
  return std::find(std::begin(kToolsEntries), std::end(kToolsEntries), id) != std::end(kToolsEntries);
}

// A text of the program's strings in the library's folder (the program's), else the default.
// Strings of the other edition are none of this one's: the OEM edition may be started with its
// own strings in the working directory, and the maker's then lie beside the program.
class VoProgramTexts {
public:
  VoProgramTexts(const std::string& folder, bool oemEdition) {
    // The program reads the same files: its own strings, or a partner's in their place.
    for (const char* name : {"ApplicationStrings-UTF8.txt", "CustomStrings-UTF8.txt"}) {
      const std::string path = folder + "/" + name;
      if (access(path.c_str(), R_OK) != 0) continue;
      try {
        texts.LoadStringDB(path.c_str(), true);
        texts.SetTextEncoding(VoLanguage::EncodingUTF8);
        texts.SelectLanguage();
      } catch (const VoError& error) {
        DebugPrint(0, "The program's texts %s not read: %s\n", path.c_str(), error.GetMessage());
      }
      break;
    }
    // The program's own rule: the internal name, else the application's name.
    VoString internalName = Get("AppNameInternal", "");
    if (internalName.IsEmpty()) internalName = Get("Application", "Tavik5");
    ours = IsOEMEditionName(internalName) == oemEdition;
  }
  VoString Get(const char* key, const char* defaultText) {
    return ours ? texts.GetString(key, defaultText, false) : VoString(defaultText);
  }

private:
  VoLanguage texts;
  bool ours = true;
};

// The longest VO_APPLIB_BUSY time, and the share of it between two idle messages to the program.
constexpr long long kMaxBusyMs = 24LL * 3600 * 1000;
constexpr auto kBusyShare = std::chrono::milliseconds(50);

// A scenario that keeps answering answers stops here.
constexpr int kMaxDepth = 16;

// The library's own file: its base name picks the preferences file, its folder the default
// scenario.
void FindLibraryFile(std::string* name, std::string* folder) {
  Dl_info info{};
  std::string path;
  if (dladdr(reinterpret_cast<void*>(&VoStandInApp::GetTaskHandle), &info) && info.dli_fname)
    path = info.dli_fname;
  size_t slash = path.rfind('/');
  *folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  *name = file.substr(0, file.find('.'));
  if (name->empty()) *name = "VoAppLib";
}

}  // namespace

VoStandInApp& VoStandInApp::Instance() {
  static VoStandInApp app;
  return app;
}

VoStandInApp::VoStandInApp() {
  FindLibraryFile(&libraryName, &libraryFolder);
  oemEdition = libraryName == "ForvaApp";
}

VoCommId VoStandInApp::GetTaskHandle(int32_t contextId) {
  for (int32_t id : kContextIds)
    if (id == contextId) return kHandleBase + id;
  return 0;
}

// The library also starts on the first call of any kind, so that it works for callers that
// skip AppInit.
void VoStandInApp::Start() {
  if (started) return;
  started = true;
  tickCount = 0;
  const char* journalPath = getenv(kJournalVariable);
  journal.Open(journalPath ? journalPath : "");
  const char* scenarioPath = getenv(kScenarioVariable);
  scenario.Load(scenarioPath && *scenarioPath ? scenarioPath
                                              : libraryFolder + "/Scenarios/Default.txt");
  // Read at every start: the file may have changed while the library was not running.
  prefs.SetPath(VoStandInPrefs::GetDefaultPath((libraryName + "-Preferences.txt").c_str()));
  prefs.Load();
  prefsFailureShown = false;
  // A file that could not be read is told of at the first tick: the program sets its receiver
  // only after this.
  prefsReadAtStart = prefs.GetReadError().empty();
  prefsUnreadableShown = false;
  // Choices made in an earlier run are not remembered.
  tasks.clear();
  tasks.push_back(CreateStandInDeviceLinkTask());
  tasks.push_back(CreateStandInEditLinkTask());
  tasks.push_back(CreateStandInPrinterTask());
  tasks.push_back(CreateStandInInkSavingTask());
  tasks.push_back(CreateStandInColorMatchTask());
  tasks.push_back(CreateStandInProfileMgrTask());
  tasks.push_back(CreateStandInBatchTask());
  tasks.push_back(CreateStandInUpdaterTask());
  tasks.push_back(CreateStandInOptimiserTask());
  tasks.push_back(CreateStandInLinearisationTask());
  tasks.push_back(CreateStandInGlobalsTask());
  storm.ConfigureFromEnvironment();
  busyId = -1;
  busyMs = 0;
  if (const char* busy = getenv(kBusyVariable); busy && *busy) {
    char* end = nullptr;
    const long id = strtol(busy, &end, 10);
    const long long ms = *end == ':' ? strtoll(end + 1, &end, 10) : -1;
    // A day at most: a slip of the finger must not hang a test run for ever.
    if (*end || id < 0 || id > INT32_MAX || ms < 0 || ms > kMaxBusyMs) {
      DebugPrint(0, "%s=%s is no <id>:<milliseconds>; ignored\n", kBusyVariable, busy);
    } else {
      busyId = static_cast<int32_t>(id);
      busyMs = ms;
    }
  }
  for (int32_t id : kContextIds) storm.NoteHandle(GetTaskHandle(id));
}

VoStandInProfileList VoStandInApp::ReadProfiles() {
  return VoStandInProfileFolders::Scan(VoStandInProfileFolders::GetFolders());
}

bool VoStandInApp::ShowFile(const VoString& path) {
  // The shell opens folders, not files in them: the file's folder is opened.
  const int slash = path.ReverseFindChar('/');
  const VoString folder = slash > 0 ? path.Left(slash) : slash == 0 ? VoString("/") : VoString(".");
  journal.WriteEvent("Opened", folder.GetCString());
  const char* noLaunch = getenv(kNoLaunchVariable);
  return (noLaunch && *noLaunch) || CallShellOpener(folder.GetCString(), VoOpenKind::Document);
}

VoStandInTask* VoStandInApp::FindTask(VoCommId target) {
  if (!target || !scenario.HasTaskLogic()) return nullptr;
  for (const auto& task : tasks)
    if (GetTaskHandle(task->GetContextId()) == target) return task.get();
  return nullptr;
}

int32_t VoStandInApp::Init(const char* appName) {
  Start();
  journal.WriteEvent("AppInit", appName ? appName : "", libraryName.c_str());
  // The program names its edition as it chose this library by it.
  if (appName && *appName) oemEdition = IsOEMEditionName(appName);
  return 1;
}

void VoStandInApp::DeInit() {
  Start();
  journal.WriteEvent("AppDeInit");
  SendAll(scenario.GetDeInitMessages(), -1);
  // Preferences written without a commit are kept too: nothing the user set is lost at exit
  // without a word to whoever still listens.
  SaveCommittedPrefs();
  journal.Close();
  scenario.Clear();
  profiles.Clear();
  callUI = nullptr;
  started = false;
}

void VoStandInApp::SetUICommFunc(VoAppCallFunc func) {
  Start();
  journal.WriteEvent("SetUICommFunc", func ? "1" : "0");
  callUI = func;
}

void VoStandInApp::SendToUI(int32_t id, VoCommId target, int64_t param, int64_t value,
                            const VoString& text) {
  journal.WriteMessage("Sent", id, target, param, value, text.GetCString());
  if (storm.IsOn() && !stormSending) {
    for (int64_t number : {static_cast<int64_t>(target), param})
      if (IsLibraryHandle(number)) storm.NoteHandle(number);
  }
  if (!callUI) return;
  // The program's own time for the message: the journal's is the stand-in's.
  const auto start = std::chrono::steady_clock::now();
  callUI(id, value, text.GetCString(), param, target);
  if (stormSending)
    storm.NoteHandlingTime(id, param, text.GetLength(),
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void VoStandInApp::SendScenarioMessage(const VoStandInMessage& message, VoCommId requestTarget) {
  VoCommId target = message.task              ? GetTaskHandle(message.task)
                    : message.toRequestTarget ? requestTarget
                                              : message.target;
  if (message.task && !target) {
    DebugPrint(0, "Scenario: %d is no task context; message %d not sent\n", message.task,
               message.id);
    return;
  }
  // Every window takes a close answer without a target as its own, the main window too.
  if (message.id == kMsgCloseRequest && !target) {
    DebugPrint(0, "Scenario: close answer without a target not sent\n");
    return;
  }
  SendToUI(message.id, target, message.param, message.value, message.text);
}

void VoStandInApp::SendAll(const VoStandInMessages& messages, int32_t repliedId,
                           VoCommId requestTarget) {
  // A copy: the program may call back and the scenario must not change under the loop.
  VoStandInMessages copy = messages;
  for (const VoStandInMessage& message : copy) {
    if (message.id == repliedId && IsNeverEchoed(repliedId)) {
      DebugPrint(0, "Scenario: message %d is never echoed\n", repliedId);
      continue;
    }
    SendScenarioMessage(message, requestTarget);
  }
}

void VoStandInApp::HandlePreference(const VoString& text, int64_t param, VoCommId target) {
  if (param == 0) {
    // Answered inside the call: the program reads the value as soon as CallApp returns.
    SendToUI(kMsgPreference, target, 0, 0, text + " = " + prefs.Get(text));
    return;
  }
  int split = text.Find(" = ");
  if (split <= 0) {
    DebugPrint(0, "Preference write without \" = \" ignored: %s\n", text.GetCString());
    return;
  }
  prefs.Set(text.Left(split), text.Mid(split + 3));
}

void VoStandInApp::SaveCommittedPrefs() {
  if (prefs.Save()) {
    prefsFailureShown = false;
    return;
  }
  // Nothing was written: the user hears why the file cannot be read, not that a save failed.
  if (!prefs.GetReadError().empty()) {
    TellPrefsUnreadable();
    return;
  }
  if (prefsFailureShown) return;
  prefsFailureShown = true;
  // Untargeted, the program shows it as an error message box.
  SendToUI(kMsgError, 0, 0, 0,
           VoString("The preferences could not be saved to \"") + prefs.GetPath().c_str() + "\": " +
               prefs.GetError().c_str() + ". They stay in effect until the program ends.");
}

void VoStandInApp::TellPrefsUnreadable() {
  if (prefsUnreadableShown || prefs.GetReadError().empty()) return;
  prefsUnreadableShown = true;
  const VoString what = prefsReadAtStart
                            ? "The file is left as it is: changes made now stay in effect until the program ends."
                            : "The program runs on its default settings and leaves the file as it is: changes made "
                              "now are not saved.";
  SendToUI(kMsgError, 0, 0, 0,
           VoString("The preferences could not be read from \"") + prefs.GetPath().c_str() + "\": " +
               prefs.GetReadError().c_str() + ". " + what);
}

VoString VoStandInApp::GetProductName() const { return oemEdition ? "Ravensholt Forva" : "Tavik 5"; }

void VoStandInApp::ShowAbout(VoCommId target) {
  VoProgramTexts texts(libraryFolder, oemEdition);
  VoString about = texts.Get("AppNameFull", GetProductName().GetCString()) + "\nVersion " +
                   texts.Get("AppVersion", "5.0") + " (build " + texts.Get("AppVersionRelease", "32004") + ")";
  const VoString copyright = texts.Get("AppCopyright", "");
  if (!copyright.IsEmpty()) about += "\n" + copyright;
  SendToUI(kMsgInfo, target, 0, 0, about);
}

void VoStandInApp::SaveSupportData(const VoString& path, VoCommId target) {
  VoProgramTexts texts(libraryFolder, oemEdition);
  VoString data = texts.Get("AppNameFull", GetProductName().GetCString()) + " support data\nProgram version: " +
                  texts.Get("AppVersion", "5.0") + " (build " + texts.Get("AppVersionRelease", "32004") + ")\n";
  data += VoString("Library: ") + libraryFolder.c_str() + "/" + libraryName.c_str() + "\n";
  const std::vector<std::string> folders = VoStandInProfileFolders::GetFolders();
  for (const std::string& folder : folders) data += VoString("Profile folder: ") + folder.c_str() + "\n";
  VoString count;
  count.Format("Profiles found: %zu\n", ReadProfiles().size());
  data += count + "Preferences file: " + prefs.GetPath().c_str() + "\n\n" + prefs.GetText();
  const std::string file = path.GetCString();
  if (file.empty() || !VoStandInPrefs::WriteReplacing(file, data, std::string())) {
    SendToUI(kMsgMessageOfKind, target, VoStandInTask::kKindError, 0,
             "Support data not saved to " + path + ": " + VoSaveFailureText(file, file.empty() ? ENOENT : errno).c_str());
    return;
  }
  SendToUI(kMsgMessageOfKind, target, VoStandInTask::kKindInfo, 0, "Support data saved to " + path);
}

void VoStandInApp::TakeTime(int32_t id) {
  if (id != busyId) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMs);
  for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kBusyShare, end - now));
    SendToUI(kMsgIdle, 0, 0, 0, VoString());
  }
}

void VoStandInApp::HandleIdle() {
  TellPrefsUnreadable();
  // The batch context is never asked for: it is announced once the main window listens.
  if (tickCount == 0)
    SendToUI(kMsgBatchContext, 0, GetTaskHandle(kMsgBatchContext), 0, VoString());
  if (const VoStandInMessages* messages = scenario.GetTickMessages(tickCount))
    SendAll(*messages, kMsgIdle);
  if (scenario.HasTaskLogic())
    for (const auto& task : tasks) task->OnTick(tickCount, GetTaskHandle(task->GetContextId()), *this);
  if (storm.IsOn()) {
    stormSending = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{stormSending};
    for (const VoStandInRequest& message : storm.Burst(tickCount))
      SendToUI(message.id, message.target, message.param, message.value, message.text);
  }
  ++tickCount;
}

bool VoStandInApp::GetPicture(VoCommId target, VoStandInImage::Size* picture) {
  VoStandInTask* task = FindTask(target);
  return task && task->RendersPictures() ? task->GetPicture(picture) : scenario.GetImageSize(picture);
}

void VoStandInApp::AnswerImageSize(const VoString& text, VoCommId target) {
  VoStandInImage::Size picture, asked;
  if (!GetPicture(target, &picture)) return;
  // Showing the answer, the program announces the size it is about to fetch with a 4962 of
  // its own; answering that would start the exchange over and over.
  if (std::find(imageAnswers.begin(), imageAnswers.end(), target) != imageAnswers.end()) return;
  if (!target || !VoStandInImage::ReadSize(text, &asked)) {
    DebugPrint(0, "Image size request \"%s\" to %lld not answered\n", text.GetCString(),
               static_cast<long long>(target));
    return;
  }
  VoStandInImage::Size size = VoStandInImage::FitInside(picture, asked);
  VoString answer;
  answer.Format("%d %d", size.width, size.height);
  imageAnswers.push_back(target);
  struct Pop {
    std::vector<VoCommId>& answers;
    ~Pop() { answers.pop_back(); }
  } pop{imageAnswers};
  SendToUI(kMsgImageSize, target, 0, 0, answer);
}

void VoStandInApp::FillImage(const VoString& text, int64_t param, VoCommId target) {
  VoStandInImage::Size picture;
  if (!GetPicture(target, &picture)) return;
  VoStandInImage::Region region;
  // The text gives the buffer's size: a region that is not a proper one fills nothing.
  if (!param || !VoStandInImage::ReadRegion(text, &region)) {
    DebugPrint(0, "Image pixel request \"%s\" not filled\n", text.GetCString());
    return;
  }
  VoStandInImage::Render(region,
                         reinterpret_cast<unsigned char*>(static_cast<intptr_t>(param)));
}

int32_t VoStandInApp::CallApp(int32_t id, int64_t value, const char* text, int64_t param,
                              VoCommId target) {
  Start();
  VoString message(text ? text : "");
  journal.WriteMessage("Received", id, target, param, value, message.GetCString());
  if (storm.IsOn() && target >= kFirstProgramId && target <= kLastProgramId) storm.NoteProgramId(target);
  if (depth >= kMaxDepth) {
    DebugPrint(0, "Message %d nested too deep; not answered\n", id);
    return 0;
  }
  ++depth;
  try {
    TakeTime(id);
    if (id == kMsgIdle) {
      HandleIdle();
    } else if (id == kMsgPreference) {
      HandlePreference(message, param, target);
    } else if (id == kMsgPrefsCommitted) {
      SaveCommittedPrefs();
    } else if (id == kMsgImageSize) {
      AnswerImageSize(message, target);
    } else if (id == kMsgImagePixels) {
      FillImage(message, param, target);
    } else if (id == kMsgElementState && !target && IsToolsEntry(param)) {
      // Asked at start whether each entry is offered.
      SendToUI(kMsgElementState, 0, param, 0, "1");
    } else if (id == kMsgAbout) {
      ShowAbout(target);
    } else if (id == kMsgSaveSupportData) {
      SaveSupportData(message, target);
    } else if (profiles.Handle(id, message, param, target)) {
      // a profile to view, or a viewer's request
    } else if (VoCommId handle = GetTaskHandle(id); handle && id != kMsgBatchContext && !target) {
      SendToUI(id, 0, handle, 0, VoString());
      if (VoStandInTask* task = FindTask(handle)) task->OnContextGiven(handle, *this);
    } else if (VoStandInTask* task = FindTask(target)) {
      task->HandleMessage(VoStandInRequest{id, target, param, value, message}, *this);
    }
    if (id != kMsgIdle) {
      if (const VoStandInMessages* replies = scenario.GetReplies(id)) SendAll(*replies, id, target);
    }
  } catch (const VoError& error) {
    DebugPrint(0, "Message %d: %s\n", id, error.GetMessage());
  }
  --depth;
  return 0;
}
