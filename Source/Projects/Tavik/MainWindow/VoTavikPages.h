// The main window's pages as data: which task each page serves, the task's first page, the
// context request sent on entering that first page, and the rules that enable Back, Next and the
// settings controls of a page. Plain code: the window gathers the facts from its controls.
#pragma once

#include "VoString.h"

// Page indices of the page book, the same in both editions.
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

enum class VoTavikTask : int {
  None, Home, DeviceLink, EditLink, Printer, InkSaving, ColorMatch, Linearisation, Batch,
  ProfileMgr, Updater, Optimiser
};

struct VoTavikPageInfo {
  VoTavikTask task;
  int firstPage;       // the task's first page; -1 for no task
  int contextRequest;  // message id asking the library for the task's context; 0 for none
  const char* nextKey; // caption key of Next; null where Next is hidden
};

// Any index outside 0..21 (-1 for no page) gives the entry of no task.
const VoTavikPageInfo& GetTavikPageInfo(int page);
inline VoTavikTask GetPageTask(int page) { return GetTavikPageInfo(page).task; }
// The message id a page's entry asks, only on the task's first page; 0 elsewhere.
int GetContextRequest(int page);

// What the enabling rules read of the page shown. The window fills it from its controls.
struct VoEnableFacts {
  int page = -1;                     // -1 without a page book
  bool dlSourceChosen = false;       // 10238 shows a real selection
  bool dlDestinationChosen = false;  // 10241 shows a real selection
  bool dlChannelActive = false;      // the device-link channel selection exists with an active channel
  bool printerHasPatches = false;    // patch grid 10458 exists and holds a patch
  bool printerChannelActive = false; // the printer channel selection exists with an active channel
  bool linearisationHasPatches = false; // patch grid 10376 exists and holds a patch
  bool inkSavingProfileChosen = false;  // 10605 shows a real selection
};

// The enabled state to apply when something asks to enable (requested) one of the page controls
// whose enabling depends on the page's data; every other id keeps the request.
bool FilterEnableState(int id, bool requested, const VoEnableFacts& facts);

// A choice or combo box shows a real selection when its text is not empty and is not a
// "--[" placeholder entry.
bool IsRealSelectionText(const VoString& text);
