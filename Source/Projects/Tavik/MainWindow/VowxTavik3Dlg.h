// VowxTavik3Dlg: the program's main window. A frame with the page book of every task, the banners,
// the task slider, the menus and the information row, and at the same time the message object
// that takes the library's messages for the window and for the task contexts whose pages it shows.
//
// The class is split by concern, one file each:
//   VowxTavik3Dlg.cpp          construction, destruction, acceptance of messages, window events
//   VowxTavik3DlgCreate.cpp    building the contents in either edition
//   VowxTavik3DlgSizing.cpp    fitting to the monitor, the start-up update check
//   VowxTavik3DlgMessages.cpp  the window-level library messages and routing by page
//   VowxTavik3DlgRouting.cpp   routing by target, busy pages, profile-list updates
//   VowxTavik3DlgPages.cpp     the page switch, information area and status rows
//   VowxTavik3DlgControls.cpp  enabling rules and control helpers of the pages
//   VowxTavik3DlgTasks.cpp     the task handlers (each task's own messages and commands)
//   VowxTavik3DlgEditLink.cpp  the edit-link pages' messages and commands
//   VowxTavik3DlgLinearisation.cpp the linearisation pages' messages and commands
//   VowxTavik3DlgPatches.cpp   the patch panes and information bands the task pages share
//   VowxTavik3DlgDeviceLink.cpp the device-link pages' messages and commands
//   VowxTavik3DlgInkSaving.cpp the ink-saving pages' messages and commands
//   VowxTavik3DlgMenus.cpp     the menu bars of both editions and their accelerators
//   VowxTavik3DlgCommands.cpp  the generic command handler, help, folders, support data
//   VowxTavik3DlgEvents.cpp    close, size, move, idle, list, grid, splitter, mouse and timer
//   VowxTavik3DlgLocalize.cpp  the texts of every page in the current language
//   VowxTavik3DlgValidators.cpp the validators of the pages' value and name fields
//   VowxTavik3DlgDialogs.cpp   the dialogs the library opens
//   VowxTavik3DlgSkin.cpp      the look of the task whose page is shown
// The rules that need no toolkit live in VoPageHistory, VoTavikPages and VoTavikTexts.
#pragma once

#include <initializer_list>
#include <optional>

#include <wx/weakref.h>

#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <cstdint>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VoInkLimits.h"
#include "VoPageHistory.h"
#include "VoFileSpec.h"
#include "VoString.h"
#include "VoTavikPages.h"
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
class VoEnabledRecord;
class wxGridEvent;
class wxHyperlinkEvent;
class wxIdleEvent;
class wxListEvent;
class wxSplitterEvent;

// The texts last fitted into one label at one width: a label that shows a few texts in turn
// measures each once.
struct VoFittedTexts {
  // By width and text: a label sized to its text alternates between widths as texts change.
  std::map<std::pair<int, std::string>, VoString> shown;
};

// The edition codes.
constexpr int32_t kEditionMaker = VoFourCC("harv");
constexpr int32_t kEditionOEM = VoFourCC("rvhl");

class VowxTavik3Dlg : public VowxFrame {
public:
  VO_DECLARE_CLASS(VowxTavik3Dlg, VowxFrame)

  // The five task contexts the window keeps itself, indices of taskHandles.
  enum Task { DeviceLinkTask, EditLinkTask, PrinterTask, InkSavingTask, LinearisationTask, TaskCount };

  VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build);
  ~VowxTavik3Dlg() override;

  // Creation. With deferPages the task pages stay empty panels at first: each is built when it is
  // to be shown, all of them before a library message or a command is handled, and one at a time
  // while the shown window is idle.
  void CreateContents(bool deferPages = false);
  void ApplyViewPreferences();
  // Builds the page now if it waits. The pages share no id that the window looks up across
  // pages, so the order of building changes no search by id.
  void BuildPage(int page);
  void BuildAllPages();
  bool IsPageBuilt(int page) const;

  // Messages.
  bool IsForMe(const VoCommMessage& message) const override;
  void HandleMessage(const VoCommMessage& message) override;
  void RouteByTarget(const VoCommMessage& message);
  // Each task's own messages.
  virtual void HandleDeviceLinkMessage(const VoCommMessage& message);
  virtual void HandleEditLinkMessage(const VoCommMessage& message);
  virtual void HandlePrinterMessage(const VoCommMessage& message);
  virtual void HandleInkSavingMessage(const VoCommMessage& message);
  virtual void HandleLinearizationMessage(const VoCommMessage& message);

  // Task predicates of the routing.
  bool IsColorMatchMessage(const VoCommMessage& message) const;
  bool IsLinearisationMessage(const VoCommMessage& message) const;
  bool IsDeviceLinkMessage(const VoCommMessage& message) const;
  bool IsOptimiserMessage(const VoCommMessage& message) const;
  bool IsUpdaterMessage(const VoCommMessage& message) const;
  bool IsEditLinkMessage(const VoCommMessage& message) const;
  bool IsPrinterMessage(const VoCommMessage& message) const;
  bool IsInkSavingMessage(const VoCommMessage& message) const;
  // The task of the member object (colour match, optimiser) whose context is the target; None for
  // any other target.
  VoTavikTask GetMemberTask(VoCommId target) const;
  // The task whose context (the window's or a member's) is the target; None for any other target.
  VoTavikTask GetTargetTask(VoCommId target) const;
  // Whether the message shows the page shown the file its task has just taken: the status line
  // then drops what it said of the file before.
  bool ShowsTakenFile(const VoCommMessage& message) const;

  // Page flow.
  void ShowPage(int page, int flags);
  int GetStartPage();
  // The book's selection; -1 without a book.
  int GetCurrentPage() const;
  void PushPageHistory(int page);
  int PopPageHistory();

  // Information area and status rows.
  void SetInfoText(const VoString& text, int kind, bool remember);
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
  void EnableMenuItem(int id, bool enable);

  // The look of the task whose page is shown (banner, line colour, OEM task texts and buttons).
  void ApplySkin();

  // Window sizing and the update check.
  void FitToScreen(bool force);
  void StartupUpdateCheck(bool manual);
  // The window comes to the front active, with its page holding the keyboard, so that the menu
  // shortcuts work before the first click.
  void TakeKeyboard();
  // The window's keyboard focus is its page's: a window manager activating the window hands the
  // keys to no control otherwise, and the shortcuts go nowhere. While another program has the
  // keyboard, it stays there.
  void SetFocus() override;
  // Runs the update check (name, version, build, manual, parent); tests put a recorder here.
  using UpdateCheckRunner = std::function<void(const VoString&, const VoString&, const VoString&, bool, wxWindow*)>;
  static void SetUpdateCheckRunner(UpdateCheckRunner runner);

  // State the handlers and tests read.
  int32_t GetEdition() const { return edition; }
  bool IsOEM() const { return edition == kEditionOEM; }
  VowxBook* GetBook() const { return book; }
  VowxTavik3SlidePanel* GetSlidePanel() const { return slidePanel; }
  VowxBannerBottomPane* GetBottomBanner() const { return bottomBanner; }
  VowxSearchProfileDialog* GetSearchDialog() const { return searchDialog; }
  VoCommId GetTaskHandle(Task task) const { return taskHandles[task]; }
  const VoPageHistory& GetPageHistory() const { return pageHistory; }
  int GetFirstPage() const { return pageHistory.GetFirstPage(); }
  int GetPageFlags() const { return pageFlags; }
  bool IsReprofiling() const { return (pageFlags & 1) != 0; }
  bool IsWindowComplete() const { return windowComplete; }
  const VoString& GetLastStatusText() const { return lastStatusText; }
  int GetLastStatusKind() const { return lastStatusKind; }
  int GetReferenceMatchIndex() const { return referenceMatchIndex; }
  wxTimer& GetLayoutTimer() { return layoutTimer; }

  VowxColorMatchObj* GetColorMatch() const { return colorMatch; }
  VowxKBXBatchObj* GetBatch() const { return batch; }
  VowxProfileMgrObj* GetProfileMgr() const { return profileMgr; }
  VowxDeviceLinkUpdaterObj* GetLinkUpdater() const { return linkUpdater; }
  VowxOptDeviceLinkObj* GetLinkOptimiser() const { return linkOptimiser; }

  void OnClose(wxCloseEvent& event) override;
  void OnMove(wxMoveEvent& event) override;
  void OnSize(wxSizeEvent& event) override;

  // The texts of every page in the current language; run once by the creation.
  void LocalizeMainWindow();
  // Menus: the menu bar of the edition with its accelerator table.
  void BuildMenus();
  void BuildForvaMenus();
  void InstallAccelerators();
  // The caption, labels and tool tips of a save page's "Further processing" group (pages 3, 5,
  // 10, 13 and 17); any other page raises ErrGeneral.
  void LocalizeFollowupOptions(int page);
  // The commands each task's pages handle themselves; the page handlers fill them.
  virtual void OnDeviceLinkCommand(wxCommandEvent& event);
  virtual void OnEditLinkCommand(wxCommandEvent& event);
  virtual void OnPrinterCommand(wxCommandEvent& event);
  virtual void OnInkSavingCommand(wxCommandEvent& event);
  virtual void OnLinearisationCommand(wxCommandEvent& event);
  // Ink limits of the black-generation groups (VowxTavik3DlgInkLimits.cpp): the group of the id is
  // reconciled and sent; an id of neither group raises ErrBadArgument.
  void SyncInkLimits(int id);
  void SendDeviceLinkInkLimits(const VoString& modeText, int maxInk, int maxBlackInk);
  void SendPrinterInkLimits(const VoString& modeText, int maxInk, int maxBlackInk);
  void BindInkLimitField(int id);
  void OnInkLimitFocusLost(wxFocusEvent& event);
  void OnInkLimitKey(wxKeyEvent& event);
  void OnInkLimitEnter(wxCommandEvent& event);
  // Printer task helpers (VowxTavik3DlgPrinter.cpp).
  void ShowGrayBalance(const VoString& text);
  void FillPresetList(int id, const VoCommMessage& message) { FillSettingsChoice(id, message); }
  // Fills or selects a task page's settings choice from a preset message (by its value).
  void FillSettingsChoice(int id, const VoCommMessage& message);
  void SetPreviewInfo(const VoString& text, int kind);
  int GetPrinterModePage() const { return printerModePage; }
  // Patch panes and information bands of the task pages (VowxTavik3DlgPatches.cpp).
  // A patch pane with its "Fit to width" and "Show reference" boxes; reference 0: none.
  struct PatchView {
    int pane;
    int fit;
    int reference;
  };
  // Patch data (compare false: the layout in param) or the comparison set (shown when param is
  // not 0 and the reference box is checked) into the pane; false without the pane.
  bool ShowPatchMessage(const PatchView& view, const VoCommMessage& message, bool compare);
  // The view boxes' commands: the pane follows the box, the preference keeps its state.
  void SetPatchFitWidth(const PatchView& view, const char* preference);
  void SetPatchShowReference(const PatchView& view, const char* preference);
  // A task information text (3012) in the information band whose patch count text is countId;
  // grid is laid out again when the text is not empty.
  void ShowTaskInfoText(int countId, const VoCommMessage& message, wxSizer* grid);
  // Device-link and ink-saving pages.
  // Enables each exception switch of the device-link tabs by its bits in the mask.
  void EnableExceptionOptions(int mask);
  int GetBlackStrategyCode() const { return blackStrategyCode; }
  const VoString& GetCustomExceptionsText() const { return customExceptionsText; }
  // Window helpers.
  void SetButtonBitmapFromFile(int id, const VoString& file);
  void RecordControlEnabled(VoEnabledRecord& record, int id);
  void OnInternalIdle() override;

protected:
  // The shown window starts building the waiting pages while idle this long after CreateContents
  // (which reads it) started the timer.
  int idleBuildDelayMs = 500;
  wxTimer idleBuildDelay;

  void OnActivate(wxActivateEvent& event);
  void OnCreate(wxWindowCreateEvent& event);
  void OnLayoutTimer(wxTimerEvent& event);
  void OnCommand(wxCommandEvent& event);
  void OnHyperlink(wxHyperlinkEvent& event);
  void OnOpenEditTargets(wxCommandEvent& event);
  void OnOpenTestcharts(wxCommandEvent& event);
  void OnOpenReadme(wxCommandEvent& event);
  void OnCheckForUpdate(wxCommandEvent& event);
  void OnIconize(wxIconizeEvent& event);
  void OnMaximize(wxMaximizeEvent& event);
  void OnProfileFilter(wxCommandEvent& event);
  void OnListEvent(wxListEvent& event);
  void OnGridClick(wxGridEvent& event);
  void OnGridContextMenu(wxGridEvent& event);
  void OnSplitter(wxSplitterEvent& event);
  void OnMouse(wxMouseEvent& event);

private:
  // Activation (VowxTavik3DlgActivation.cpp). The lists are refreshed when the window gets the
  // keyboard back from another program, where profiles may have been installed or removed; not
  // when it comes back from the program's own drop-downs, menus and dialogs.
  void WatchActivations();
  void StopWatchingActivations();
  void NoteDeactivation(wxWindow* window);
  // Gives the keyboard to the shown page unless a shown control of the window has it.
  void FocusPage();
  // Gives the keyboard to the first control of the page just shown, unless it is with another
  // program or with a dialog of this one.
  void FocusFirstControl();
  // On the home page, whose tasks are in the slide panel, a window of its own, Tab (Shift+Tab)
  // goes through the window's own controls and from its last (first) one to the panel's first
  // (last) control; true when it moved the keyboard.
  bool TabIntoSlidePanel(const wxKeyEvent& event);
  void RefreshListsKeepingNote();
  std::unique_ptr<wxEventFilter> activationWatch;
  bool awayFromProgram = true;  // the first activation comes from outside

  // Creation steps.
  void ReadTaskLineColours();
  void CreateMakerContents(size_t firstEmpty);
  void CreateOEMContents(size_t firstEmpty);
  void ReplaceProfilesPage();
  void PrepareHomePage();
  void AppendTaskPages(bool fill);
  void FillAppendedPage(int page, wxWindow* panel);
  // Pointer events stay with the window under the pointer; these children hand theirs to OnMouse.
  void ConnectPointerEvents(wxWindow* source, std::initializer_list<wxEventTypeTag<wxMouseEvent>> types);
  void FillBatchPage(wxWindow* panel);
  void SetPageBackgrounds();
  void ApplyColours();
  wxWindow* NewPagePanel();
  // The set-up steps of the creation that a page built later goes through as well.
  void FindPageControls();
  void SetUpPageControls();
  void SetGamutChartBackgrounds();
  void HideUnusedControls();

  // Pages built later (VowxTavik3DlgCreate.cpp). While a page is set up, the set-up steps reach only
  // its windows, and of each id only the window a search of the whole window finds first: the one
  // the steps reached when every page was built at once.
  struct SetupScope;
  const SetupScope* setupScope = nullptr;
  std::vector<int> waitingPages;  // in the order of the book
  int pageBuildDepth = 0;
  bool pagesMayBuild = false;  // the window's own set-up is done
  bool creationDone = false;
  void BuildPagesForMessage(const VoCommMessage& message);
  void SetUpBuiltPage(int page);
  void OnIdleBuildPage(wxIdleEvent& event);
  bool IsSettingUpPage() const { return setupScope != nullptr; }
  // The set-up steps' search by id; outside a page's set-up the plain search of the whole window.
  wxWindow* FindForSetup(int id);
  bool IsInSetupScope(wxSizer* sizer) const;

  // Messages.
  void HandleTaskContext(const VoCommMessage& message, Task task);
  void InstallTaskDropTargets(Task task);
  void HandleElementState(const VoCommMessage& message);
  void ShowMessageOfKind(const VoCommMessage& message);
  void OpenProfileSearch(const VoCommMessage& message);
  void ShowAddedJob(const VoCommMessage& message);
  void HandleLanguageChanged(const VoCommMessage& message);
  void RouteByPage(const VoCommMessage& message);
  bool IsTaskMessage(Task task, const VoCommMessage& message) const;

  // Page flow.
  void EnterPage(int page);
  void RequestContext(int id);
  void SendToTask(Task task, int id, int64_t param = 0, int64_t value = 0, const VoString& text = VoString());
  void SetNavigation(int page);
  void EnableConfigurationMenus(int page);
  VoEnableFacts GetEnableFacts() const;
  void SetStatusRow(int iconId, int textId, const wxBitmap& icon, const VoString& text, bool wrap);

  // Dialogs the library opens (VowxTavik3DlgDialogs.cpp).
  void OpenGlobals(VoCommId handle);
  void OpenICCViewer(VoCommId handle);
  void ChooseMeasurementCondition(const VoCommMessage& message);

  void BindCommitHandlers();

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
  int lastStatusPicture = -1;
  // The context the shown page's "Measure..." went to when it is not the page's own task (the
  // linearisation page measures with the printer context): its messages are this page's
  // replies. 0 once the page changes.
  VoCommId measureContext = 0;
  int shownInfoPicture = -2;  // none known yet
  VoFittedTexts fittedInfoTexts;
  // The information area's windows, looked up once: a search of the whole window per page
  // switch step cost more than the step.
  wxWeakRef<wxWindow> infoLabel, infoIcon;
  wxWeakRef<wxWindow> backButton, nextButton;
  struct PointerSource {
    wxWeakRef<wxWindow> window;
    wxEventTypeTag<wxMouseEvent> type;
  };
  std::vector<PointerSource> pointerSources;
  wxWindow* GetNavigationButton(int id);
  wxWindow* GetInfoLabel();
  wxStaticBitmap* GetInfoIcon();
  // SetInfoText with a picture of the caller's choice; the icon's picture is only set here.
  void ShowInfoText(const VoString& text, int kind, bool remember, int picture);
  wxRect GetNavigationArea();
  // While a page switch runs, what it changes is only marked for repainting: the switch ends by
  // repainting the window once instead of once for each step.
  int paintsDeferred = 0;
  // The colour match's lists asked for in the running page switch: the context's arrival, the
  // page's entry and the switch's end would each ask again for the same lists.
  VoCommId listsAskedInSwitch = 0;
  void UpdateUnlessDeferred() {
    if (!paintsDeferred) Update();
  }
  wxTimer layoutTimer;
  bool recordHistory = true;
  VoPageHistory pageHistory;
  VoCommId taskHandles[TaskCount] = {};
  VowxColorMatchObj* colorMatch = nullptr;
  VowxKBXBatchObj* batch = nullptr;
  VowxProfileMgrObj* profileMgr = nullptr;
  VowxDeviceLinkUpdaterObj* linkUpdater = nullptr;
  VowxOptDeviceLinkObj* linkOptimiser = nullptr;
  int referenceMatchIndex = -1;
  // The page whose Next a profile box's typed filter disabled, -1 for none.
  int nextHeldByFilter = -1;
  // Ink limits last sent, per task context.
  VoInkLimitMemo deviceLinkInkMemo;
  VoInkLimitMemo printerInkMemo;
  // Commits the ink-limit field; true when the key or Enter ends there.
  bool CommitInkLimitField(int id, bool enter);
  void SendPrinterSave();
  void SendEditLinkSave();
  void SendLinearisationSave();
  // The maker's creator and copyright, sent to a task before its save request in the OEM edition.
  void SendOEMSignature(VoCommId target);
  // Deletes the preset chosen in list `listId` and selects the nearest earlier preset that exists.
  void DeletePreset(int listId, int32_t presetMessage, VoCommId target);
  void HandlePrinterTextCommand(const VoCommMessage& message);
  // Device-link pages (VowxTavik3DlgDeviceLink.cpp).
  void HandleDeviceLinkElementState(const VoCommMessage& message);
  void HandleDeviceLinkBlackPoint(const VoCommMessage& message);
  void ShowBlackGenerationPreview(const VoString& text);
  void OfferMoreBlackStrategies(bool more);
  // The black-strategy entry item `index` of list 10304 shows, -1 for a separator; the item
  // showing an entry, -1 for none.
  int GetBlackStrategyEntryAt(int index) const;
  int FindBlackStrategyItem(int entry) const;
  void SendBlackStrategy();
  void SendExceptions(int id);
  void SendDeviceLinkSave();
  // Ink-saving pages (VowxTavik3DlgInkSaving.cpp).
  void HandleInkSavingElementState(const VoCommMessage& message);
  void SendInkSavingLimit(int id);
  void EditCustomExceptions();
  void HandlePrinterBlackPoint(const VoCommMessage& message);
  void SendPrinterBlackGeneration(int id);
  // Bit 0: the printer pages serve reprofiling.
  int pageFlags = 0;
  VoString lastBatchResultText;
  // The monitor the minimum size was last fitted to; -1 before the first fit.
  int lastMonitor = -1;
  wxSizer* topSizer = nullptr;

  // The patch grids of the edit-link and printer data pages speak to their task's context.
  void GivePatchGridsTheirTasks();
  // Menus and validators of the creation.
  void CreateMenus();
  void AttachValidators();
  // What becomes of a command after the window's own step: a page's control goes to the page's
  // handler; the window's own menu and navigation commands go on to the window's task handlers
  // and the home page's forwarding, never to a page object; some end with the window's step.
  enum class CommandRoute { Page, Window, Done };
  CommandRoute RunWindowCommand(int id, int page);
  void SkipSeparator(wxCommandEvent& event);
  // The toolkit tells one change of a value control more than once (a slider's track and change
  // events, a spin control's text and value events, a text replaced by deleting and inserting):
  // a value the control has just sent is not sent again. A value the library or the program has
  // set since is forgotten at the next idle time, so the user may go back to it.
  bool IsRepeatedValue(const wxCommandEvent& event);
  void ForgetChangedValues();
  struct SentValue {
    wxWeakRef<wxWindow> control;
    wxString value;
  };
  std::vector<SentValue> sentValues;
  void DispatchToPage(int page, wxCommandEvent& event, CommandRoute route);
  void GoBack(int page);
  void ShowPageHelp(int page);
  void SendConfigurationMessage(int page, int id, int64_t value);
  void SaveSupportData();
  void OpenPreferences();
  void ShowAbout();
  // Set while the library answers About: its about box is no outcome for the information row.
  bool answeringAbout = false;
  // Runs a command of the partner's framework plug-in; tells the user when it is not there.
  void CallPartnerPlugin(const char* command);

  wxDECLARE_EVENT_TABLE();
};

// Whether the control shows a real selection (not empty, no "--[" placeholder).
bool HasRealSelection(wxWindow* parent, int id);
// Fits the text into the static text's width, shortened with "..." at the end; with a tool tip the
// full text becomes the tool tip (an empty text removes it).
void SetStaticTextFitted(wxWindow* parent, int id, const VoString& text, bool withToolTip);
// The label itself, found once by its caller, with the fitted texts remembered per width.
void SetStaticTextFitted(wxWindow* label, const VoString& text, bool withToolTip, VoFittedTexts& memo);
// Ink-limit ranges of the device-link and printer black-generation groups.
void SetDLInkLimitRange(wxWindow* window, int enable);
void SetPrinterInkLimitRange(wxWindow* window, int enable);
// The expression of the ink-limit texts: the whole numbers 0 to 400.
wxString GetInkLimitExpression();
// Whether the control is enabled; a disabled one is noted on the debug output with its name.
bool CheckSliderEnabled(wxWindow* window, int id, const char* name);
// Selects the entry when the list has it; the library's index may be beyond what the list holds.
void SelectIfPresent(wxWindow* parent, int id, int entry);
// The output channel a message names in its value; -1 when the index is negative or does not fit
// 32 bits (cut, it would name another channel).
int GetOutputChannel(const VoCommMessage& message);
// A separation-mode list: the library's item by the item protocol, then, while the list holds
// fewer items than there are modes, every mode through its key. An item with a text keeps it when
// its key has no translation.
void SetSeparationModes(wxWindow* parent, int id, int32_t index, const VoString& text,
                        std::initializer_list<const char*> keys);
// A user's choice in a filtered profile box: the chosen entry as an index of the whole list the
// library filled, whatever the typed filter shows (-1 when the choice cleared the box), and its
// text. Empty for the text typed into the box, which only narrows the list.
struct VoProfileChoice {
  int entry;
  VoString text;
};
std::optional<VoProfileChoice> GetProfileChoice(wxWindow* parent, const wxCommandEvent& event);
// A message and the controls it acts on; EnableElementRows enables or disables the rows of an
// element state that only does that.
struct VoControlRow {
  int message;
  std::initializer_list<int> ids;
};
void EnableElementRows(wxWindow* parent, std::initializer_list<VoControlRow> rows, int element, bool state);
// A save page's output check box as the save flags read it.
struct VoOptionState;
VoOptionState GetOptionState(wxWindow* parent, int id);
// Asks for a configuration name; empty when the user cancels.
VoString AskConfigurationName(wxWindow* parent, const VoString& proposed);
// "Freeze" freezes the choice unless it is frozen already; "Thaw" thaws it only when frozeHere
// says this caller froze it. Other texts do nothing.
void ApplyFreezeText(wxWindow* choice, const VoString& text, bool& frozeHere);

// Shows the slide panel again when the guard ends (around modal steps that hide it).
class ShowSlidePanelAgain {
public:
  explicit ShowSlidePanelAgain(VowxTavik3SlidePanel* panel);
  ~ShowSlidePanelAgain();
  ShowSlidePanelAgain(const ShowSlidePanelAgain&) = delete;
  ShowSlidePanelAgain& operator=(const ShowSlidePanelAgain&) = delete;

private:
  VowxTavik3SlidePanel* panel;
  bool hadKeyboard;  // the panel had the keyboard when the guard began
};
