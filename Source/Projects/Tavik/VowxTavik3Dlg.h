// VowxTavik3Dlg: the program's main window. A frame with the page book of every task, the banners,
// the task slider, the menus and the information row, and at the same time the message object
// that takes the library's messages for the window and for the task contexts whose pages it shows.
//
// The class is split by concern, one file each:
//   VowxTavik3Dlg.cpp          construction, destruction, acceptance of messages, small helpers
//   VowxTavik3DlgCreate.cpp    building the contents in either edition
//   VowxTavik3DlgSizing.cpp    fitting to the monitor, the start-up update check
//   VowxTavik3DlgMessages.cpp  the window-level library messages and routing by page
//   VowxTavik3DlgRouting.cpp   routing by target, busy pages, profile-list updates
//   VowxTavik3DlgPages.cpp     the page switch, information area and status rows
//   VowxTavik3DlgControls.cpp  enabling rules and control helpers of the pages
//   VowxTavik3DlgTasks.cpp     the task handlers (each task's own messages)
#pragma once

#include <wx/timer.h>

#include "VoArray.h"
#include "VoString.h"
#include "VowxFrame.h"

class VowxBook;
class VowxBannerBottomPane;
class VowxTavik3SlidePanel;
class VowxSearchProfileDialog;
class VowxColorSelectControl;
class VowxCustomBlackPointControl;
class VowxColorMatchObj;
class VowxKBXBatchObj;
class VowxProfileMgrObj;
class VowxDeviceLinkUpdaterObj;
class VowxOptDeviceLinkObj;

// The page indices of the book, the same in both editions.
namespace TavikPage {
enum : int {
  Home = 0,
  DLProfiles = 1, DLMode = 2, DLSave = 3,
  ELSelect = 4, ELSave = 5,
  ICCData = 6, ICCCMYKMode = 7, ICCRGBMode = 8, ICCReprofiler = 9, ICCSave = 10,
  SIProfiles = 11, SIMode = 12, SISave = 13,
  ColorMatch = 14,
  LINSelect = 15, LINSettings = 16, LINSave = 17,
  Batch = 18, ProfileMgr = 19, DLUpdater = 20, DLOptimizer = 21,
  Count = 22
};
} // namespace TavikPage

// The edition codes.
constexpr int32_t kEditionMaker = 'harv';
constexpr int32_t kEditionOEM = 'rvhl';

// Separator and banner line colour of each task, read from the colour keys when the main window is
// built; invalid before.
struct TaskLineColours {
  wxColour deviceLink, editLink, printer, reprofiler, inkSaving, colorMatch, profileMgr, updater,
      batch, other, optimiser, linearisation;
};
extern TaskLineColours gTaskLineColours;

class VowxTavik3Dlg : public VowxFrame {
public:
  VO_DECLARE_CLASS(VowxTavik3Dlg, VowxFrame)

  VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build);
  ~VowxTavik3Dlg() override;

  // Creation.
  void CreateContents();
  void ApplyViewPreferences();

  // Messages.
  bool IsForMe(const VoCommMessage& message) const override;
  void HandleMessage(const VoCommMessage& message) override;
  void RouteByTarget(const VoCommMessage& message);
  void HandleDeviceLinkMessage(const VoCommMessage& message);
  void HandleEditLinkMessage(const VoCommMessage& message);
  void HandlePrinterMessage(const VoCommMessage& message);
  void HandleInkSavingMessage(const VoCommMessage& message);
  void HandleLinearizationMessage(const VoCommMessage& message);

  // Task predicates of the routing.
  bool IsColorMatchMessage(const VoCommMessage& message) const;
  bool IsLinearisationMessage(const VoCommMessage& message) const;
  bool IsDeviceLinkMessage(const VoCommMessage& message) const;
  bool IsOptimiserMessage(const VoCommMessage& message) const;
  bool IsUpdaterMessage(const VoCommMessage& message) const;
  bool IsEditLinkMessage(const VoCommMessage& message) const;
  bool IsPrinterMessage(const VoCommMessage& message) const;
  bool IsInkSavingMessage(const VoCommMessage& message) const;

  // Page flow.
  void ShowPage(int page, int flags);
  int GetStartPage();
  int GetCurrentPage() const;
  void PushPageHistory(int page);
  // The newest history entry (page in the low byte, the reprofiling flag in bit 8), or -1.
  int PopPageHistory();

  // Information area and status rows.
  void SetInfoText(const VoString& text, int kind, bool remember);
  void SetTaskInfoText(const VoString& text, int kind);
  void SetSaveInfoText(const VoString& text, int kind);
  void SetPageStatus(const VoString& text, int kind);
  void SetChartStatus(const VoString& text, int kind);
  void Set3DStatus(const VoString& text, int kind);
  void ShowBatchResultText(const VoString& text);

  // Busy pages and profile lists.
  void SetPageBusy(bool ready, const VoString& statusText);
  void UpdateProfileLists(VoCommId handle);
  void RefreshCurrentTaskLists();

  // Control helpers.
  bool FilterEnableState(int id, bool requested);
  void ShowPrinterView(int buttonId);
  void SetIlluminantText(int choiceId, int valueId);

  // Window sizing and the update check.
  void FitToScreen(bool force);
  void StartupUpdateCheck(bool manual);

  // State the handlers and tests read.
  int32_t GetEdition() const { return edition; }
  bool IsOEM() const { return edition == kEditionOEM; }
  VowxBook* GetBook() const { return book; }
  VoCommId GetTaskHandle(int task) const { return taskHandles[task]; }
  const VoArray<int>& GetPageHistory() const { return pageHistory; }
  int GetFirstPage() const { return firstPage; }
  int GetPageFlags() const { return pageFlags; }
  bool IsReprofiling() const { return (pageFlags & 1) != 0; }

  VowxColorMatchObj* GetColorMatch() const { return colorMatch; }
  VowxKBXBatchObj* GetBatch() const { return batch; }
  VowxProfileMgrObj* GetProfileMgr() const { return profileMgr; }
  VowxDeviceLinkUpdaterObj* GetLinkUpdater() const { return linkUpdater; }
  VowxOptDeviceLinkObj* GetLinkOptimiser() const { return linkOptimiser; }

  // The five task contexts the window keeps itself, indices of taskHandles.
  enum Task { DeviceLinkTask, EditLinkTask, PrinterTask, InkSavingTask, LinearisationTask, TaskCount };

  void OnClose(wxCloseEvent& event) override;
  void OnMove(wxMoveEvent& event) override;
  void OnSize(wxSizeEvent& event) override;

protected:
  void OnActivate(wxActivateEvent& event);
  void OnCreate(wxWindowCreateEvent& event);
  void OnLayoutTimer(wxTimerEvent& event);

private:
  void HandleTaskContext(const VoCommMessage& message, Task task);
  void InstallTaskDropTargets(Task task);

  VowxTavik3SlidePanel* slidePanel = nullptr;
  VowxBook* book = nullptr;
  VowxBannerBottomPane* bottomBanner = nullptr;
  VowxSearchProfileDialog* searchDialog = nullptr;
  VowxCustomBlackPointControl* panel10543 = nullptr;
  VowxCustomBlackPointControl* panel10336 = nullptr;
  VowxColorSelectControl* panel10320 = nullptr;
  VowxColorSelectControl* panel10530 = nullptr;
  bool windowComplete = false;
  int32_t edition = kEditionMaker;
  int printerModePage = 7;
  VoString customExceptionsText;
  int blackStrategyCode = 0;
  VoString lastStatusText;
  int lastStatusKind = 0;
  wxTimer layoutTimer;
  bool recordHistory = true;
  VoArray<int> pageHistory;
  VoCommId taskHandles[TaskCount] = {};
  VowxColorMatchObj* colorMatch = nullptr;
  VowxKBXBatchObj* batch = nullptr;
  VowxProfileMgrObj* profileMgr = nullptr;
  VowxDeviceLinkUpdaterObj* linkUpdater = nullptr;
  VowxOptDeviceLinkObj* linkOptimiser = nullptr;
  int referenceMatchIndex = -1;
  int pageFlags = 0;
  int firstPage = 0;
  VoString lastBatchResultText;

  wxDECLARE_EVENT_TABLE();
};

// Whether the text for the key differs from the one remembered; if so it is remembered.
bool HasTextChanged(int key, const VoString& text);
// Whether the control shows a real selection (not empty, no "--[" placeholder).
bool HasRealSelection(wxWindow* parent, int id);
// Fits the text into the static text's width, shortened with "..." at the end.
void SetStaticTextFitted(wxWindow* parent, int id, const VoString& text, bool withToolTip);
void SetDLInkLimitRange(wxWindow* window, int enable);
void SetPrinterInkLimitRange(wxWindow* window, int enable);
// Application name, version, optional build and copyright on one line.
VoString GetAppInfoText(bool withBuild);
// Asks for a configuration name; empty when the user cancels.
VoString AskConfigurationName(wxWindow* parent, const VoString& proposed);
