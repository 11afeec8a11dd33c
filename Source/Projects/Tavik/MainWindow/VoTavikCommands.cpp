/*
 * Answers small questions behind the window's commands: which help topic a page shows, which task
 * and message id its configurations use, which list entry to take next to a heading, and which
 * enabled state was recorded for a control. The page functions depend on the TavikPage numbering.
 * VoEnabledRecord alone holds state, in two arrays kept in step.
 */
#include "VoTavikCommands.h"

namespace {

// Help topics by page; the second topic, where there is one, serves reprofiling.
struct HelpTopic {
  const char* topic;
  const char* reprofilingTopic;
};
// Indexed by page number, so the rows must stay in TavikPage order. The null rows belong to pages
// GetPageHelpTopic answers before it reaches the table.
const HelpTopic kHelpTopics[TavikPage::Count] = {
    {"TaskHelp", nullptr},
    {"DLProfileHelp", nullptr},
    {nullptr, nullptr},  // page 2: by the notebook's tab
    {"DLSaveHelp", nullptr},
    {"ELProfileHelp", nullptr},
    {"ELSaveHelp", nullptr},
    {"ICCPrinterHelp", "ICCUpdatePrinterHelp"},
    {nullptr, nullptr},  // page 7: by the notebook's tab
    {"ICCPrinterModeHelp", nullptr},
    {"ICCUpdatePrinterSelectHelp", nullptr},
    {"ICCPrinterSaveHelp", "ICCUpdatePrinterSaveHelp"},
    {"SIProfileHelp", nullptr},
    {"SIModeHelp", nullptr},
    {"SISaveHelp", nullptr},
    {"ColorMatchHelp", nullptr},
    {"LINProfileHelp", nullptr},
    {"LINModePanel", nullptr},
    {"LINSaveHelp", nullptr},
    {"BatchDialogHelp", nullptr},
    {"ProfileMgrDialogHelp", nullptr},
    {"DLUpdaterHelp", nullptr},
    {"DLOptimizeHelp", nullptr},
};

// Indexed by notebook tab; the bound 3 in GetPageHelpTopic must match the number of topics.
const char* const kDLModeTopics[] = {"DLModeRenderingHelp", "DLModeExceptionsHelp", "DLModeBlackGenerationHelp"};

}  // namespace

const char* GetPageHelpTopic(int page, bool reprofiling, int notebookTab) {
  if (page == TavikPage::DLMode)
    return notebookTab >= 0 && notebookTab < 3 ? kDLModeTopics[notebookTab] : "DLModeHelp";
  if (page == TavikPage::ICCCMYKMode) {
    if (notebookTab == 1)
      return reprofiling ? "ICCUpdatePrinterModeBlackGenerationHelp" : "ICCPrinterModeBlackGenerationHelp";
    return reprofiling ? "ICCUpdatePrinterModeGeneralHelp" : "ICCPrinterModeGeneralHelp";
  }
  if (page < 0 || page >= TavikPage::Count) return "GeneralHelp";
  const HelpTopic& help = kHelpTopics[page];
  return reprofiling && help.reprofilingTopic ? help.reprofilingTopic : help.topic;
}

VoConfigurationTarget GetConfigurationTarget(int page) {
  switch (GetPageTask(page)) {
  case VoTavikTask::DeviceLink: return {VoTavikTask::DeviceLink, 4249};
  case VoTavikTask::InkSaving: return {VoTavikTask::InkSaving, 4249};
  case VoTavikTask::Linearisation: return {VoTavikTask::Linearisation, 4249};
  case VoTavikTask::Printer:
    // The reprofiler page keeps no configurations of its own.
    if (page == TavikPage::ICCReprofiler) return {};
    return {VoTavikTask::Printer, 4142};
  default: return {};
  }
}

// Prefers the entry below and falls back to the one above at the end of the list: of 5 entries, 2
// gives 3 and 4 gives 3. A lone entry gives -1, as does a selection outside the list.
int GetEntryAfterHeading(int selected, int count) {
  if (selected < 0 || selected >= count) return -1;
  if (selected + 1 < count) return selected + 1;
  return selected - 1;
}

bool IsHeadingEntry(const VoString& text) { return text.Find("----") >= 0; }

int VoEnabledRecord::Find(int id) const {
  for (int i = 0; i < ids.GetCount(); ++i)
    if (ids.GetAt(i) == id) return i;
  return -1;
}

void VoEnabledRecord::Set(int id, bool enabled) {
  int index = Find(id);
  // Both arrays grow together, so one index finds an id and its flag; adding to just one would
  // shift later flags to the wrong ids.
  if (index < 0) {
    ids.Add(id);
    flags.Add(0);
    index = ids.GetCount() - 1;
  }
  flags[index] = enabled ? 1 : 0;
}
