// Free helpers every window of the program uses: fonts, geometry on a visible display, the F1
// accelerator, double buffering and a yield that never nests.
#pragma once

#include <wx/weakref.h>
#include <wx/wx.h>

#include <functional>
#include <optional>
#include <string_view>

#include "VoString.h"
#include "VoTextBounds.h"

class wxDirDialog;
class wxRadioBox;
class wxFileDialog;

// The end every layout builder shares: with setSizer, installs top on parent (and with fit sets
// parent's size hints from it). Returns top.
wxSizer* VoFinishLayout(wxWindow* parent, wxSizer* top, bool fit, bool setSizer);

// Text crosses to the toolkit as UTF-8, strictly: what is not UTF-8 (stray or missing
// continuation bytes, overlong forms, encoded surrogates, code points past U+10FFFF) shows as
// U+FFFD, one for each longest malformed start.
wxString ToWxString(std::string_view text);
wxString ToWxString(const VoString& text);
inline wxString ToWxString(const char* text) { return ToWxString(std::string_view(text ? text : "")); }
// A text for a label, button, list cell or list item: cut (with "...") at kMaxLabelBytes
// (VoTextBounds.h), and TABs past kMaxLabelTabs shown as spaces. No control shows more on one
// line, and the toolkit lays out a line of many TABs in quadratic time (4,096 of them take a fifth
// of a second), so a megabyte from the library would freeze the window.
constexpr int32_t kMaxLabelTabs = 64;
// An item of a drop-down list or list box: the toolkit measures every item for the list's size.
// The item keeps the library's whole text beside it (select by text and reading it back use that).
constexpr int32_t kMaxItemBytes = 256;
// No item control (drop-down, combo box, list box, list control) grows beyond this many items by
// the library's messages: GTK measures every item of a list at each layout and its drop-downs take
// longer for each item appended; no page is read down thousands of entries.
constexpr int32_t kMaxListItems = 2000;
// A pop-up menu built from a library list shows at most this many of its entries: GTK lays out a
// menu's items all at once when it pops up.
constexpr int32_t kMaxMenuEntries = 999;
VoString ClipLabelText(const VoString& text, int32_t maxBytes = kMaxLabelBytes);
// An item's text: one line, so control characters (TABs above all, which the toolkit measures
// slowly and complains of in every measuring) show as spaces, cut at kMaxItemBytes.
VoString ClipItemText(const VoString& text);
inline wxString ToWxLabel(const VoString& text) { return ToWxString(ClipLabelText(text)); }
// A multi-line field shows at most this many bytes of a library text, in lines of
// kMinAverageLineBytes on average at least: the whole of any text a page's field is sent, while a
// hostile megabyte of long lines, TABs or hundreds of thousands of short lines stays out of the
// toolkit's layout. Only the fields that show a whole document (the viewer's dumps, the globals
// text) take kMaxShownTextBytes.
constexpr int32_t kMaxTextBytes = int32_t(64) << 10;
// A text for a multi-line text field: each line cut at kMaxLabelBytes and its TABs past
// kMaxLabelTabs shown as spaces, like a label's, and where maxBytes / kMinAverageLineBytes lines
// or maxBytes end, a line saying how many bytes are not shown. The text itself when within all the
// bounds.
VoString ClipTextLines(const VoString& text, int32_t maxBytes = kMaxTextBytes);
// A library text as the field shows it: a multi-line field's as ClipTextLines gives it, a
// one-line field's cut like a label (its lines all lie on one line).
VoString ClipFieldText(const wxTextEntry* field, const VoString& text, int32_t maxBytes = kMaxTextBytes);
// Shows a text in a field (withEvent raises the change event, as typing does). A multi-line field
// given a line longer than kMaxItemBytes stops wrapping for good: the toolkit wraps a long word
// in time growing with the square of its length, in a narrow or hidden field for seconds.
void ShowFieldText(wxTextEntry* field, const wxString& shown, bool withEvent);

// A text field showing a library text that the library may ask back. It shows the text bounded
// (ClipFieldText); while it holds a cut of the text it is read-only and gives back the whole
// text, otherwise it gives back its own text (the one given while the user has not edited it).
// A multi-line field takes a long text a part at a time: the first part at once, the others in
// idle steps of the main loop, one field after another, so that a message bringing megabytes to
// a dozen fields holds the window for none of them. Until the last part is in, the field is
// read-only and gives back the whole text.
class VowxWholeFieldText {
public:
  // maxBytes bounds a multi-line field as ClipTextLines does.
  explicit VowxWholeFieldText(int32_t maxBytes = kMaxTextBytes) : maxBytes(maxBytes) {}
  ~VowxWholeFieldText();
  VowxWholeFieldText(const VowxWholeFieldText&) = delete;
  VowxWholeFieldText& operator=(const VowxWholeFieldText&) = delete;
  // Bounds what the user may type into the field to maxChars characters (the toolkit's own
  // length limit, which shows nothing at all of a longer text). A longer text shown from then on
  // shows its first maxChars characters and stays editable: it gives back the whole text until
  // the user changes the field, and then what the user left in it.
  void SetMaxLength(wxTextEntry* field, int32_t maxChars);
  // withEvent raises the field's change event once, as typing does.
  void Show(wxTextEntry* field, const VoString& text, bool withEvent);
  VoString Get(const wxTextEntry* field) const;
  bool IsCut() const { return cut; }
  // Whether parts of the text are still to go into the field.
  bool IsComing() const { return coming; }

private:
  // The idle step of the main loop that puts the next part into the first field of those waiting.
  static int PutNextPart(void*);
  // Puts the next part into this field; false when the whole text is in.
  bool PutOwnPart();
  void StopParts();
  void HoldReadOnly(wxTextEntry* field, bool hold);

  int32_t maxBytes;
  int32_t maxChars = 0;  // 0: no length limit
  VoString whole;
  VoString shown;  // the UTF-8 given to the field, which gives back what it was given
  size_t given = 0;  // the bytes of shown the field holds
  bool cut = false;
  bool madeReadOnly = false;  // the field was editable until it took a cut or a text still coming
  bool setInOneStep = false;  // the toolkit tells whether the field changed since
  bool coming = false;  // waiting for its later parts
  wxWeakRef<wxTextCtrl> partsField;
};
VoString FromWxString(const wxString& text);
// A path from the toolkit with "/" separators and doubled slashes collapsed.
VoString ToVoPath(const wxString& path);

// The colour text under the language key ("R G B" or "R G B A", alpha 255 when absent); the
// default text when it does not read; transparent white when neither does.
wxColour LookupColour(const VoString& key, const VoString& defaultText);
// The reading of one colour text alone (the same fallbacks, without a language look-up).
wxColour ParseColourText(const VoString& text, const VoString& defaultText);

// The buttons of the toolkit's own dialogs (OK, Cancel, Yes, No) in the program's language: the
// toolkit labels them in the system's, which need not be the one the program shows, nor be
// installed at all. A language that keeps the English text leaves the toolkit's label alone.
void TranslateStockButtons(wxWindow* dialog);

// Modal message box; returns the id of the button that closed it. Unless position is (-1, -1)
// the box is placed with its top-left corner there (a coordinate of -1 keeps the toolkit's).
// The message and caption are cut like labels.
int ShowMessageDialog(wxWindow* parent, const VoString& message, const VoString& caption,
                      long style, const wxPoint& position = wxPoint(-1, -1));
// The same box centred on the window (the native one lands where the window manager puts it).
int ShowMessageDialogOver(wxWindow* window, const VoString& message, const VoString& caption, long style);
// Moves the window there each time it is shown: a place asked for before the window is mapped
// is not always kept by the window manager (a coordinate of -1 keeps the toolkit's).
void MoveWhenShown(wxTopLevelWindow& window, const wxPoint& place);

// The fields of a file request: TAB-separated message, default file, wildcard and folder (all
// empty unless there are one to four). The message is cut like a label; a name or folder longer
// than kMaxPathBytes and a wildcard longer than kMaxLabelBytes are left out. A wildcard pattern containing the default file's
// extension selects that filter (index in filter, -1 for none) and the name loses the extension;
// the folder then ends in a separator.
constexpr int32_t kMaxPathBytes = 4096;
struct VowxFileRequest {
  VoString message;
  VoString name;
  VoString wildcard;
  VoString folder;
  int filter = -1;
};
VowxFileRequest ReadFileRequest(const VoString& request);

// File dialog from a library request: TAB-separated message, default file, wildcard, folder.
// The caller shows it modally and destroys it.
wxFileDialog* CreateFileDialog(bool save, const VoString& request, wxWindow* parent);
wxFileDialog* CreateFileDialogWithStyle(wxWindow* parent, const VoString& request, long style);
inline wxFileDialog* ShowFileDialog(bool save, const VoString& request, wxWindow* parent) {
  return CreateFileDialog(save, request, parent);
}


// Shows a file dialog modally; on OK fills paths with the chosen file(s). Returns the id that
// closed it. The toolkit's file chooser cannot be answered without showing it, so tests put a
// runner of their own in its place (an empty runner restores the real one).
int RunFileDialog(wxFileDialog& dialog, wxArrayString& paths);
using VowxFileDialogRunner = std::function<int(wxFileDialog& dialog, wxArrayString& paths)>;
void SetFileDialogRunner(VowxFileDialogRunner runner);
// Lets the user choose one file to open of a kind ("measurement data", "image"): the chooser
// opens in the folder a file of that kind was last chosen from in this run, else in the user's
// documents or home folder. The chosen path, empty when the user cancels.
VoString ChooseFileToOpen(wxWindow* parent, const char* kind, const wxString& message, const wxString& wildcard);
// The folder a chooser of that kind opens in, by the same rule; and the chosen file's folder
// remembered for the next chooser of its kind.
wxString GetChooserFolder(const char* kind);
void RememberChooserFolder(const char* kind, const VoString& path);
// The same seam for the toolkit's folder chooser: on OK path holds the chosen folder.
int RunDirDialog(wxDirDialog& dialog, wxString& path);
using VowxDirDialogRunner = std::function<int(wxDirDialog& dialog, wxString& path)>;
void SetDirDialogRunner(VowxDirDialogRunner runner);

// Centres the window on the monitor of that index; nothing for an unknown monitor.
void CentreOnMonitor(wxTopLevelWindow* window, int monitor);

// Gives a (static text) control the height its text needs at its current width.
void FitHeightToText(wxWindow* parent, int id, const VoString& text, wxSizer* sizer = nullptr);
// The widest and the tallest word of the text (the control's label when empty) in its font.
wxSize GetWidestWordExtent(wxWindow* parent, int id, const VoString& text);

// Font derived from base: a point size above 0 becomes (percent * size + 50) / 100, size 0
// scales the base size by percent (0 counts as 100); family, style and weight apply when not 0,
// the face when not empty; underline always applies. An invalid base starts from 10 points.
wxFont DeriveFont(const wxFont& base, int percent, int pointSize, int family, int style,
                  int weight, bool underline, const wxString& face);
// DeriveFont under the name the banner and pane painting code uses.
inline wxFont MakeFont(const wxFont& base, int percent, int pointSize, int family, int style,
                       int weight, bool underline, const wxString& face) {
  return DeriveFont(base, percent, pointSize, family, style, weight, underline, face);
}
void SetWindowFont(wxWindow* window, int percent, int pointSize, int family, int style,
                   int weight, bool underline, const wxString& face);
// A fixed-pitch face; point size 0 keeps the window's size.
void SetMonospaceFont(wxWindow* window, int pointSize);

// Moves and sizes the window only when the size is positive and (x, y) lies in the work area of
// the display that contains it (the first display when none does). A width or height beyond the
// whole desktop (all displays) is cut to it.
void SetGeometryIfOnDisplay(wxWindow* window, int x, int y, int width, int height);

// Where a window placed beside an anchor goes: its left edge one pixel over the anchor's right
// edge, its top at the anchor's top, its size cut to what is left of the work area but never
// below minSize (a window placed past the work area's right edge keeps a usable width).
wxRect PlaceBesideRect(const wxRect& anchor, const wxSize& size, const wxRect& workArea,
                       const wxSize& minSize);
// Moves and sizes the window beside the anchor (screen coordinates), within the work area of
// the display that shows the anchor. Nothing without a window or an anchor.
void PlaceBeside(wxWindow* window, wxWindow* anchor);

// Scrolls the nearest scrolled window holding the window so that it shows (a status set below the
// part a scrolled page shows would go unseen). Nothing when no scrolled window holds it.
void ScrollIntoView(wxWindow* window);

// Gives the scrolled window scroll bars that take their own room and always show. GTK's overlay
// bars show only while the pointer moves over the window, so a page taller than its view would
// look cut at its bottom. Nothing for a window that does not scroll.
void KeepScrollbarsShown(wxWindow* window);

// Gives the keyboard to the first (or, backward, the last) control inside the window that Tab
// would reach, the way Tab enters it (the chosen one of radio buttons, the button of a choice);
// false when there is none.
bool FocusFirstTabStop(wxWindow* window, bool forward = true);
// Moves the keyboard on to the next (or previous) control of the window that Tab reaches; false,
// moving nothing, where Tab would go round to the start again or nothing in the window has it.
bool FocusNextTabStop(wxWindow* window, bool forward = true);
// The control of the top-level window that has the keyboard in the toolkit's own reckoning (or
// gets it back once the window is active again); null when none has. A choice gives the keyboard
// to a part the toolkit made inside it, which wxWindow::FindFocus never names.
wxWindow* ToolkitFocusIn(wxWindow* top);
// The keyboard's context menu (Shift+F10, the menu key: no position) in a list or a table: what a
// right click on its current row (else a list's first selected one) does, so that its menu opens
// by keys as by a click and acts on the same row. A list's row becomes the selection unless it is
// inside it; then the list's (or the table's cell's) own right-click event comes, placed on that
// row where a GTK list opens its menu. False where the event is another or there is no such row.
bool OpenListMenuByKeys(const wxContextMenuEvent& event);

// Lets the top-level window take the key being pressed now as its own menu bar would where the
// keyboard is in it: its menu shortcuts, the menus' Alt letters and F10. A floating window beside
// it passes such keys on. False when the window has no use for the key.
bool ActivateKeyInWindow(wxTopLevelWindow* window);

// F1 raises the help command (wxID_HELP) in the window.
void SetHelpAccelerator(wxTopLevelWindow* window);

// After an arrow key in a radio box: the toolkit moves the keyboard to the next button but leaves
// the choice where it was, so that the arrows would choose nothing. The button with the keyboard
// is chosen, as a click on it does (one radio box event); nothing when it is chosen already.
void ChooseFocusedRadioButton(wxRadioBox* box);
// Whether the button of the radio box that has the keyboard is the chosen one: Space on it would
// report the choice the box holds once more.
bool IsFocusedRadioButtonChosen(wxRadioBox* box);

void SetWindowDoubleBuffered(wxWindow* window, bool on);

// Lets pending events run unless a guarded yield already runs; the application tick reads
// IsGuardedYieldRunning so that it never calls the library from inside a yield.
void GuardedYield();
bool IsGuardedYieldRunning();

// Narrows the side padding of text fields for the whole program: the layouts give number fields
// 40 pixels, in which the GTK theme's padding leaves room for two digits only. Once at start-up.
void UseCompactTextFields();

// Drop-downs pop up a list, not a menu, for the whole program: GTK's popup menu measures all its
// items whenever the drop-down is laid out, in time growing faster than their number, and adds
// its items one by one. Once at start-up, before the first drop-down is made.
void UseListPopupsForDropDowns();

// Brings a top-level window to the front without taking the focus from the window that has it
// (without a window manager, focusing raises the focused window over it again).
void RaiseWithoutActivating(wxWindow* window);
// The GDK window of a realised window; null before it is realised, or off GTK.
void* GdkWindowOf(const wxWindow* window);

// Takes a top-level window out of the window manager's hands, as the toolkit's pop-ups are: it
// shows where the program puts it, and no manager stacks, focuses, minimises or enlarges it (matchbox
// fills the screen with every window it manages). Before the window is first shown.
void MakeUnmanaged(wxWindow* window);

// Tells the window manager again which window a floating top-level window (a dialog, a floating
// frame) belongs over. One that saw the window before its parent was mapped (openbox) keeps the
// two apart for good: raising the parent then leaves the window behind it.
void RenewFloatOnParent(wxWindow* window);

// Whether a modal window of the program is shown: its own dialogs and the toolkit's message boxes
// and choosers alike, which the toolkit keeps apart from its list of top-level windows.
bool IsModalWindowShown();

// The region of the image's pixels whose colour is not the key colour: the same region as the
// toolkit's wxRegion(bitmap, key), which reads pixel by pixel and adds one rectangle a row (a
// sliding panel reshaped at every step paid milliseconds for it). Rows alike share a rectangle.
wxRegion RegionWithoutColour(const wxImage& image, const wxColour& key);

// The theme's colours and font of a kind of window, asked of the toolkit once: a window painted
// often asks for them at every paint (its device context takes the font), and the toolkit looks
// them up in its style tree each time. Base is the class whose answer is remembered.
template <class Base>
wxVisualAttributes RememberedDefaultAttributes(const Base* window) {
  static std::optional<wxVisualAttributes> known;
  if (known) return *known;
  wxVisualAttributes asked = window->Base::GetDefaultAttributes();
  // Before the native window exists the answer is the class's stand-in, not the theme's.
  if (window->GetHandle()) known = asked;
  return asked;
}
