/*
 * Turns a page or a slide task into the keys, colours, pictures and button ids that present it.
 * The page lookups share PickRow, which takes the task from the page table and returns a reference
 * to one constant row. The slide lookups use a separate numbering, 0 to 10: GetSlideTask maps a
 * button to that index and GetSlideInfo builds the keys from it. ReadSlidePosition then parses a
 * position text over values the caller has already set.
 */
#include "VoTavikSkin.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "VoTavikPages.h"

namespace {

// The fields are filled by position and are nearly all strings, so two swapped entries would still
// compile. The line key has to appear in kTaskLineKeys, or GetTaskLineIndex gives -1 for it.
const VoBannerSkin kDeviceLink = {"DeviceLink.png", "DLLineColor", "DLTextColor", "0 0 0", "DLBackColor",
                                  "224 64 64", "MenuDeviceLink", "SliderInfoDeviceLinkText2"};
const VoBannerSkin kEditLink = {"EditLink.png", "ELLineColor", "ELTextColor", "0 0 0", "ELBackColor",
                                "255 239 0", "MenuDeviceLinkEdit", "SliderInfoDeviceLinkEditText2"};
const VoBannerSkin kReprofiler = {"Reprofiler.png", "RPLineColor", "RPTextColor", "0 0 0", "RPBackColor",
                                  "224 64 224", "MenuPrinterReprofiling", "SliderInfoPrinterReprofilingText2"};
const VoBannerSkin kPrinter = {"Printer.png", "PrinterLineColor", "PrinterTextColor", "0 0 0", "PrinterBackColor",
                               "193 219 160", "MenuPrinterProfiling", "SliderInfoPrinterProfilingText2"};
const VoBannerSkin kSaveInk = {"SaveInk.png", "SILineColor", "SITextColor", "0 0 0", "SIBackColor",
                               "224 64 224", "MenuSaveInk", "SliderInfoSaveInkText2"};
const VoBannerSkin kColorMatch = {"ColorMatch.png", "CMLineColor", "CMTextColor", "0 0 0", "CMBackColor",
                                  "204 213 218", "MenuColorMatch", "SliderInfoColorMatchText2"};
// The line key has the prefix KBX while the text and back keys have LIN; KBXLineColor is the entry
// at index 11 of kTaskLineKeys.
const VoBannerSkin kLinearisation = {"LinearizeDL.png", "KBXLineColor", "LINTextColor", "0 0 0", "LINBackColor",
                                     "128 128 128", "MenuLIN", "SliderInfoLinearizeText2"};
const VoBannerSkin kBatch = {"Batch.png", "BatchLineColor", "BatchTextColor", "0 0 0", "BatchBackColor",
                             "204 213 218", "MenuBatch", "SliderInfoBatchText2"};
const VoBannerSkin kProfileMgr = {"ProfileMgr.png", "PMLineColor", "PMTextColor", "0 0 0", "PMBackColor",
                                  "204 213 218", "MenuProfileManager", "SliderInfoProfileMgrText2"};
const VoBannerSkin kUpdater = {"Recalculate.png", "DLULineColor", "DLUTextColor", "0 0 0", "DLUBackColor",
                               "204 213 218", "MenuDeviceLinkRecalculate", "SliderInfoRecalculateText2"};
const VoBannerSkin kOptimiser = {"DLOptimize.png", "DLOptLineColor", "DLOptTextColor", "0 0 0", "DLOptBackColor",
                                 "128 128 128", "MenuDLOptimize", "SliderInfoDLOptText2"};
// The empty icon, title and subtitle mean none; the colours still apply.
const VoBannerSkin kOther = {"", "OtherLineColor", "OtherTextColor", "0 0 0", "HomeBackColor", "242 242 242", "", ""};

const VoOEMSkin kOEMDeviceLink = {"DLInfoTitleText", "DLInfoDetailText", 10208};
const VoOEMSkin kOEMEditLink = {"ELInfoTitleText", "ELInfoDetailText", 10210};
const VoOEMSkin kOEMReprofiler = {"RPInfoTitleText", "RPInfoDetailText", 10205};
const VoOEMSkin kOEMPrinter = {"ICCInfoTitleText", "ICCInfoDetailText", 10203};
const VoOEMSkin kOEMSaveInk = {"SIInfoTitleText", "SIInfoDetailText", 10212};
const VoOEMSkin kOEMColorMatch = {"CMInfoTitleText", "CMInfoDetailText", 10219};
const VoOEMSkin kOEMLinearisation = {"LINInfoTitleText", "LINInfoDetailText", 10217};
const VoOEMSkin kOEMBatch = {"BatchInfoTitleText", "BatchInfoDetailText", 10223};
const VoOEMSkin kOEMProfileMgr = {"PMInfoTitleText", "PMInfoDetailText", 10221};
const VoOEMSkin kOEMUpdater = {"DLUInfoTitleText", "DLUInfoDetailText", 10214};
// Button 0 matches no entry of kOEMTaskButtonIds, so this row names no button to show pressed.
const VoOEMSkin kOEMOther = {"", "", 0};

// Both editions group the pages alike: one row per task, the printer pages split by reprofiling.
template <class Row>
const Row& PickRow(int page, bool reprofiling, const Row& deviceLink, const Row& editLink, const Row& reprofiler,
                   const Row& printer, const Row& saveInk, const Row& colorMatch, const Row& linearisation,
                   const Row& batch, const Row& profileMgr, const Row& updater, const Row& optimiser,
                   const Row& other) {
  // Only the printer pages look at reprofiling: page 8 gives the reprofiler row with it set and
  // the printer row without. Home and an index outside the table both end in the default. The rows
  // share one type, so arguments passed in the wrong order compile and show another task's look.
  // The result refers to the caller's argument, which must therefore outlive the call, as the
  // constants here do.
  switch (GetPageTask(page)) {
  case VoTavikTask::DeviceLink: return deviceLink;
  case VoTavikTask::EditLink: return editLink;
  case VoTavikTask::Printer: return reprofiling ? reprofiler : printer;
  case VoTavikTask::InkSaving: return saveInk;
  case VoTavikTask::ColorMatch: return colorMatch;
  case VoTavikTask::Linearisation: return linearisation;
  case VoTavikTask::Batch: return batch;
  case VoTavikTask::ProfileMgr: return profileMgr;
  case VoTavikTask::Updater: return updater;
  case VoTavikTask::Optimiser: return optimiser;
  default: return other;
  }
}

struct SlideInfoNames {
  const char* base;
  const char* word;
};
// The row number is the slide task index, the same one kSlideHoverOrder stores, so reordering
// means changing both. Two names are needed because the picture, colour and position keys use base
// while the text keys use word.
const SlideInfoNames kSlideInfoNames[kSlideInfoCount] = {
    {"PrinterProfilingBg", "PrinterProfiling"}, {"PrinterReprofilingBg", "PrinterReprofiling"},
    {"DLProfilingBg", "DeviceLink"},            {"DLEditingBg", "DeviceLinkEdit"},
    {"RecalculateBg", "Recalculate"},           {"LinearizeDLBg", "Linearize"},
    {"DLOptimizeBg", "Optimize"},               {"DLInkSaveBg", "SaveInk"},
    {"ColorMatchBg", "ColorMatch"},             {"BatchBg", "Batch"},
    {"ProfileManagerBg", "ProfileMgr"},
};

} // namespace

int GetTaskLineIndex(const char* key) {
  // A null key matches nothing and falls through to -1.
  for (size_t i = 0; i < kTaskLineKeys.size(); ++i)
    if (key && std::strcmp(kTaskLineKeys[i], key) == 0) return static_cast<int>(i);
  return -1;
}

const VoBannerSkin& GetBannerSkin(int page, bool reprofiling) {
  return PickRow(page, reprofiling, kDeviceLink, kEditLink, kReprofiler, kPrinter, kSaveInk, kColorMatch,
                 kLinearisation, kBatch, kProfileMgr, kUpdater, kOptimiser, kOther);
}

const VoOEMSkin& GetOEMSkin(int page, bool reprofiling) {
  // The OEM edition has no optimiser task button: its page shows no task.
  return PickRow(page, reprofiling, kOEMDeviceLink, kOEMEditLink, kOEMReprofiler, kOEMPrinter, kOEMSaveInk,
                 kOEMColorMatch, kOEMLinearisation, kOEMBatch, kOEMProfileMgr, kOEMUpdater, kOEMOther, kOEMOther);
}

bool GetSlideInfo(int task, VoSlideInfo& info) {
  // A bad index leaves info untouched, so the caller must check the result before using it.
  if (task < 0 || task >= kSlideInfoCount) return false;
  const VoString base = kSlideInfoNames[task].base;
  const VoString word = kSlideInfoNames[task].word;
  // Task 4, for example, gives RecalculateBg.png, SliderInfoRecalculateText1, RecalculateBgColor1
  // and RecalculateBgPos1.
  info.picture = base + ".png";
  info.firstTextKey = "SliderInfo" + word + "Text1";
  info.firstColourKey = base + "Color1";
  info.firstPositionKey = base + "Pos1";
  info.secondTextKey = "SliderInfo" + word + "Text2";
  info.secondColourKey = base + "Color2";
  info.secondPositionKey = base + "Pos2";
  return true;
}

void ReadSlidePosition(const VoString& text, int& x, int& y) {
  // Read as "%d %d" would, but a number beyond the int range is held at its end.
  const char* at = text.GetCString();
  // x is read first, and y from where x ended. "315 188" sets both, "315" sets x and keeps y, and
  // "abc 188" keeps both because the first failure ends the reading. The caller must therefore set
  // x and y beforehand.
  for (int* value : {&x, &y}) {
    char* end = nullptr;
    const long long number = std::strtoll(at, &end, 10);
    // strtoll leaves end at the start when it finds no digits; without this test the value would
    // be overwritten with 0.
    if (end == at) return;
    *value = static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
    at = end;
  }
}

int GetSlideTask(int buttonId) {
  // Button 10212 gives 7. No button carries task 6, so that index never comes from here although
  // GetSlideInfo accepts it.
  for (const VoSlideButton& button : kSlideHoverOrder)
    if (button.id == buttonId) return button.task;
  return -1;
}
