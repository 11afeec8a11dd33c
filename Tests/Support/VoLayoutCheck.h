// Checks of built layouts against tables: one row per control, naming what the page's design
// fixes (class, label or items, style bits, size, and how it sits in its sizer). Fields left at
// their defaults are not checked, so a row states only what matters.
//
//   const VoLayoutItem kPage[] = {
//     {.id = 10564, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1,
//      .flags = wxSHAPED | wxALIGN_CENTER, .size = {386, 386}},
//     {.id = 10566, .kind = "wxStaticText", .label = "", .sizer = "H", .border = 5},
//     {.id = 10566, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
//      .up = 1},  // the row holding 10566
//   };
//   VoCheckLayout(panel, kPage);
#pragma once

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

struct VoLayoutItem {
  int id = wxID_ANY;
  // The control's dynamic class name ("wxButton", "VowxGraphPane", ...).
  const char* kind = nullptr;
  // Label; a text field's value; items of a choice, combo, list or radio box and page texts of a
  // book or notebook joined by "|"; "value min max" of a spin control or slider, "value 0 range"
  // of a gauge.
  const char* label = nullptr;
  // Description of the sizer holding the control (VoSizerKind).
  const char* sizer = nullptr;
  int proportion = -1;
  // The sizer item's flags, compared whole.
  int flags = -1;
  int border = -1;
  // Style bits that must all be set.
  long style = 0;
  // The size the control was created with (its minimum size); a -1 component is not checked.
  wxSize size = wxDefaultSize;
  // How the sizer holding the control sits in its own sizer (searched from the parent's sizer):
  // that sizer's description, and the holding sizer's proportion, flags and border.
  const char* holderIn = nullptr;
  int holderProportion = -1;
  int holderFlags = -1;
  int holderBorder = -1;
  // Above 0 the row describes a nested sizer instead of the control: the sizer that many levels
  // above the control (1 = the sizer holding it). kind is then that sizer's VoSizerKind, sizer the
  // kind of the sizer holding it, and proportion, flags and border its item there.
  int up = 0;
  // Which window of those with the id (separators share theirs), in creation order below the
  // parent: 0 the first.
  int nth = 0;
};

// "V" or "H" for a box sizer, "SV:Caption" or "SH:Caption" for a static box sizer, "F<cols>" for
// a flex grid sizer, "G<cols>" for a grid sizer.
std::string VoSizerKind(const wxSizer* sizer);

// The item's text as VoLayoutItem::label describes it.
std::string VoControlText(wxWindow* window);

// The dynamic class name of the window.
std::string VoClassName(const wxWindow* window);

void VoCheckLayout(wxWindow* parent, std::span<const VoLayoutItem> table);

// The sizer item holding child (a window or a sizer) anywhere below root, or null.
wxSizerItem* VoFindSizerItem(wxSizer* root, wxWindow* child);
wxSizerItem* VoFindSizerItem(wxSizer* root, wxSizer* child);

// The sizer whose item is child (a window or a sizer) anywhere below root, or null.
wxSizer* VoFindHoldingSizer(wxSizer* root, wxSizer* child);

// Whether the sizer's tree (nested sizers included) holds the window with the id.
bool VoSizerHolds(wxSizer* sizer, int id);

// A published sizer: set, of the kind, holding every id.
::testing::AssertionResult VoPublished(wxSizer* sizer, const char* kind, std::initializer_list<int> ids);

// How many windows below parent carry the id.
int VoCountWindows(wxWindow* parent, int id);

// The sizer that holds child directly, anywhere below root, or null.
wxSizer* VoParentSizer(wxSizer* root, wxSizer* child);

// The ids of parent's own children in creation order, which is their tab order; windows without
// an id of their own (static boxes, plain panels: negative ids) are left out.
std::vector<int> VoChildIds(wxWindow* parent);

// The builder creates the controls in the order of the table's control rows (the order is the tab
// order): the parent's children with fixed ids (10000 and above) against those rows' ids. Unless
// every such child is listed, the children the table lists (whatever their ids) against the rows
// of the parent's own children.
void VoExpectCreationOrder(wxWindow* parent, std::span<const VoLayoutItem> table, bool everyChildListed = true);

// While it lives, the toolkit's assertions are counted instead of failing the test: for the
// debug checks a builder makes of what its caller must have done.
class VoAssertCounter {
public:
  VoAssertCounter();
  ~VoAssertCounter();
  VoAssertCounter(const VoAssertCounter&) = delete;
  VoAssertCounter& operator=(const VoAssertCounter&) = delete;
  int Count() const;
  // The message of the last assertion.
  const std::string& Last() const;

private:
  wxAssertHandler_t previous;
};
