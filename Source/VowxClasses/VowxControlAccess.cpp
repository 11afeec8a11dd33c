/*
 * Gives the program one way to read and change controls of many toolkit classes, addressed by
 * window, by parent and id, or by sizer. Construction finds the control's kind from a table of
 * class tests, and the methods then switch on that kind to cast the window and make the matching
 * toolkit call. Texts pass through translation and clipping first; where a list row shows a cut
 * text, the whole one is stored on the window and handed back on reading. Edits given as an index
 * or code go through small list adapters to a shared item editor, while report lists are edited
 * directly. On GTK, helpers looked up at run time keep long drop-downs quick and draw their
 * divider rows.
 */
#include "VowxControlAccess.h"

#include <wx/bookctrl.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "MakeStaticTextTransparentEvtHandler.h"
#include "VoLanguage.h"
#include "VowxFrame.h"
#include "VoStringTools.h"
#include "VowxClientData.h"
#include "VowxCustomButton.h"
#include "VowxFilteredComboBox.h"
#include "VowxIconBitmaps.h"
#include "VowxItemEditor.h"
#include "VowxItemList.h"
#include "VowxUIHelpers.h"

namespace {

// The classes of the program's own combo boxes, looked up by name so that the accessor needs
// none of their code; null while they are not linked in.
wxClassInfo* FilteredComboClass() {
  // The lookup runs once, at the first call, and its answer is kept, null included. DetectKind
  // skips a test whose class is null.
  static wxClassInfo* info = wxClassInfo::FindClass("VowxFilteredComboBox");
  return info;
}
wxClassInfo* OwnComboClass() {
  static wxClassInfo* info = wxClassInfo::FindClass("VowxComboBox");
  return info;
}

// Holds a function instead of the class pointer itself, so that the two lookups by name run when a
// control is first examined and not while the program's static objects are still being built.
struct KindTest {
  wxClassInfo* (*info)();
  VowxControlAccess::Kind kind;
};

// The toolkit's class information, not the language's types: a bitmap button is a button, a
// notebook a book. On this platform the combo box, the search control, the toggle button and
// the spin controls are registered as plain controls (none counts as the choice, text control or
// button it resembles), so the order below gives each its own kind.
const KindTest kKindTests[] = {
    {[] { return wxCLASSINFO(wxTextCtrl); }, VowxControlAccess::KindText},
    {[] { return wxCLASSINFO(wxStaticText); }, VowxControlAccess::KindStaticText},
    {[] { return wxCLASSINFO(wxButton); }, VowxControlAccess::KindButton},
    {[] { return wxCLASSINFO(wxToggleButton); }, VowxControlAccess::KindToggle},
    {[] { return wxCLASSINFO(wxCheckBox); }, VowxControlAccess::KindCheckBox},
    {[] { return wxCLASSINFO(wxRadioButton); }, VowxControlAccess::KindRadioButton},
    {[] { return wxCLASSINFO(wxRadioBox); }, VowxControlAccess::KindRadioBox},
    {[] { return wxCLASSINFO(wxChoice); }, VowxControlAccess::KindChoice},
    {[] { return wxCLASSINFO(wxComboBox); }, VowxControlAccess::KindComboBox},
    {[] { return wxCLASSINFO(wxSlider); }, VowxControlAccess::KindSlider},
    {[] { return wxCLASSINFO(wxGauge); }, VowxControlAccess::KindGauge},
    {[] { return wxCLASSINFO(wxSpinCtrl); }, VowxControlAccess::KindSpin},
    {[] { return wxCLASSINFO(wxSpinCtrlDouble); }, VowxControlAccess::KindSpinDouble},
    {[] { return wxCLASSINFO(wxListBox); }, VowxControlAccess::KindListBox},
    {[] { return wxCLASSINFO(wxListCtrl); }, VowxControlAccess::KindListCtrl},
    {[] { return wxCLASSINFO(VowxCustomButton); }, VowxControlAccess::KindCustomButton},
    {[] { return wxCLASSINFO(wxBookCtrlBase); }, VowxControlAccess::KindBook},
    {[] { return wxCLASSINFO(wxSearchCtrl); }, VowxControlAccess::KindSearch},
    {[] { return wxCLASSINFO(wxHyperlinkCtrl); }, VowxControlAccess::KindHyperlink},
    {[] { return wxCLASSINFO(wxStaticBitmap); }, VowxControlAccess::KindStaticBitmap},
    {FilteredComboClass, VowxControlAccess::KindFilteredComboBox},
    {OwnComboClass, VowxControlAccess::KindOwnComboBox},
    // The owner-drawn combo box the program's own combo boxes are built on; it is no toolkit
    // combo box on this platform.
    {[] { return wxCLASSINFO(wxOwnerDrawnComboBox); }, VowxControlAccess::KindOwnComboBox},
};

// The translation of key, default text when no data base knows it (the key is then recorded).
VoString TranslateText(const VoString& key, const VoString& defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText, true);
}

VoString Str(const wxString& text) { return FromWxString(text); }
wxString Wx(const VoString& text) { return ToWxString(text); }

VoString Decimal(long value) {
  VoString text;
  text.Format("%ld", value);
  return text;
}

// Length in UTF-16 code units, as the text would have on the other platform.
int32_t Utf16Length(const wxString& text) {
  // Characters beyond U+FFFF take a surrogate pair: the letter a followed by U+1F600 gives 1 + 2 =
  // 3, though the string holds two characters.
  int32_t n = 0;
  for (wxUniChar c : text) n += c.GetValue() > 0xFFFF ? 2 : 1;
  return n;
}

// In a label a single ampersand marks the next letter as the shortcut and is not shown. Doubling
// it keeps it visible: "Cut & Paste" is set as "Cut && Paste", and GetLabelText gives the single
// one back.
wxString EscapeMnemonics(const wxString& text) {
  wxString escaped(text);
  escaped.Replace("&", "&&");
  return escaped;
}

// Visits the windows placed in the sizer and, by recursion, in its nested sizers. Spacers are
// passed over, and the children of a visited window are not entered. A null sizer does nothing,
// which lets callers pass theirs without asking whether they were built on one.
void ForEachWindow(wxSizer* sizer, const std::function<void(wxWindow*)>& action) {
  if (!sizer) return;
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (item->IsWindow())
      action(item->GetWindow());
    else if (item->IsSizer())
      ForEachWindow(item->GetSizer(), action);
  }
}

// While it lives, the popup menu of a GTK drop-down does not follow its list. The menu adds and
// removes a menu item for each row added or removed, at a cost that grows with its length, so
// that a refill row by row takes quadratic time; given its list back, it builds all items at
// once. GTK is looked up at run time, so that building needs no GTK headers.
class DetachedPopupMenu {
public:
  // Takes the model away from the first attached tree menu and remembers both for the destructor.
  // If a GTK function is not found, the window is no drop-down or has no native handle yet, the
  // object stays empty and the list is changed in the ordinary way.
  explicit DetachedPopupMenu(wxWindow* window) {
#ifdef __WXGTK__
    using MenusOf = Node* (*)(void*);
    using TypeName = const char* (*)(void*);
    using GetProperty = void (*)(void*, const char*, ...);
    static const auto menusOf = reinterpret_cast<MenusOf>(dlsym(RTLD_DEFAULT, "gtk_menu_get_for_attach_widget"));
    static const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    static const auto get = reinterpret_cast<GetProperty>(dlsym(RTLD_DEFAULT, "g_object_get"));
    set = reinterpret_cast<SetProperty>(dlsym(RTLD_DEFAULT, "g_object_set"));
    unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    // Only the toolkit's own drop-downs have such a menu.
    if (!menusOf || !typeName || !get || !set || !unref || !dynamic_cast<wxChoice*>(window) || !window->GetHandle())
      return;
    // A drop-down may have other menus attached, a context menu for instance, so the type name
    // picks out the one that mirrors the list. The list of menus belongs to GTK and is not freed
    // here.
    for (Node* node = menusOf(window->GetHandle()); node; node = node->next) {
      if (!node->data || strcmp(typeName(node->data), "GtkTreeMenu") != 0) continue;
      get(node->data, "model", &model, nullptr);
      // A menu without a model has nothing to take away. Leaving menu null here also keeps the
      // destructor from putting a null model in.
      if (!model) return;
      menu = node->data;
      set(menu, "model", nullptr, nullptr);
      return;
    }
#else
    (void)window;
#endif
  }
  ~DetachedPopupMenu() {
    // A null menu means that nothing was detached, so there is neither a model to give back nor a
    // reference to drop.
    if (!menu) return;
    set(menu, "model", model, nullptr);
    // g_object_get returned the model with a reference of its own, which kept it alive while
    // detached. The menu holds its own again by now, so this one is released last.
    unref(model);
  }
  // A copy would give the model back and drop its single reference a second time.
  DetachedPopupMenu(const DetachedPopupMenu&) = delete;
  DetachedPopupMenu& operator=(const DetachedPopupMenu&) = delete;

private:
  // The nodes are read directly from GTK's memory, so the order and types of these fields must
  // stay exactly those of GList.
  struct Node {  // GLib's list node
    void* data;
    Node* next;
    Node* prev;
  };
  using SetProperty = void (*)(void*, const char*, ...);
  using Unref = void (*)(void*);
  SetProperty set = nullptr;
  Unref unref = nullptr;
  void* menu = nullptr;
  void* model = nullptr;
};

// A GTK drop-down asks for the width of its widest row at each layout, measuring every row of
// its list: with thousands of rows that takes a tenth of a second each time. The program sizes
// its drop-downs from their texts itself, so GTK is told to measure the shown row only.
void MeasureShownRowOnly(wxWindow* window) {
#ifdef __WXGTK__
  using BinChild = void* (*)(void*);
  using TypeName = const char* (*)(void*);
  using SetProperty = void (*)(void*, const char*, ...);
  // The child of a plain drop-down is a cell view, which has the fit-model property; one with an
  // edit field holds an entry instead and is left as it is. The type is therefore checked by name
  // before the property is set. Repeating the call changes nothing, so the bulk edits simply make
  // it each time.
  static const auto binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
  static const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
  static const auto set = reinterpret_cast<SetProperty>(dlsym(RTLD_DEFAULT, "g_object_set"));
  if (!binChild || !typeName || !set || !dynamic_cast<wxChoice*>(window) || !window->GetHandle()) return;
  void* view = binChild(window->GetHandle());
  if (view && strcmp(typeName(view), "GtkCellView") == 0) set(view, "fit-model", 0, nullptr);
#else
  (void)window;
#endif
}

// A row of dashes alone divides a drop-down's entries: GTK draws it as a line the user can
// neither choose nor reach with the arrow keys. The test is made on the row's text as GTK shows
// it, so that a row changed later is drawn as what it then holds.
bool IsSeparatorRow(const VoString& text) {
  // At least four dashes are needed: "----" is a divider, while "---" and "-- a --" remain
  // ordinary rows that can be chosen. The length test also keeps an empty text from passing, since
  // all_of is true for no characters.
  const int length = text.GetLength();
  if (length < 4) return false;
  const char* chars = text.GetCString();
  return std::all_of(chars, chars + length, [](char c) { return c == '-'; });
}

// Gives a drop-down the divider test the first time that texts with a divider among them arrive;
// lists without one never pay for a call per row. Once installed, the test stays and judges rows
// by their current text, so it need not be set again or taken away.
void DrawSeparatorRows(wxWindow* window, const std::vector<VoString>& texts) {
#ifdef __WXGTK__
  using RowTest = int (*)(void*, void*, void*);
  using SetRowTest = void (*)(void*, RowTest, void*, void*);
  using GetRowTest = RowTest (*)(void*);
  using ModelGet = void (*)(void*, void*, ...);
  using Free = void (*)(void*);
  static const auto setTest = reinterpret_cast<SetRowTest>(dlsym(RTLD_DEFAULT, "gtk_combo_box_set_row_separator_func"));
  static const auto getTest = reinterpret_cast<GetRowTest>(dlsym(RTLD_DEFAULT, "gtk_combo_box_get_row_separator_func"));
  static const auto modelGet = reinterpret_cast<ModelGet>(dlsym(RTLD_DEFAULT, "gtk_tree_model_get"));
  static const auto gFree = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
  // GTK calls this through a plain function pointer, so it captures nothing and reaches modelGet
  // and gFree because they are static. The text it fetches is a copy that must be freed, and it
  // may be null for a row not yet filled.
  static const RowTest isSeparator = [](void* model, void* row, void*) -> int {
    char* text = nullptr;
    modelGet(model, row, 0, &text, -1);  // the text column of the toolkit's drop-downs
    const bool separator = text && IsSeparatorRow(VoString(text));
    gFree(text);
    return separator ? 1 : 0;
  };
  if (!setTest || !getTest || !modelGet || !gFree || !dynamic_cast<wxChoice*>(window) || !window->GetHandle()) return;
  // Comparing the installed function with this one avoids setting it twice, which would only make
  // GTK look through the rows again.
  if (std::none_of(texts.begin(), texts.end(), IsSeparatorRow) || getTest(window->GetHandle()) == isSeparator) return;
  setTest(window->GetHandle(), isSeparator, nullptr, nullptr);
#else
  (void)window;
  (void)texts;
#endif
}

// The library's whole texts of a list's items where an item shows a cut of its text (empty where
// it shows all of it), by item index. Kept on the list window, so that it goes with the list; an
// entry counts only while its item still shows the cut of it (items changed around this code
// then read as they show).
class WholeItemTexts : public wxClientData {
public:
  // Fetches the store from the window's client object, making one only if create is set and that
  // place is free. If the window already carries client data of another type, the result is null
  // and its rows read as they show. The window owns the store once it is set and deletes it with
  // itself.
  static WholeItemTexts* Of(wxWindow* window, bool create) {
    if (!window) return nullptr;
    wxEvtHandler* handler = window;
    auto* texts = dynamic_cast<WholeItemTexts*>(handler->GetClientObject());
    if (!texts && create && !handler->GetClientObject()) {
      texts = new WholeItemTexts;
      handler->SetClientObject(texts);
    }
    return texts;
  }
  // Items first... take texts, in place of the ones there (insert: moving the others on).
  static void Note(wxWindow* window, int32_t first, const std::vector<VoString>& given, bool insert) {
    // A store is made only when one of the given texts is really cut, so ordinary lists carry
    // none. An existing store is still updated with short texts, because their blanks must replace
    // older entries.
    const bool anyCut = std::any_of(given.begin(), given.end(), [](const VoString& t) { return IsCut(t); });
    WholeItemTexts* store = Of(window, anyCut);
    if (!store || first < 0) return;
    std::vector<VoString>& texts = store->texts;
    // The vector may be shorter than the list, as rows past its end count as uncut. It is first
    // filled up to the insertion point, then opened there if asked. With entries blank and L,
    // inserting a short text at 1 gives blank, blank, L, so L follows its row from 1 to 2.
    if (texts.size() < static_cast<size_t>(first)) texts.resize(static_cast<size_t>(first));
    if (insert) texts.insert(texts.begin() + first, given.size(), VoString());
    if (texts.size() < first + given.size()) texts.resize(first + given.size());
    for (size_t i = 0; i < given.size(); ++i) texts[first + i] = IsCut(given[i]) ? given[i] : VoString();
  }
  static void Remove(wxWindow* window, int32_t first, int32_t count) {
    WholeItemTexts* store = Of(window, false);
    if (!store || first < 0 || static_cast<size_t>(first) >= store->texts.size()) return;
    // The end is clamped to the stored entries, so a count of INT32_MAX means all from first on.
    // The sum is made in size_t because it would overflow int32_t for any first above zero.
    const size_t end = std::min(store->texts.size(), static_cast<size_t>(first) + static_cast<size_t>(count));
    store->texts.erase(store->texts.begin() + first, store->texts.begin() + end);
  }
  // The whole text of the item showing shown.
  static VoString Get(wxWindow* window, int32_t index, const VoString& shown) {
    const WholeItemTexts* store = Of(window, false);
    if (!store || index < 0 || static_cast<size_t>(index) >= store->texts.size()) return shown;
    const VoString& whole = store->texts[index];
    // The stored text is trusted only if cutting it again gives what the row shows now. A row
    // renamed directly through the toolkit fails this test and reads as shown.
    return !whole.IsEmpty() && ClipItemText(whole) == shown ? whole : shown;
  }
  // The index of the item whose whole text is text, -1 for none.
  static int32_t Find(wxWindow* window, const VoString& text) {
    // A search for an empty text can hit a blank entry, which only says that its row is uncut, and
    // an entry may be out of date. The index is thus a candidate that the caller must confirm
    // against GetItemString.
    const WholeItemTexts* store = Of(window, false);
    if (!store) return -1;
    for (size_t i = 0; i < store->texts.size(); ++i)
      if (store->texts[i] == text) return static_cast<int32_t>(i);
    return -1;
  }

private:
  static bool IsCut(const VoString& text) { return ClipItemText(text) != text; }

  std::vector<VoString> texts;
};

// The item list of a toolkit control seen through the editing codes.
class ContainerItems : public VowxItemList {
public:
  ContainerItems(wxItemContainer* items, wxWindow* window) : items(items), window(window) {}
  int32_t GetCount() const override { return static_cast<int32_t>(items->GetCount()); }
  // Goes through the accessor so that the editor gets the whole text of a cut row, and an empty
  // text for an index out of range.
  VoString GetItem(int32_t index) const override { return VowxControlAccess(window).GetItemString(index); }
  void SetItem(int32_t index, const VoString& text) override {
    DrawSeparatorRows(window, {text});
    items->SetString(index, ToWxString(ClipItemText(text)));
    WholeItemTexts::Note(window, index, {text}, false);
  }
  void AppendItems(const std::vector<VoString>& texts) override {
    const wxArrayString strings = ToStrings(texts);
    std::optional<DetachedPopupMenu> detached;
    // A single row costs one menu item, less than rebuilding the whole menu when its model is
    // given back. From two rows on the menu is detached until this method returns.
    if (strings.size() > 1) detached.emplace(window);
    MeasureShownRowOnly(window);
    DrawSeparatorRows(window, texts);
    // Taken before the append, as it is the index at which the new rows begin; afterwards it would
    // point past them.
    const int32_t first = GetCount();
    items->Append(strings);
    WholeItemTexts::Note(window, first, texts, false);
  }
  void RemoveItem(int32_t index) override {
    items->Delete(index);
    WholeItemTexts::Remove(window, index, 1);
  }
  void RemoveFrom(int32_t first) override {
    // Drops the stored tail in one step. If rows are then removed one by one through RemoveItem,
    // its own call finds no entry at those indices and has nothing to shift.
    WholeItemTexts::Remove(window, std::max(first, 0), INT32_MAX);
    DetachedPopupMenu detached(window);
    VowxItemList::RemoveFrom(first);
  }
  void RemoveAll() override {
    DetachedPopupMenu detached(window);
    items->Clear();
    WholeItemTexts::Remove(window, 0, INT32_MAX);
  }
  void ReplaceAll(const std::vector<VoString>& texts) override {
    const wxArrayString strings = ToStrings(texts);
    DetachedPopupMenu detached(window);
    MeasureShownRowOnly(window);
    DrawSeparatorRows(window, texts);
    items->Set(strings);
    // The old entries go first, because Note writes only as many as there are new texts: ten old
    // rows replaced by three would otherwise leave seven entries behind.
    WholeItemTexts::Remove(window, 0, INT32_MAX);
    WholeItemTexts::Note(window, 0, texts, false);
  }
  int32_t GetSelection() const override { return items->GetSelection(); }
  void Select(int32_t index) override { items->SetSelection(index); }
  VoString TranslateKey(const VoString& key) override { return TranslateText(key, key); }
  // Freeze calls nest and each needs its Thaw, so every BeginUpdate must be matched by an
  // EndUpdate or the control stays unpainted.
  void BeginUpdate() override {
    if (window) window->Freeze();
  }
  void EndUpdate() override {
    if (window) window->Thaw();
  }
  void Redraw() override {
    if (window) window->Refresh();
  }
protected:
  static wxArrayString ToStrings(const std::vector<VoString>& texts) {
    wxArrayString strings;
    strings.reserve(texts.size());
    for (const VoString& text : texts) strings.push_back(ToWxString(ClipItemText(text)));
    return strings;
  }

  wxItemContainer* items;
  wxWindow* window;
};

// A filtered box seen by the library: the whole list, whatever the filter shows, and the entry
// the box shows as chosen.
class FilteredBoxItems : public ContainerItems {
public:
  explicit FilteredBoxItems(VowxFilteredComboBox* box) : ContainerItems(box, box), box(box) {}
  // Counts the model's entries, not the rows that pass the filter. Indices from the library refer
  // to the full list, and the editor decides by this count whether a row exists or lies past the
  // end.
  int32_t GetCount() const override { return box->GetModel().GetCount(); }
  // A filtered box refills its list at each removal: it removes them all at once.
  void RemoveFrom(int32_t first) override {
    WholeItemTexts::Remove(box, std::max(first, 0), INT32_MAX);
    box->DeleteFrom(static_cast<unsigned int>(std::max(first, 0)));
  }
  void ReplaceAll(const std::vector<VoString>& texts) override {
    VoArray<VoString> entries;
    // The box gets the cut texts, as a plain list does, and the whole ones go to the store below.
    // The GTK helpers are not needed here, since they act on the toolkit's own drop-downs only.
    for (const VoString& text : texts) entries.Add(ClipItemText(text));
    box->ReplaceEntries(entries);
    WholeItemTexts::Remove(box, 0, INT32_MAX);
    WholeItemTexts::Note(box, 0, texts, false);
  }
  int32_t GetSelection() const override { return box->GetChosenEntry(); }
  void Select(int32_t index) override { box->SelectEntry(index); }

private:
  VowxFilteredComboBox* box;
};

}  // namespace

// ---- Construction ----

wxWindow* VowxControlAccess::Find(wxWindow* parent, int id) {
  // A frame answers through its own lookup, other parents through the toolkit's search of their
  // descendants. A null parent or an unknown id gives null, which leaves an accessor whose methods
  // mostly do nothing or return a neutral value.
  if (auto* frame = dynamic_cast<VowxFrame*>(parent)) return frame->FindControl(id);
  return parent ? parent->FindWindow(id) : nullptr;
}

VowxControlAccess::VowxControlAccess(wxWindow* parent, int id) : window(Find(parent, id)) { DetectKind(); }

VowxControlAccess::VowxControlAccess(wxWindow* window) : window(window) { DetectKind(); }

// A static box sizer lends its box as the control, so label and tooltip calls act on the box,
// while enabling, showing and colouring go through the sizer to the windows in it.
VowxControlAccess::VowxControlAccess(wxSizer* sizer) : sizer(sizer) {
  // wxDynamicCast casts to the class before it checks, which is undefined for other sizers.
  if (auto* box = dynamic_cast<wxStaticBoxSizer*>(sizer)) control = box->GetStaticBox();
}

void VowxControlAccess::DetectKind() {
  if (!window) return;
  // Set for real controls only. A panel or other plain window leaves control null, so the label
  // calls pass it by while focus, size and colour still work through window.
  if (window->IsKindOf(wxCLASSINFO(wxControl))) control = static_cast<wxControl*>(window);
  for (const KindTest& test : kKindTests) {
    wxClassInfo* info = test.info();
    // The first match wins, so a derived class has to stand above its base in the table: the two
    // combo boxes looked up by name come before the general owner-drawn one.
    if (info && window->IsKindOf(info)) {
      kind = test.kind;
      return;
    }
  }
}

wxItemContainer* VowxControlAccess::GetItems() const {
  switch (kind) {
    case KindChoice:
    case KindListBox:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox:
      // The container is a side base of these classes and unrelated to wxWindow, so only a dynamic
      // cast can cross from one to the other.
      return dynamic_cast<wxItemContainer*>(window);
    default:
      return nullptr;
  }
}

const VowxFilterModel* VowxControlAccess::GetFilterModel() const {
  if (kind != KindFilteredComboBox) return nullptr;
  auto* box = dynamic_cast<VowxFilteredComboBox*>(window);
  return box ? &box->GetModel() : nullptr;
}

const wxItemContainerImmutable* VowxControlAccess::GetImmutableItems() const {
  // A radio box has items that can be read, chosen and renamed but not added or removed. It is
  // offered here and not by GetItems, which keeps it out of the methods that change a list's
  // length.
  if (kind == KindRadioBox) return static_cast<wxRadioBox*>(window);
  return GetItems();
}

wxTextEntry* VowxControlAccess::GetTextEntry() const {
  switch (kind) {
    case KindText:
    case KindSearch:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox:
      return dynamic_cast<wxTextEntry*>(window);
    default:
      return nullptr;
  }
}

wxListCtrl* VowxControlAccess::GetListCtrl() const {
  return kind == KindListCtrl ? static_cast<wxListCtrl*>(window) : nullptr;
}

VoString VowxControlAccess::Translate(const VoString& key, const VoString& defaultText) {
  // Without a key there is nothing to look up or record, and the text is used as given.
  if (key.IsEmpty()) return defaultText;
  return TranslateText(key, defaultText);
}

// ---- Text ----

VoString VowxControlAccess::GetString() const {
  switch (kind) {
    case KindText:
    case KindSearch:
      return Str(GetTextEntry()->GetValue());
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox: {
      // A chosen item's text reads as the library gave it.
      const VoString value = Str(GetTextEntry()->GetValue());
      const int32_t chosen = GetInt();
      // In an editable box the user may have typed over the chosen row. Only while the field still
      // equals what that row shows is the row's whole text returned; otherwise the typed text is
      // the answer.
      return chosen >= 0 && GetItemShown(chosen) == value ? GetItemString(chosen) : value;
    }
    case KindStaticText:
    case KindButton:
    case KindToggle:
      // What the label shows, as SetString takes it: a stock button's "&OK" reads "OK".
      return Str(control->GetLabelText());
    case KindChoice:
    case KindListBox: {
      wxItemContainer* items = GetItems();
      const int selected = items->GetSelection();
      // With no row chosen the label stands in, so the result is not necessarily empty. GetInt is
      // the call that tells whether there is a selection.
      if (selected == wxNOT_FOUND) return Str(control->GetLabel());
      return WholeItemTexts::Get(window, selected, Str(items->GetString(selected)));
    }
    case KindSpin:
      return Decimal(static_cast<wxSpinCtrl*>(window)->GetValue());
    case KindSpinDouble: {
      wxSpinCtrlDouble* spin = static_cast<wxSpinCtrlDouble*>(window);
      // The second dot is a placeholder for the precision digit: with two digits the format
      // becomes "%.2f", and 1.5 reads "1.50". The cap at 9 keeps the precision to the one
      // character reserved for it.
      char format[] = "%..f";
      format[2] = static_cast<char>('0' + std::min(static_cast<int>(spin->GetDigits()), 9));
      VoString text;
      text.Format(format, spin->GetValue());
      return text;
    }
    default:
      return control ? Str(control->GetLabel()) : VoString();
  }
}

// The whole names are compared exactly, while RGB and Lab may stand anywhere in the text. The
// colour counts 1CLR to 8CLR map to 5 to 12: "3CLR" gives 5 + 2 = 7. Zero means no icon, and
// ShowColorSpaceIcon then empties the bitmap. Case matters throughout.
int VowxControlAccess::GetColorSpaceIconIndex(const VoString& text) {
  if (text == "GRAY") return 2;
  if (text.Find("RGB") >= 0) return 3;
  if (text == "CMYK") return 4;
  if (text.GetLength() == 4 && text[0] >= '1' && text[0] <= '8' && text.Mid(1) == "CLR")
    return 5 + (text[0] - '1');
  if (text.Find("Lab") >= 0) return 13;
  return 0;
}

void VowxControlAccess::ShowColorSpaceIcon(const VoString& text) {
  wxStaticBitmap* bitmap = static_cast<wxStaticBitmap*>(window);
  const int index = GetColorSpaceIconIndex(text);
  bitmap->SetBitmap(index == 0 ? wxNullBitmap : IconBitmapsFunc(index));
}

// Cuts the text to what its kind of control takes, shortens it to the window's width if one of the
// low three bits of fitFlags is set, and writes it. With fitFlags 0 the width is not looked at.
// For list kinds it renames the chosen row; it neither selects nor adds one.
void VowxControlAccess::SetStringFit(const VoString& given, int fitFlags) {
  const bool listItem = kind == KindChoice || kind == KindListBox || kind == KindComboBox ||
                        kind == KindOwnComboBox || kind == KindFilteredComboBox;
  VoString text = kind == KindText || kind == KindSearch ? ClipFieldText(GetTextEntry(), given)
                  : listItem                             ? ClipItemText(given)
                                                         : ClipLabelText(given);
  if (window && (fitFlags & 7) != 0) {
    const int width = window->GetClientSize().x;
    if (width - 8 < window->GetTextExtent(Wx(text)).x) {
      // A binary search for the longest abbreviation that fits: lo is a length known to be too
      // wide, hi one that fits. From 20 and 2, with 11 the longest that fits, mid runs 11, 15, 13,
      // 12 and hi ends at 11. Length 2 is never measured; it is the floor used when nothing longer
      // fits.
      int lo = text.GetLength();
      int hi = 2;
      while (hi + 1 < lo) {
        const int mid = (lo + hi) / 2;
        if (width - 8 < window->GetTextExtent(Wx(AbbreviateText(text, mid, fitFlags))).x)
          lo = mid;
        else
          hi = mid;
      }
      text = AbbreviateText(text, hi, fitFlags);
    }
  }
  const wxString wx = Wx(text);
  switch (kind) {
    case KindText:
    case KindSearch:
      ShowFieldText(GetTextEntry(), wx, true);
      return;
    case KindStaticText:
    case KindButton:
    case KindToggle: {
      // The same label again would only measure, lay out and paint the control anew.
      const wxString label = EscapeMnemonics(wx);
      if (control->GetLabel() != label) control->SetLabel(label);
      return;
    }
    case KindChoice:
    case KindListBox:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox: {
      const int selected = GetInt();
      if (selected >= 0) {
        GetItems()->SetString(selected, wx);
        // Stores the text as given, not as fitted to the width. If it was abbreviated above, the
        // row no longer shows the plain cut, and reading it gives the abbreviation.
        WholeItemTexts::Note(window, selected, {given}, false);
      }
      return;
    }
    case KindSpin:
      static_cast<wxSpinCtrl*>(window)->SetValue(wx);
      return;
    case KindSpinDouble:
      static_cast<wxSpinCtrlDouble*>(window)->SetValue(wx);
      return;
    case KindHyperlink:
      control->SetLabel(wx);
      control->Refresh();
      return;
    case KindStaticBitmap:
      ShowColorSpaceIcon(text);
      return;
    default:
      if (control) control->SetLabel(wx);
  }
}

void VowxControlAccess::SetString(const VoString& text, const VoString& key) {
  // Without a key an empty text is written and blanks the control. With a key an empty translation
  // means that there is nothing to show, and the control keeps its text.
  if (key.IsEmpty()) {
    SetStringFit(text, 0);
    return;
  }
  const VoString translated = Translate(key, text);
  if (!translated.IsEmpty())
    SetStringFit(translated, 0);
  else
    Translate(key, GetString());  // records the key with what the control shows
}

// Differs from SetString in two ways: text fields are written with the other ShowFieldText flag,
// and a toolkit combo box gets the text in its edit field instead of having its chosen row
// renamed. The remaining kinds go on to SetString with the untranslated text and the key, which it
// translates itself.
void VowxControlAccess::ChangeString(const VoString& text, const VoString& key) {
  const VoString translated = Translate(key, text);
  if (translated.IsEmpty() && !key.IsEmpty()) {
    Translate(key, GetString());
    return;
  }
  switch (kind) {
    case KindText:
    case KindSearch:
    case KindComboBox:
      ShowFieldText(GetTextEntry(), Wx(ClipFieldText(GetTextEntry(), translated)), false);
      return;
    default:
      SetString(text, key);
  }
}

void VowxControlAccess::Clear() {
  // Done for all list kinds before the rows go, so that no old whole text remains at an index that
  // a new row will take.
  if (GetItems()) WholeItemTexts::Remove(window, 0, INT32_MAX);
  switch (kind) {
    case KindText:
      GetTextEntry()->SetValue(wxString());
      return;
    case KindChoice:
    case KindListBox:
      GetItems()->Clear();
      return;
    case KindComboBox:
      // The toolkit combo box's own clear: the items, and the edit field unless it is read-only.
      GetItems()->Clear();
      if (!window->HasFlag(wxCB_READONLY)) GetTextEntry()->SetValue(wxString());
      return;
    case KindOwnComboBox:
    case KindFilteredComboBox:
      GetItems()->Clear();
      return;
    case KindListCtrl:
      GetListCtrl()->DeleteAllItems();
      return;
    default:
      if (control) control->SetLabel(wxString());
  }
}

VoString VowxControlAccess::GetLabelText() const {
  return control ? Str(control->GetLabelText()) : VoString();
}

void VowxControlAccess::SetToolTip(const VoString& text, const VoString& key) {
  const VoString translated = Translate(key, text);
  // An empty result leaves the present tooltip in place. If there is one, its text is recorded
  // under the key as the default for translators.
  if (translated.IsEmpty()) {
    if (control && control->GetToolTip()) Translate(key, Str(control->GetToolTipText()));
    return;
  }
  if (control) control->SetToolTip(Wx(translated));
}

VoString VowxControlAccess::GetURL() const {
  return kind == KindHyperlink ? Str(static_cast<wxHyperlinkCtrl*>(window)->GetURL()) : VoString();
}

void VowxControlAccess::SetURL(const VoString& text, const VoString& key) {
  if (kind != KindHyperlink) return;
  const VoString translated = Translate(key, text);
  if (translated.IsEmpty()) {
    Translate(key, GetURL());
    return;
  }
  static_cast<wxHyperlinkCtrl*>(window)->SetURL(Wx(translated));
}

// ---- Numbers ----

int32_t VowxControlAccess::GetInt() const {
  switch (kind) {
    case KindCheckBox:
      return static_cast<wxCheckBox*>(window)->GetValue() ? 1 : 0;
    case KindRadioButton:
      return static_cast<wxRadioButton*>(window)->GetValue() ? 1 : 0;
    case KindToggle:
      return static_cast<wxToggleButton*>(window)->GetValue() ? 1 : 0;
    case KindRadioBox:
      return static_cast<wxRadioBox*>(window)->GetSelection();
    case KindFilteredComboBox:
      return static_cast<VowxFilteredComboBox*>(window)->GetChosenEntry();
    case KindChoice:
    case KindListBox:
    case KindComboBox:
    case KindOwnComboBox:
      return GetItems()->GetSelection();
    case KindListCtrl:
      return static_cast<int32_t>(
          GetListCtrl()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    case KindSlider:
      return static_cast<wxSlider*>(window)->GetValue();
    case KindGauge:
      return static_cast<wxGauge*>(window)->GetValue();
    case KindSpin:
      return static_cast<wxSpinCtrl*>(window)->GetValue();
    case KindSpinDouble:
      return static_cast<int32_t>(static_cast<wxSpinCtrlDouble*>(window)->GetValue());
    case KindText:
      return Str(GetTextEntry()->GetValue()).ToInt();
    case KindStaticText:
      return Str(control->GetLabel()).ToInt();
    case KindCustomButton:
      return static_cast<VowxCustomButton*>(window)->GetValue();
    case KindBook:
      return static_cast<wxBookCtrlBase*>(window)->GetSelection();
    default:
      return -1;
  }
}

void VowxControlAccess::SetInt(int32_t value) {
  // An unchanged value is not set again. Spin controls are exempt: at 2.7 GetInt gives 2, and a
  // request for 2 would wrongly count as done.
  if (kind != KindSpin && kind != KindSpinDouble && value == GetInt()) return;
  switch (kind) {
    case KindCheckBox:
      static_cast<wxCheckBox*>(window)->SetValue(value > 0);
      return;
    case KindRadioButton:
      static_cast<wxRadioButton*>(window)->SetValue(value > 0);
      return;
    case KindToggle:
      // A toggle takes any value but zero as pressed, unlike the check box and radio button, which
      // need a positive one. So -1 presses a toggle and clears the other two.
      static_cast<wxToggleButton*>(window)->SetValue(value != 0);
      return;
    case KindRadioBox:
      if (value >= 0 && value < GetCount()) static_cast<wxRadioBox*>(window)->SetSelection(value);
      return;
    case KindChoice:
    case KindListBox:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox:
      Select(value);
      return;
    case KindListCtrl:
      SelectListCtrlRow(GetListCtrl(), value);
      return;
    case KindSlider:
      static_cast<wxSlider*>(window)->SetValue(value);
      return;
    case KindGauge:
      static_cast<wxGauge*>(window)->SetValue(value);
      return;
    case KindSpin:
      static_cast<wxSpinCtrl*>(window)->SetValue(value);
      return;
    case KindSpinDouble:
      static_cast<wxSpinCtrlDouble*>(window)->SetValue(value);
      return;
    case KindText:
    case KindSearch:
      GetTextEntry()->SetValue(Wx(Decimal(value)));
      return;
    case KindStaticText:
      control->SetLabel(Wx(Decimal(value)));
      return;
    case KindCustomButton:
      static_cast<VowxCustomButton*>(window)->SetValue(value);
      return;
    case KindBook:
      if (value >= 0 && static_cast<size_t>(value) < static_cast<wxBookCtrlBase*>(window)->GetPageCount())
        static_cast<wxBookCtrlBase*>(window)->SetSelection(value);
      return;
    case KindHyperlink:
      static_cast<wxHyperlinkCtrl*>(window)->SetURL(Wx(Decimal(value)));
      return;
    default:
      return;
  }
}

int32_t VowxControlAccess::GetCount() const {
  // Item kinds are answered first, radio boxes included. After that the count means rows, pages
  // or, for texts, UTF-16 units; -1 says that the kind has nothing to count.
  if (const wxItemContainerImmutable* items = GetImmutableItems())
    return static_cast<int32_t>(items->GetCount());
  switch (kind) {
    case KindListCtrl:
      return GetListCtrl()->GetItemCount();
    case KindBook:
      return static_cast<int32_t>(static_cast<wxBookCtrlBase*>(window)->GetPageCount());
    case KindText:
      return Utf16Length(GetTextEntry()->GetValue());
    case KindStaticText:
      return Utf16Length(control->GetLabel());
    default:
      return -1;
  }
}

int32_t VowxControlAccess::GetMax() const {
  switch (kind) {
    case KindRadioBox:
    case KindChoice:
    case KindListBox:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox:
    case KindListCtrl:
    case KindBook:
      // The largest valid index, hence -1 for an empty list. Kinds that fall to the default give
      // 1, which is the highest value GetInt returns for a check box, radio button or toggle.
      return GetCount() - 1;
    case KindSlider:
      return static_cast<wxSlider*>(window)->GetMax();
    case KindGauge:
      return static_cast<wxGauge*>(window)->GetRange();
    case KindSpin:
      return static_cast<wxSpinCtrl*>(window)->GetMax();
    case KindSpinDouble:
      return static_cast<int32_t>(static_cast<wxSpinCtrlDouble*>(window)->GetMax());
    default:
      return 1;
  }
}

// Only the upper bound moves; the lower one is read back and passed on, because the toolkit sets
// both together. For a text field the value limits how much can be typed. The length of a list
// follows from its rows and cannot be set here.
void VowxControlAccess::SetMax(int32_t value) {
  switch (kind) {
    case KindText:
      GetTextEntry()->SetMaxLength(value);
      return;
    case KindSlider: {
      wxSlider* slider = static_cast<wxSlider*>(window);
      slider->SetRange(slider->GetMin(), value);
      return;
    }
    case KindGauge:
      static_cast<wxGauge*>(window)->SetRange(value);
      return;
    case KindSpin: {
      wxSpinCtrl* spin = static_cast<wxSpinCtrl*>(window);
      spin->SetRange(spin->GetMin(), value);
      return;
    }
    case KindSpinDouble: {
      wxSpinCtrlDouble* spin = static_cast<wxSpinCtrlDouble*>(window);
      spin->SetRange(spin->GetMin(), value);
      return;
    }
    default:
      return;
  }
}

bool VowxControlAccess::IsEmpty() const {
  if (kind == KindText) return GetTextEntry()->IsEmpty();
  // Kinds without a count return -1 and so are empty as well.
  return GetCount() < 1;
}

// ---- Items ----

void VowxControlAccess::Select(int32_t index) {
  wxItemContainer* items = GetItems();
  // An index past the last item (a library number, say) changes nothing.
  if (!items || index >= static_cast<int32_t>(items->GetCount())) return;
  if (kind == KindFilteredComboBox) {
    static_cast<VowxFilteredComboBox*>(window)->SelectEntry(index < 0 ? -1 : index);
    return;
  }
  // Any negative index clears the selection, not only -1.
  items->SetSelection(index < 0 ? wxNOT_FOUND : index);
}

int32_t VowxControlAccess::FindString(const VoString& text, bool caseSensitive) const {
  if (const VowxFilterModel* model = GetFilterModel()) {
    // Its entries as the library gave them, a long one whole.
    for (int i = 0; i < model->GetCount(); ++i) {
      const VoString item = GetItemString(i);
      if (caseSensitive ? item == text : item.CompareNoCase(text) == 0) return i;
    }
    return -1;
  }
  const wxItemContainerImmutable* items = GetImmutableItems();
  if (!items) return -1;
  // The toolkit knows only the cut texts, so a long text is sought in the store first and
  // confirmed against the row. This first step respects case whatever caseSensitive says; if it
  // fails, the toolkit's own search decides.
  const int32_t whole = WholeItemTexts::Find(window, text);
  return whole >= 0 && GetItemString(whole) == text ? whole : items->FindString(Wx(text), caseSensitive);
}

VoString VowxControlAccess::GetItemString(int32_t index) const {
  // Index -1 stands for the current selection. If nothing is selected the result is empty, the
  // same as for an index out of range.
  if (index == -1) {
    index = GetInt();
    if (index == -1) return VoString();
  }
  if (GetFilterModel() || GetImmutableItems()) return WholeItemTexts::Get(window, index, GetItemShown(index));
  if (wxListCtrl* list = GetListCtrl()) {
    if (index < 0 || index >= list->GetItemCount()) return VoString();
    return Str(list->GetItemText(index));
  }
  // Kinds without rows ignore the index and give their whole text. GetString calls back into this
  // method only for combo boxes, which have returned above, so the two cannot loop.
  return GetString();
}

// Returns the row as displayed, cut if it was long. GetString and GetItemString need this form to
// check a stored whole text against, so it must not consult the store itself.
VoString VowxControlAccess::GetItemShown(int32_t index) const {
  if (const VowxFilterModel* model = GetFilterModel())
    return index >= 0 && index < model->GetCount() ? model->GetItem(index) : VoString();
  const wxItemContainerImmutable* items = GetImmutableItems();
  if (!items || index < 0 || index >= static_cast<int32_t>(items->GetCount())) return VoString();
  return Str(items->GetString(index));
}

void VowxControlAccess::SetItemString(int32_t index, const VoString& text, const VoString& key) {
  VoString t = text;
  // Negative indices are editing codes whose text is an argument, such as a number of rows to
  // keep, and must not be translated.
  if (index >= 0 && !key.IsEmpty()) {
    t = Translate(key, text);
    if (t.IsEmpty()) {
      t = GetItemString(index);
      if (!t.IsEmpty()) {
        Translate(key, t);  // the item keeps its text; the key is recorded with it
        return;
      }
      // Neither a translation nor a present text exists, for a new row for instance, so the key
      // itself becomes the text. An empty one would not do: for a list it asks for the row to be
      // selected.
      t = key;
    }
  }
  switch (kind) {
    case KindRadioBox: {
      wxRadioBox* box = static_cast<wxRadioBox*>(window);
      if (index >= 0 && static_cast<unsigned>(index) < box->GetCount()) box->SetString(index, Wx(t));
      return;
    }
    case KindListBox:
    case KindChoice:
    case KindComboBox:
    case KindOwnComboBox:
    case KindFilteredComboBox:
      EditContainerItems(GetItems(), window, index, t);
      return;
    case KindListCtrl:
      EditListCtrlItems(GetListCtrl(), index, t);
      return;
    case KindBook: {
      wxBookCtrlBase* book = static_cast<wxBookCtrlBase*>(window);
      if (index >= 0 && static_cast<size_t>(index) < book->GetPageCount()) book->SetPageText(index, Wx(t));
      return;
    }
    default:
      // The key is left out because t is already translated; passing it would look it up a second
      // time.
      SetString(t, VoString());
  }
}

void VowxControlAccess::InsertItem(int32_t index, const VoString& text) {
  if (wxItemContainer* items = GetItems()) {
    // An index equal to the count is allowed and appends. The insert flag then moves the stored
    // texts of later rows on by one, as the rows themselves have moved.
    if (index >= 0 && static_cast<unsigned>(index) <= items->GetCount()) {
      items->Insert(ToWxString(ClipItemText(text)), index);
      WholeItemTexts::Note(window, index, {text}, true);
    }
  } else if (wxListCtrl* list = GetListCtrl()) {
    if (index >= 0 && index <= list->GetItemCount()) list->InsertItem(index, ToWxLabel(text));
  }
}

void VowxControlAccess::DeleteItem(int32_t index) {
  if (wxItemContainer* items = GetItems()) {
    if (index >= 0 && static_cast<unsigned>(index) < items->GetCount()) {
      items->Delete(index);
      WholeItemTexts::Remove(window, index, 1);
    }
  } else if (wxListCtrl* list = GetListCtrl()) {
    if (index >= 0 && index < list->GetItemCount()) list->DeleteItem(index);
  }
}

// Works on any window that is an item container, whatever its kind. Zero is returned for a bad
// index or a row without data, so a stored zero cannot be told from none.
int32_t VowxControlAccess::GetItemData(int32_t index) const {
  wxItemContainer* items = dynamic_cast<wxItemContainer*>(window);
  if (!items || index < 0 || index >= static_cast<int32_t>(items->GetCount())) return 0;
  // Client data is either objects or untyped pointers for the whole list, and asking for an object
  // is valid only in the first case.
  if (!items->HasClientObjectData()) return 0;
  VowxClientData* data = dynamic_cast<VowxClientData*>(items->GetClientObject(index));
  return data ? data->value : 0;
}

void VowxControlAccess::SetItemData(int32_t index, int32_t value) {
  wxItemContainer* items = dynamic_cast<wxItemContainer*>(window);
  if (!items || index < 0 || index >= static_cast<int32_t>(items->GetCount())) return;
  // A list that carries untyped data of its own is left alone.
  if (items->HasClientUntypedData()) return;
  // The container takes ownership: it deletes this object when the row goes or when another
  // replaces it.
  items->SetClientObject(index, new VowxClientData(value));
}

int32_t VowxControlAccess::GetSelectionData() const { return GetItemData(GetInt()); }

// ---- State and layout ----

void VowxControlAccess::Enable(bool on) {
  if (window) window->Enable(on);
  ForEachWindow(sizer, [on](wxWindow* w) { w->Enable(on); });
}

bool VowxControlAccess::IsEnabled() const { return window && window->IsEnabled(); }

void VowxControlAccess::Show(bool on) {
  if (window) window->Show(on);
  if (sizer) sizer->ShowItems(on);
}

bool VowxControlAccess::IsShown() const { return window && window->IsShown(); }

int32_t VowxControlAccess::GetHeight() const {
  if (window) return window->GetSize().y;
  if (sizer) return sizer->GetSize().y;
  return -1;
}

// Level 0 lays out the sizer that holds the control; level 1 starts from the main sizer of the
// window around it, so that a changed size can move neighbours in other sizers too. Other levels
// do nothing, as does a control that is in no sizer.
void VowxControlAccess::Layout(int level) {
  wxSizer* containing = control ? control->GetContainingSizer() : sizer;
  if (!containing) return;
  if (level == 0) {
    containing->Layout();
  } else if (level == 1) {
    wxWindow* owner = containing->GetContainingWindow();
    if (owner && owner->GetSizer()) VowxControlAccess(owner->GetSizer()).Layout(0);
  }
}

void VowxControlAccess::SetFocus() {
  if (window) window->SetFocus();
}

void VowxControlAccess::SetValidator(const wxValidator& validator) {
  if (window) window->SetValidator(validator);
}

void VowxControlAccess::SetBackgroundColour(const wxColour& colour) {
  if (window) window->SetBackgroundColour(colour);
  ForEachWindow(sizer, [&colour](wxWindow* w) { w->SetBackgroundColour(colour); });
}

void VowxControlAccess::SetForegroundColour(const wxColour& colour, int pointSize, int style,
                                            int weight) {
  ForEachWindow(sizer, [&colour](wxWindow* w) { w->SetForegroundColour(colour); });
  if (!window) return;
  window->SetForegroundColour(colour);
  // A new font is derived only if a size, style or weight was really asked for, and values of zero
  // or less are passed on as 0. For a sizer only the colour is applied to its windows.
  if (pointSize > 0 || style > 0 || weight > 0)
    window->SetFont(DeriveFont(window->GetFont(), 100, pointSize > 0 ? pointSize : 0, 0,
                               style > 0 ? style : 0, weight > 0 ? weight : 0, false, wxString()));
}

void VowxControlAccess::MakeStaticTextTransparent() {
  if (kind != KindStaticText) return;
  // Looks at the top of the window's handler stack, so a repeated call does not push a second
  // handler while the first is still uppermost.
  if (dynamic_cast<MakeStaticTextTransparentEvtHandler*>(window->GetEventHandler())) return;
  // Pushed, not set: the handler takes itself off again when the window is destroyed.
  window->PushEventHandler(new MakeStaticTextTransparentEvtHandler(window));
}

void VowxControlAccess::SetTextSelection(long from, long to) {
  if (kind == KindText) GetTextEntry()->SetSelection(from, to);
}

void VowxControlAccess::SetInsertionPoint(long position) {
  if (kind == KindText)
    GetTextEntry()->SetInsertionPoint(position);
  else if (kind == KindChoice || kind == KindComboBox || kind == KindOwnComboBox ||
           kind == KindFilteredComboBox)
    Select(static_cast<int32_t>(position));
}

// ---- Item editing ----

void EditChoiceItems(wxWindow* window, int32_t index, const VoString& text) {
  if (wxChoice* choice = dynamic_cast<wxChoice*>(window)) EditContainerItems(choice, window, index, text);
}

// Applies one edit, where index is either a row or one of the editor's codes. A filtered box gets
// its own adapter because its toolkit list holds only the rows that pass the filter; through the
// plain one, row numbers would miss their entries. Both adapters live only for this call.
void EditContainerItems(wxItemContainer* items, wxWindow* window, int32_t index, const VoString& text) {
  if (!items) return;
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(window)) {
    FilteredBoxItems list(box);
    VowxItemEditor::Apply(list, index, text);
    return;
  }
  ContainerItems list(items, window);
  VowxItemEditor::Apply(list, index, text);
}

void EditListCtrlItems(wxListCtrl* list, int32_t index, const VoString& text) {
  if (!list) return;
  const int32_t n = list->GetItemCount();
  if (index == VowxItemEditor::ClearAll) {
    list->DeleteAllItems();
  } else if (index == VowxItemEditor::KeepFirst) {
    const int32_t keep = text.ToInt();
    // The text holds the number of rows to keep. Deleting from the end leaves the remaining
    // indices valid: with 5 rows and a text of 2, rows 4, 3 and 2 go. A number of zero or less
    // empties the list.
    for (int32_t i = n - 1; i >= keep && i >= 0; --i) list->DeleteItem(i);
  } else if (index >= 0 && text.IsEmpty()) {
    if (index < n) SelectListCtrlRow(list, index);
  } else if (index >= 0 && index < n) {
    list->SetItemText(index, ToWxLabel(text));
  } else if (index >= n && index < kMaxListItems) {
    // A row past the end lands at the end; its data keeps the index the library meant.
    const long row = list->InsertItem(n, ToWxLabel(text));
    if (row >= 0) list->SetItemData(row, index);
  }
}

// Makes row the only selected one by going through all rows, since a list may have several
// selected. A row outside the list, -1 for instance, matches none and so clears the selection.
void SelectListCtrlRow(wxListCtrl* list, int32_t row) {
  if (!list) return;
  const int32_t n = list->GetItemCount();
  for (int32_t i = 0; i < n; ++i) {
    const bool selected = list->GetItemState(i, wxLIST_STATE_SELECTED) != 0;
    // Rows already in the wanted state are skipped, so no selection event or repaint arises for
    // them, and a row that was selected before is not scrolled into view again.
    if (selected == (i == row)) continue;
    if (i == row) {
      list->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      list->EnsureVisible(i);
    } else {
      list->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
  }
}
