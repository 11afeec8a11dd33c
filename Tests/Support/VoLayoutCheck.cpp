/*
 * Checks a built wxWidgets page against a table by finding each row's window under the parent and
 * comparing class, text, style, size and sizer placement through GoogleTest expectations. Class
 * names, sizer kinds and control texts are turned into short strings, so a mismatch prints both
 * sides readably. Mismatches are non-fatal, so one run reports those of every row. Sizers are
 * searched downwards from the parent's top sizer, because the holder of a nested sizer is found by
 * walking the tree. The assertion counter at the end keeps its state in globals, which its
 * instances share.
 */
#include "VoLayoutCheck.h"

#include <wx/bookctrl.h>
#include <wx/gauge.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

std::string VoClassName(const wxWindow* window) {
  const char* mangled = typeid(*window).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If demangling fails,
  // the mangled name is returned instead.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string VoSizerKind(const wxSizer* sizer) {
  if (sizer == nullptr) {
    return "(none)";
  }
  // Derived classes must be tried before their bases: a wxStaticBoxSizer is also a wxBoxSizer, and
  // a wxFlexGridSizer also a wxGridSizer. In the other order a captioned box would come out as
  // plain "V" or "H".
  if (auto box = dynamic_cast<const wxStaticBoxSizer*>(sizer)) {
    const bool vertical = box->GetOrientation() == wxVERTICAL;
    return std::string(vertical ? "SV:" : "SH:") + box->GetStaticBox()->GetLabel().utf8_string();
  }
  if (auto box = dynamic_cast<const wxBoxSizer*>(sizer)) {
    return box->GetOrientation() == wxVERTICAL ? "V" : "H";
  }
  if (auto flex = dynamic_cast<const wxFlexGridSizer*>(sizer)) {
    // GetCols gives the column count as specified, so a sizer made with only a row count yields
    // "F0".
    return "F" + std::to_string(flex->GetCols());
  }
  if (auto grid = dynamic_cast<const wxGridSizer*>(sizer)) {
    return "G" + std::to_string(grid->GetCols());
  }
  return "?";
}

namespace {

std::string Join(const wxArrayString& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    text += (i ? "|" : "") + items[i].utf8_string();
  }
  return text;
}

std::string Numbers(int value, int min, int max) {
  return std::to_string(value) + " " + std::to_string(min) + " " + std::to_string(max);
}

} // namespace

std::string VoControlText(wxWindow* window) {
  if (auto text = dynamic_cast<wxTextCtrl*>(window)) {
    return text->GetValue().utf8_string();
  }
  if (auto spin = dynamic_cast<wxSpinCtrl*>(window)) {
    return Numbers(spin->GetValue(), spin->GetMin(), spin->GetMax());
  }
  if (auto slider = dynamic_cast<wxSlider*>(window)) {
    return Numbers(slider->GetValue(), slider->GetMin(), slider->GetMax());
  }
  if (auto gauge = dynamic_cast<wxGauge*>(window)) {
    // A gauge has no minimum to ask for, so 0 stands in its place: value 30 of range 100 gives "30
    // 0 100".
    return Numbers(gauge->GetValue(), 0, gauge->GetRange());
  }
  if (auto book = dynamic_cast<wxBookCtrlBase*>(window)) {
    wxArrayString pages;
    for (size_t i = 0; i < book->GetPageCount(); ++i) {
      pages.push_back(book->GetPageText(i));
    }
    return Join(pages);
  }
  // wxItemContainerImmutable is a mixin that does not derive from wxWindow, so this is a
  // cross-cast that finds any control with an item list. The text holds the items only, not the
  // selection.
  if (auto items = dynamic_cast<wxItemContainerImmutable*>(window)) {
    return Join(items->GetStrings());
  }
  return window->GetLabel().utf8_string();
}

namespace {

std::string Describe(const VoLayoutItem& row) {
  return "id " + std::to_string(row.id) + (row.nth ? " #" + std::to_string(row.nth) : "") +
         (row.kind ? std::string(" (") + row.kind + ")" : "");
}

// The nth window with the id below parent, searching as FindWindow does (depth first, in
// creation order).
wxWindow* FindNth(wxWindow* parent, int id, int& nth) {
  for (wxWindow* child : parent->GetChildren()) {
    // nth is shared by reference through the whole recursion and drops only on an id match, since
    // && stops early otherwise. With nth 1, the first match sees 1 and leaves 0, its children are
    // searched next, and the following match sees 0 and is returned.
    if (child->GetId() == id && nth-- == 0) {
      return child;
    }
    if (wxWindow* found = FindNth(child, id, nth)) {
      return found;
    }
  }
  return nullptr;
}

// Taking nth by value gives FindNth a counter it may use up, while the table row stays const.
wxWindow* NthWindow(wxWindow* parent, int id, int nth) { return FindNth(parent, id, nth); }

// Compares the fields of a sizer item that are not -1; what names the item in the messages.
void CheckItem(const wxSizerItem* item, int proportion, int flags, int border, const std::string& what) {
  if (item == nullptr) {
    ADD_FAILURE() << what << "not in a sizer";
    return;
  }
  if (proportion >= 0) {
    EXPECT_EQ(item->GetProportion(), proportion) << what << "proportion";
  }
  if (flags >= 0) {
    EXPECT_EQ(item->GetFlag(), flags) << what << "sizer flags";
  }
  if (border >= 0) {
    EXPECT_EQ(item->GetBorder(), border) << what << "border";
  }
}

// A row with up > 0: the nested sizer that many levels above the window, in the sizer holding it.
void CheckNestedSizer(wxWindow* parent, wxWindow* window, const VoLayoutItem& row) {
  SCOPED_TRACE("sizer " + std::to_string(row.up) + " level(s) up");
  wxSizer* nested = window->GetContainingSizer();
  wxSizer* container = nested ? VoFindHoldingSizer(parent->GetSizer(), nested) : nullptr;
  // Each pass moves both pointers one sizer up. For up = 1 the loop does not run and nested is the
  // window's own sizer; for up = 2 one pass makes nested the sizer around that.
  for (int level = 1; level < row.up && container != nullptr; ++level) {
    nested = container;
    container = VoFindHoldingSizer(parent->GetSizer(), nested);
  }
  // Reached when the window is in no sizer, or when the climb arrives at the parent's top sizer,
  // which no sizer below the root holds.
  if (container == nullptr) {
    ADD_FAILURE() << "no sizer that high below the parent's sizer";
    return;
  }
  if (row.kind) {
    EXPECT_EQ(VoSizerKind(nested), row.kind);
  }
  if (row.sizer) {
    EXPECT_EQ(VoSizerKind(container), row.sizer);
  }
  CheckItem(container->GetItem(nested), row.proportion, row.flags, row.border, "");
}

void CheckHolder(wxWindow* parent, wxSizer* holder, const VoLayoutItem& row) {
  if (!row.holderIn && row.holderProportion < 0 && row.holderFlags < 0 && row.holderBorder < 0) {
    return;
  }
  // The null test matters because a search for a null sizer would match the first item that has no
  // nested sizer. outer is also null when holder is the parent's top sizer, and CheckItem then
  // reports a failure.
  wxSizer* outer = holder ? VoFindHoldingSizer(parent->GetSizer(), holder) : nullptr;
  wxSizerItem* item = outer ? outer->GetItem(holder) : nullptr;
  if (row.holderIn) {
    EXPECT_EQ(VoSizerKind(outer), row.holderIn) << "holder's sizer";
  }
  CheckItem(item, row.holderProportion, row.holderFlags, row.holderBorder, "holder's ");
}

} // namespace

void VoCheckLayout(wxWindow* parent, std::span<const VoLayoutItem> table) {
  for (const VoLayoutItem& row : table) {
    SCOPED_TRACE(Describe(row));
    wxWindow* window = NthWindow(parent, row.id, row.nth);
    if (window == nullptr) {
      ADD_FAILURE() << "no window with " << Describe(row);
      continue;
    }
    if (row.up > 0) {
      CheckNestedSizer(parent, window, row);
      // For a nested sizer row, label, style, size and the holder fields are not looked at.
      continue;
    }
    if (row.kind) {
      EXPECT_EQ(VoClassName(window), row.kind);
    }
    if (row.label) {
      EXPECT_EQ(VoControlText(window), row.label);
    }
    if (row.style) {
      EXPECT_EQ(window->GetWindowStyleFlag() & row.style, row.style) << "style bits";
    }
    const wxSize min = window->GetMinSize();
    if (row.size.x != -1) {
      EXPECT_EQ(min.x, row.size.x) << "width";
    }
    if (row.size.y != -1) {
      EXPECT_EQ(min.y, row.size.y) << "height";
    }
    wxSizer* sizer = window->GetContainingSizer();
    // A window in no sizer has the kind "(none)", so a row can state that too.
    if (row.sizer) {
      EXPECT_EQ(VoSizerKind(sizer), row.sizer);
    }
    CheckHolder(parent, sizer, row);
    // CheckItem fails on a null item even with nothing to compare, so rows without item fields
    // must stop here to pass for a window outside any sizer.
    if (row.proportion < 0 && row.flags < 0 && row.border < 0) {
      continue;
    }
    CheckItem(sizer ? sizer->GetItem(window) : nullptr, row.proportion, row.flags, row.border, "");
  }
}

namespace {

template <class Child>
wxSizerItem* FindItem(wxSizer* root, Child* child) {
  if (root == nullptr) {
    return nullptr;
  }
  for (wxSizerItem* item : root->GetChildren()) {
    // The branch is chosen at compile time because GetWindow and GetSizer return unrelated pointer
    // types, and comparing child with the wrong one would not compile.
    if constexpr (std::is_same_v<Child, wxWindow>) {
      if (item->GetWindow() == child) {
        return item;
      }
    } else {
      if (item->GetSizer() == child) {
        return item;
      }
    }
    // Windows and spacers have no nested sizer; the null passed on for them ends the recursion at
    // once.
    if (wxSizerItem* found = FindItem(item->GetSizer(), child)) {
      return found;
    }
  }
  return nullptr;
}

} // namespace

wxSizerItem* VoFindSizerItem(wxSizer* root, wxWindow* child) { return FindItem(root, child); }
wxSizerItem* VoFindSizerItem(wxSizer* root, wxSizer* child) { return FindItem(root, child); }

wxSizer* VoFindHoldingSizer(wxSizer* root, wxSizer* child) {
  if (root == nullptr) {
    return nullptr;
  }
  for (wxSizerItem* item : root->GetChildren()) {
    if (item->GetSizer() == child) {
      return root;
    }
    if (wxSizer* found = VoFindHoldingSizer(item->GetSizer(), child)) {
      return found;
    }
  }
  return nullptr;
}

bool VoSizerHolds(wxSizer* sizer, int id) {
  if (sizer == nullptr) {
    return false;
  }
  for (wxSizerItem* item : sizer->GetChildren()) {
    // Only windows that are sizer items themselves count. A control inside a panel is not found
    // through the sizer holding the panel.
    if ((item->GetWindow() && item->GetWindow()->GetId() == id) || VoSizerHolds(item->GetSizer(), id)) {
      return true;
    }
  }
  return false;
}

::testing::AssertionResult VoPublished(wxSizer* sizer, const char* kind, std::initializer_list<int> ids) {
  if (sizer == nullptr) {
    return ::testing::AssertionFailure() << "not published";
  }
  if (VoSizerKind(sizer) != kind) {
    return ::testing::AssertionFailure() << "kind " << VoSizerKind(sizer) << ", want " << kind;
  }
  for (int id : ids) {
    if (!VoSizerHolds(sizer, id)) {
      return ::testing::AssertionFailure() << "does not hold id " << id;
    }
  }
  return ::testing::AssertionSuccess();
}

int VoCountWindows(wxWindow* parent, int id) {
  // Each call counts its own window, so parent is included when it carries the id.
  int count = parent->GetId() == id ? 1 : 0;
  for (wxWindow* child : parent->GetChildren()) {
    count += VoCountWindows(child, id);
  }
  return count;
}

wxSizer* VoParentSizer(wxSizer* root, wxSizer* child) {
  if (root == nullptr) {
    return nullptr;
  }
  for (wxSizerItem* item : root->GetChildren()) {
    if (item->GetSizer() == child) {
      return root;
    }
    if (wxSizer* found = VoParentSizer(item->GetSizer(), child)) {
      return found;
    }
  }
  return nullptr;
}

std::vector<int> VoChildIds(wxWindow* parent) {
  std::vector<int> ids;
  for (wxWindow* child : parent->GetChildren()) {
    if (child->GetId() >= 0) {
      ids.push_back(child->GetId());
    }
  }
  return ids;
}

void VoExpectCreationOrder(wxWindow* parent, std::span<const VoLayoutItem> table, bool everyChildListed) {
  std::set<int> children, listed;
  for (wxWindow* child : parent->GetChildren()) {
    children.insert(child->GetId());
  }
  std::vector<int> want;
  for (const VoLayoutItem& row : table) {
    // With everyChildListed, every control row is expected, even one whose window is not a direct
    // child, and the comparison then fails. Without it, such rows are dropped.
    if (row.up == 0 && (everyChildListed || children.count(row.id))) {
      want.push_back(row.id);
      listed.insert(row.id);
    }
  }
  std::vector<int> built;
  for (wxWindow* child : parent->GetChildren()) {
    // Say the children are 10001, 10002, 5 and the rows 10002, 5. With everyChildListed false,
    // both lists are {10002, 5} and 10001 is ignored. With it true, built is {10001, 10002} and
    // the check fails.
    if (everyChildListed ? child->GetId() >= 10000 : listed.count(child->GetId()) != 0) {
      built.push_back(child->GetId());
    }
  }
  EXPECT_EQ(built, want);
}

namespace {

// The assert handler is a plain function pointer without a user argument, so the count and message
// have to be globals.
int gAssertCount = 0;
std::string gLastAssert;

void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString& message) {
  ++gAssertCount;
  gLastAssert = message.utf8_string();
}

} // namespace

VoAssertCounter::VoAssertCounter() {
  // Reset before the handler goes in, so counting starts at zero for each counter. A nested
  // counter therefore also wipes the outer one's count.
  gAssertCount = 0;
  gLastAssert.clear();
  previous = wxSetAssertHandler(CountAssert);
}

// Puts back the handler found at construction, so nested counters must end in reverse order of
// creation.
VoAssertCounter::~VoAssertCounter() { wxSetAssertHandler(previous); }

int VoAssertCounter::Count() const { return gAssertCount; }

const std::string& VoAssertCounter::Last() const { return gLastAssert; }
