// VoPrinterRules: how the printer-profiling pages read the library's texts and codes and what
// their lists send, without the toolkit: black generation, black point, viewing condition, and
// the index mappings of the rendering, size and format lists. The size and format mappings, the
// save flags and the patch information lines serve the other tasks' pages as well.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "VoString.h"

// Black generation as a text names it. Indices are those of the "Mode:" list.
struct VoBlackGeneration {
  enum Kind { Auto = 0, UCR = 1, GCR = 2, MinK = 3, MaxK = 4 };
  Kind kind = Auto;
  int amount = 0;  // GCR amount 0..100
};
VoBlackGeneration ReadBlackGeneration(const VoString& text);
// The GCR text of a slider amount.
VoString GetGCRText(int amount);

// A black-point text: values, then an optional mode word.
struct VoBlackPointText {
  int mode = 0;  // 0 Auto, 1 BalanceCMY, 2 Lock, 3 Profile, -1 Fixed (leave the mode choice)
  std::vector<int> values;
  int maxBlack = 100;
  VoString ValueText() const;
};
// The device-link pages also know the mode word "Profile".
VoBlackPointText ReadBlackPointText(const VoString& text, bool withProfile = false);

// A viewing condition as the list and its value field show it; changed false leaves both alone.
struct VoIlluminantView {
  bool changed = true;
  int entry = 0;
  VoString text;
};
VoIlluminantView ReadIlluminant(const VoString& text);
// Whether the value field's text, blanks aside, is a colour temperature the library can take:
// a whole number of kelvins from 1 to 999999.
bool IsKelvinNumber(const VoString& text);

int GetRenderingEntry(int code);
int GetRenderingCode(int entry);
// The "Size:" list entry of a size param, -1 for none; and the param an entry sends.
int GetProfileSizeEntry(int param);
int GetProfileSizeParam(int entry);
// The "Format:" list entry of a format param, -1 for none.
int GetProfileFormatEntry(int param);
// The param a "Format:" list entry sends: 4 for ICC v4, else 0.
int GetProfileFormatParam(int entry);

// A save page's output check box: what the save request's flags gain when the box is offered
// (shown, and enabled where needsEnabled says so) and what more when it is also checked.
struct VoSaveFlag {
  int id;
  int offered;
  int checked;
  bool needsEnabled;
};
struct VoOptionState {
  bool shown = false;
  bool enabled = false;
  bool checked = false;
};
int GetSaveFlags(std::span<const VoSaveFlag> flags, const std::function<VoOptionState(int id)>& stateOf);

// Where a task information text (3012) goes in a patch information band, as an offset from the
// band's patch count text; offset -1: nowhere.
struct VoTaskInfoLine {
  int offset = -1;
  bool append = false;  // " / " and the text after a count that is there
  bool colon = false;   // a caption: the text and ":"
};
VoTaskInfoLine GetTaskInfoLine(int param);
