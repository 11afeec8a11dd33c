// The look of each task as plain tables: the banner of the maker's edition, the title, detail
// text and pressed task button of the OEM edition, and the task information beside the slide
// panel. Texts and colours are language keys with their defaults, pictures are file names.
#pragma once

#include <array>

#include "VoString.h"

// The task line colour keys, in the order of the page layouts' line colours.
inline constexpr std::array<const char*, 12> kTaskLineKeys = {
    "DLLineColor", "ELLineColor",    "PrinterLineColor", "RPLineColor",    "SILineColor",    "CMLineColor",
    "PMLineColor", "DLULineColor",   "BatchLineColor",   "OtherLineColor", "DLOptLineColor", "KBXLineColor"};
// The index of the key in kTaskLineKeys; -1 for an unknown key.
int GetTaskLineIndex(const char* key);

// The banner of the maker's edition for a page.
struct VoBannerSkin {
  const char* icon;        // task icon file; empty for none
  const char* lineKey;     // one of kTaskLineKeys
  const char* textKey;     // banner text colour
  const char* textDefault;
  const char* backKey;     // task band colour
  const char* backDefault;
  const char* titleKey;    // looked up with an empty default; empty for none
  const char* subtitleKey;
};
// Pages 6-10 take the reprofiling row when reprofiling is set; the home page, -1 and any unknown
// page take the last row.
const VoBannerSkin& GetBannerSkin(int page, bool reprofiling);

// The OEM edition's task texts (each key its own default) and the task button shown pressed.
struct VoOEMSkin {
  const char* titleKey;  // empty for none
  const char* detailKey;
  int button;            // 0 for none
};
const VoOEMSkin& GetOEMSkin(int page, bool reprofiling);
// The OEM edition's ten task buttons.
inline constexpr std::array<int, 10> kOEMTaskButtonIds = {10208, 10212, 10210, 10203, 10205,
                                                         10219, 10221, 10223, 10214, 10217};

// The information beside the slide panel for one task.
struct VoSlideInfo {
  VoString picture;      // background picture file
  VoString firstTextKey;
  VoString firstColourKey;
  VoString firstPositionKey;
  VoString secondTextKey;
  VoString secondColourKey;
  VoString secondPositionKey;
};
constexpr int kSlideInfoCount = 11;
// The keys of task index 0..10; false for any other index.
bool GetSlideInfo(int task, VoSlideInfo& info);
constexpr const char* kSlideFirstColourDefault = "240 240 240";
constexpr const char* kSlideFirstPositionDefault = "315 188";
constexpr const char* kSlideSecondColourDefault = "0 0 0";
constexpr const char* kSlideSecondPositionDefault = "315 223";
// A position text "x y"; a part that does not read keeps its value.
void ReadSlidePosition(const VoString& text, int& x, int& y);

// The slide panel's task buttons in the order the pointer is tested, with their task index.
struct VoSlideButton {
  int id;
  int task;
};
inline constexpr std::array<VoSlideButton, 10> kSlideHoverOrder = {{{10203, 0},
                                                                    {10205, 1},
                                                                    {10208, 2},
                                                                    {10210, 3},
                                                                    {10212, 7},
                                                                    {10219, 8},
                                                                    {10223, 9},
                                                                    {10221, 10},
                                                                    {10214, 4},
                                                                    {10217, 5}}};
// The task index of a slide panel button; -1 for any other id.
int GetSlideTask(int buttonId);
