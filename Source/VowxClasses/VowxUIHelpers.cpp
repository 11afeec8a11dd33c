#include "VowxUIHelpers.h"
#include <dlfcn.h>

#include <wx/dirdlg.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/fontenum.h>
#include <wx/generic/msgdlgg.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VoCommObject.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VoMonitorMgr.h"
#include "VoFileSpec.h"
#include "VoStringTools.h"
#include "VoSystem.h"
#include "VowxUserEvents.h"

namespace {

bool gYieldRunning = false;
// The broadcast depth the running yield began at: what it hands out is no handler's own doing.
int32_t gYieldDepth = 0;
constexpr int kYieldShareMs = 50;

VowxFileDialogRunner& FileDialogRunner() {
  static VowxFileDialogRunner* runner = new VowxFileDialogRunner;
  return *runner;
}

VowxDirDialogRunner& DirDialogRunner() {
  static VowxDirDialogRunner* runner = new VowxDirDialogRunner;
  return *runner;
}

// The size FitHeightToText gave each control last. An entry follows its control, not its id
// (windows share ids); one whose control has gone is dropped.
struct FitEntry {
  wxWeakRef<wxWindow> control;
  wxSize size;
};
std::vector<FitEntry>& FitMemo() {
  static std::vector<FitEntry>* memo = new std::vector<FitEntry>;
  return *memo;
}

}  // namespace

namespace {

// The bytes one UTF-8 sequence at s takes (n > 0 bytes left): its whole length when it is well
// formed (valid set), else the length of its longest well-formed start, at least 1, which is
// what one U+FFFD stands for. Overlong forms, encoded surrogates and code points past U+10FFFF
// are malformed: their second byte is out of range.
size_t Utf8Sequence(const unsigned char* s, size_t n, bool* valid) {
  *valid = false;
  const unsigned char lead = s[0];
  if (lead < 0x80) {
    *valid = true;
    return 1;
  }
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  for (size_t k = 1; k < length; ++k) {
    if (k >= n) return k;
    const unsigned char c = s[k];
    if (k == 1 ? c < low || c > high : (c & 0xC0) != 0x80) return k;
  }
  *valid = true;
  return length;
}

// The text as well-formed UTF-8: itself when it is, else a copy in repaired with one U+FFFD for
// each longest malformed start. GTK rejects a whole text for one malformed byte.
std::string_view ValidUtf8(std::string_view text, std::string& repaired) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t at = 0;
  bool valid = true;
  while (at < n) {
    const size_t length = Utf8Sequence(bytes + at, n - at, &valid);
    if (!valid) break;
    at += length;
  }
  if (valid) return text;
  repaired.assign(text.substr(0, at));
  repaired.reserve(n + 16);
  while (at < n) {
    const size_t length = Utf8Sequence(bytes + at, n - at, &valid);
    if (valid)
      repaired.append(text.data() + at, length);
    else
      repaired += "\xEF\xBF\xBD";
    at += length;
  }
  return repaired;
}

// Whether a line of the text is longer than kMaxItemBytes characters.
bool HasLongLine(std::string_view utf8) {
  size_t characters = 0;
  for (const char c : utf8) {
    if (c == '\n')
      characters = 0;
    else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > static_cast<size_t>(kMaxItemBytes))
      return true;
  }
  return false;
}

// A line longer than kMaxItemBytes stops a multi-line field wrapping for good: the toolkit wraps
// a long word in time growing with the square of its length, in a narrow or hidden field for
// seconds.
void StopWrappingLongLines(wxTextEntry* field, std::string_view utf8) {
  auto* control = dynamic_cast<wxTextCtrl*>(field);
  if (control && control->IsMultiLine() && !control->HasFlag(wxTE_DONTWRAP) && HasLongLine(utf8))
    control->SetWindowStyleFlag(control->GetWindowStyleFlag() | wxTE_DONTWRAP);
}

#ifdef __WXGTK__
// The GTK buffer of a multi-line field that is a plain text view, or null (and while the field is
// frozen, when GTK shows a stand-in buffer).
void* TextViewBuffer(const wxTextEntry* field) {
  const auto* control = dynamic_cast<const wxTextCtrl*>(field);
  if (!control || !control->IsMultiLine() || control->IsFrozen() || !control->GetHandle()) return nullptr;
  using BinChild = void* (*)(void*);
  using TypeName = const char* (*)(void*);
  using GetBuffer = void* (*)(void*);
  static const auto binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
  static const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
  static const auto getBuffer = reinterpret_cast<GetBuffer>(dlsym(RTLD_DEFAULT, "gtk_text_view_get_buffer"));
  if (!binChild || !typeName || !getBuffer) return nullptr;
  void* view = binChild(control->GetHandle());
  if (!view || strcmp(typeName(view), "GtkTextView") != 0) return nullptr;
  return getBuffer(view);
}

using GetModified = int (*)(void*);
using SetModified = void (*)(void*, int);
const auto gtkGetModified = reinterpret_cast<GetModified>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_get_modified"));
const auto gtkSetModified = reinterpret_cast<SetModified>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_set_modified"));
#endif

// Whether a multi-line field takes well-formed UTF-8 straight into its GTK buffer: a plain text
// view, and a text without NUL, which GTK refuses. SetValue reads the old text back to compare
// and converts the new one to wide characters and back: for a megabyte of dump that holds the
// window for a tenth of a second.
bool TakesUtf8Directly(const wxTextEntry* field, std::string_view utf8) {
#ifdef __WXGTK__
  return TextViewBuffer(field) && gtkGetModified && gtkSetModified && utf8.size() <= static_cast<size_t>(INT_MAX) &&
         utf8.find('\0') == std::string_view::npos;
#else
  (void)field;
  (void)utf8;
  return false;
#endif
}

// Puts a part of well-formed UTF-8 into the GTK buffer of a field that TakesUtf8Directly: in
// place of all it holds (with the caret at the start, as SetValue leaves it) or after it. The
// buffer is left marked unchanged, which any later change by the user or by code undoes. No change
// event: GTK reports a removal and an insertion apart. False where the field no longer takes it
// (frozen: GTK then shows a stand-in buffer).
bool PutIntoTextView(wxTextEntry* field, std::string_view part, bool replace) {
#ifdef __WXGTK__
  using SetText = void (*)(void*, const char*, int);
  using EndIter = void (*)(void*, void*);
  using Insert = void (*)(void*, void*, const char*, int);
  static const auto setText = reinterpret_cast<SetText>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_set_text"));
  static const auto endIter = reinterpret_cast<EndIter>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_get_end_iter"));
  static const auto insert = reinterpret_cast<Insert>(dlsym(RTLD_DEFAULT, "gtk_text_buffer_insert"));
  void* buffer = TextViewBuffer(field);
  if (!buffer || !setText || !endIter || !insert || !gtkSetModified) return false;
  auto* control = dynamic_cast<wxTextCtrl*>(field);
  {
    wxEventBlocker quiet(control, wxEVT_TEXT);
    if (replace) {
      setText(buffer, part.data(), static_cast<int>(part.size()));
    } else {
      struct {
        alignas(void*) unsigned char opaque[128];  // a GtkTextIter, 80 bytes
      } end;
      endIter(buffer, &end);
      insert(buffer, &end, part.data(), static_cast<int>(part.size()));
    }
  }
  gtkSetModified(buffer, 0);
  control->DiscardEdits();
  if (replace) control->SetInsertionPoint(0);
  return true;
#else
  (void)field;
  (void)part;
  (void)replace;
  return false;
#endif
}

// A long document goes into a text view a part at a time, and into one field after another: GTK
// takes a megabyte of short lines into its buffer in tens of milliseconds, but lays out every
// text view with new lines in the same step of the main loop, at up to a hundred long lines each.
// The first part, which every field given a text takes with the message, is a screenful or two;
// the later parts are larger, GTK laying them out only once the last is in.
constexpr size_t kFirstPartBytes = size_t(16) << 10;
constexpr size_t kLaterPartBytes = size_t(64) << 10;
// GLib's G_PRIORITY_HIGH_IDLE: after input and timers, before GTK lays out and redraws. A part
// laid out and drawn before the next goes in would cost a frame each.
constexpr int kPartPriority = 100;
// GLib's G_PRIORITY_DEFAULT_IDLE: the next field starts once GTK has laid out the last one.
constexpr int kNextFieldPriority = 200;

// Where the part of a text starting at from ends: after about partBytes and at most as many lines
// as kMinAverageLineBytes allows them, always at a line's end (never inside a character) or the
// text's end.
size_t DocumentPartEnd(std::string_view text, size_t from, size_t partBytes) {
  const size_t maxLines = partBytes / kMinAverageLineBytes;
  size_t at = from;
  for (size_t lines = 0; lines < maxLines && at < text.size(); ++lines) {
    const size_t next = text.find('\n', at);
    if (next == std::string_view::npos) return text.size();
    if (next + 1 - from > partBytes && at > from) break;
    at = next + 1;
  }
  return at;
}

void RaiseChangeEvent(wxTextEntry* field) {
  auto* control = dynamic_cast<wxWindow*>(field);
  if (!control) return;
  wxCommandEvent event(wxEVT_TEXT, control->GetId());
  event.SetEventObject(control);
  control->HandleWindowEvent(event);
}

// Whether the field holds what PutIntoTextView put into it, unchanged since.
bool UnchangedSinceSet(const wxTextEntry* field) {
#ifdef __WXGTK__
  void* buffer = TextViewBuffer(field);
  return buffer && gtkGetModified && !gtkGetModified(buffer);
#else
  (void)field;
  return false;
#endif
}

}  // namespace

wxString ToWxString(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  if constexpr (sizeof(wchar_t) == 4) {
    // Decoded here, in the pass that checks it: the toolkit's own decoder takes a tenth of a
    // second for a megabyte, after the check.
    std::wstring wide(n, L'\0');
    size_t out = 0;
    for (size_t at = 0; at < n;) {
      const unsigned char lead = bytes[at];
      if (lead < 0x80) {
        wide[out++] = static_cast<wchar_t>(lead);
        ++at;
        continue;
      }
      bool valid = false;
      const size_t length = Utf8Sequence(bytes + at, n - at, &valid);
      uint32_t code = 0xFFFD;
      if (valid) {
        code = lead & (0xFFu >> (length + 1));
        for (size_t k = 1; k < length; ++k) code = code << 6 | (bytes[at + k] & 0x3Fu);
      }
      wide[out++] = static_cast<wchar_t>(code);
      at += length;
    }
    wide.resize(out);
    return wxString(wide);
  }
  std::string repaired;
  const std::string_view valid = ValidUtf8(text, repaired);
  return wxString::FromUTF8Unchecked(valid.data(), valid.size());
}

wxString ToWxString(const VoString& text) {
  return ToWxString(std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength())));
}

VoString ClipLabelText(const VoString& text, int32_t maxBytes) {
  VoString clipped = text.GetLength() <= maxBytes ? text : AbbreviateText(text, maxBytes, 0);
  const char* start = clipped.GetCString();
  const char* end = start + clipped.GetLength();
  const char* tab = start;
  for (int32_t tabs = 0; tabs <= kMaxLabelTabs; ++tabs, ++tab)
    if (!(tab = static_cast<const char*>(memchr(tab, '\t', end - tab)))) return clipped;
  // The text has more TABs than a line lays out quickly: the ones past the bound become spaces.
  std::string spaced(start, end);
  std::replace(spaced.begin() + (tab - 1 - start), spaced.end(), '\t', ' ');
  return VoString(spaced.data(), static_cast<int32_t>(spaced.size()));
}

namespace {
bool LineNeedsCut(const char* line, const char* end) {
  if (end - line > kMaxLabelBytes) return true;
  int32_t tabs = 0;
  for (const char* tab = line; (tab = static_cast<const char*>(memchr(tab, '\t', end - tab))); ++tab)
    if (++tabs > kMaxLabelTabs) return true;
  return false;
}
}  // namespace

VoString ClipTextLines(const VoString& text, int32_t maxBytes) {
  const int32_t maxLines = maxBytes / kMinAverageLineBytes;
  const char* start = text.GetCString();
  const char* end = start + text.GetLength();
  bool clip = text.GetLength() > maxBytes;
  int32_t count = 0;
  for (const char* line = start; line < end && !clip;) {
    const char* next = static_cast<const char*>(memchr(line, '\n', end - line));
    if (!next) next = end;
    clip = ++count > maxLines || LineNeedsCut(line, next);
    if (next == end) break;
    line = next + 1;
  }
  if (!clip) return text;
  std::string clipped;
  clipped.reserve(static_cast<size_t>(std::min(text.GetLength(), maxBytes)) + 64);
  const char* line = start;
  bool more = true;  // a line (maybe empty, after a final line break) starts at line
  for (count = 0; more && count < maxLines; ++count) {
    const char* next = static_cast<const char*>(memchr(line, '\n', end - line));
    if (!next) next = end;
    const int32_t length = static_cast<int32_t>(next - line);
    const bool cutLine = LineNeedsCut(line, next);
    const VoString cut = cutLine ? ClipLabelText(VoString(line, length)) : VoString();
    const std::string_view shown = cutLine ? std::string_view(cut.GetCString(), cut.GetLength())
                                           : std::string_view(line, length);
    if (clipped.size() + 1 + shown.size() > static_cast<size_t>(maxBytes)) break;
    if (count) clipped += '\n';
    clipped += shown;
    more = next < end;
    if (more) line = next + 1;
  }
  if (more && line < end) {
    char note[64];
    snprintf(note, sizeof note, "\n... %lld more bytes not shown", static_cast<long long>(end - line));
    clipped += note;
  } else if (more) {
    clipped += '\n';
  }
  return VoString(clipped.data(), static_cast<int32_t>(clipped.size()));
}

VoString ClipFieldText(const wxTextEntry* field, const VoString& text, int32_t maxBytes) {
  const auto* control = dynamic_cast<const wxTextCtrl*>(field);
  return control && control->IsMultiLine() ? ClipTextLines(text, maxBytes) : ClipLabelText(text);
}

void ShowFieldText(wxTextEntry* field, const wxString& shown, bool withEvent) {
  if (!field) return;
  auto* control = dynamic_cast<wxTextCtrl*>(field);
  if (control && control->IsMultiLine() && !control->HasFlag(wxTE_DONTWRAP)) {
    const wxScopedCharBuffer utf8 = shown.utf8_str();
    StopWrappingLongLines(field, std::string_view(utf8.data(), utf8.length()));
  }
  if (withEvent)
    field->SetValue(shown);
  else
    field->ChangeValue(shown);
}

namespace {

// The fields waiting for later parts, first come first filled, and the idle source filling them.
std::deque<VowxWholeFieldText*>& WaitingFields() {
  static auto* fields = new std::deque<VowxWholeFieldText*>;
  return *fields;
}
unsigned gPartSource = 0;

// Starts the idle source at that priority, unless it runs already. False without GLib.
bool StartPartSource(int priority, int (*step)(void*)) {
#ifdef __WXGTK__
  using IdleAdd = unsigned (*)(int, int (*)(void*), void*, void (*)(void*));
  static const auto idleAdd = reinterpret_cast<IdleAdd>(dlsym(RTLD_DEFAULT, "g_idle_add_full"));
  if (!gPartSource && idleAdd) gPartSource = idleAdd(priority, step, nullptr, nullptr);
#else
  (void)priority;
  (void)step;
#endif
  return gPartSource != 0;
}

}  // namespace

VowxWholeFieldText::~VowxWholeFieldText() { StopParts(); }

void VowxWholeFieldText::StopParts() {
  if (coming) {
    auto& waiting = WaitingFields();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
  }
  coming = false;
  partsField = nullptr;
}

void VowxWholeFieldText::HoldReadOnly(wxTextEntry* field, bool hold) {
  if (hold && field->IsEditable()) {
    field->SetEditable(false);
    madeReadOnly = true;
  } else if (!hold && madeReadOnly) {
    field->SetEditable(true);
    madeReadOnly = false;
  }
}

void VowxWholeFieldText::SetMaxLength(wxTextEntry* field, int32_t chars) {
  maxChars = std::max(chars, 0);
  if (field) field->SetMaxLength(static_cast<unsigned long>(maxChars));
}

void VowxWholeFieldText::Show(wxTextEntry* field, const VoString& text, bool withEvent) {
  if (!field) return;
  StopParts();
  whole = text;
  const VoString clipped = ClipFieldText(field, text, maxBytes);
  cut = clipped.GetLength() != text.GetLength() || clipped != text;
  std::string repaired;
  std::string_view utf8 =
      ValidUtf8(std::string_view(clipped.GetCString(), static_cast<size_t>(clipped.GetLength())), repaired);
  // The toolkit counts the limit in characters and refuses a longer text whole: the field takes
  // the start that fits, never a character split.
  if (maxChars > 0) {
    int32_t chars = 0;
    for (size_t at = 0; at < utf8.size(); ++at) {
      if ((static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) continue;
      if (++chars > maxChars) {
        utf8 = utf8.substr(0, at);
        break;
      }
    }
  }
  shown = utf8.data() == clipped.GetCString() && utf8.size() == static_cast<size_t>(clipped.GetLength())
              ? clipped
              : VoString(utf8.data(), static_cast<int32_t>(utf8.size()));
  setInOneStep = TakesUtf8Directly(field, utf8);
  const size_t first = setInOneStep ? DocumentPartEnd(utf8, 0, kFirstPartBytes) : utf8.size();
  // What the user could type into a cut, or into a text still coming, would go back as the whole
  // text: nothing, then.
  HoldReadOnly(field, cut || first < utf8.size());
  StopWrappingLongLines(field, utf8);
  given = utf8.size();
  if (setInOneStep && PutIntoTextView(field, utf8.substr(0, first), true)) {
    given = first;
  } else {
    ShowFieldText(field, wxString::FromUTF8Unchecked(utf8.data(), utf8.size()), false);
    HoldReadOnly(field, cut);
  }
  if (given < utf8.size()) {
    coming = true;
    partsField = dynamic_cast<wxTextCtrl*>(field);
    auto& waiting = WaitingFields();
    waiting.push_back(this);
    if (!StartPartSource(waiting.size() == 1 ? kPartPriority : kNextFieldPriority, &PutNextPart)) {
      // Without the main loop's idle steps, all at once.
      while (PutOwnPart()) {
      }
      StopParts();
    }
  }
  if (withEvent) RaiseChangeEvent(field);
}

int VowxWholeFieldText::PutNextPart(void*) {
  // This source ends with this step (returning 0); a step that leaves work starts the next.
  gPartSource = 0;
  auto& waiting = WaitingFields();
  if (waiting.empty()) return 0;
  VowxWholeFieldText* text = waiting.front();
  if (text->PutOwnPart()) {
    // The rest of this field's parts one after another, ahead of GTK's layout.
    StartPartSource(kPartPriority, &PutNextPart);
  } else {
    text->StopParts();
    if (!waiting.empty()) StartPartSource(kNextFieldPriority, &PutNextPart);
  }
  return 0;
}

bool VowxWholeFieldText::PutOwnPart() {
  wxTextCtrl* field = partsField;
  const std::string_view utf8(shown.GetCString(), static_cast<size_t>(shown.GetLength()));
  if (!field || given >= utf8.size()) return false;
  const size_t end = DocumentPartEnd(utf8, given, kLaterPartBytes);
  if (PutIntoTextView(field, utf8.substr(given, end - given), false)) {
    given = end;
  } else {
    // A frozen field takes the rest through the toolkit's own way, in one go.
    wxEventBlocker quiet(field, wxEVT_TEXT);
    const long caret = field->GetInsertionPoint();
    field->AppendText(wxString::FromUTF8Unchecked(utf8.data() + given, utf8.size() - given));
    field->SetInsertionPoint(caret);
    given = utf8.size();
  }
  if (given < utf8.size()) return true;
  HoldReadOnly(field, cut);
  return false;
}

VoString VowxWholeFieldText::Get(const wxTextEntry* field) const {
  if (!field) return VoString();
  if (cut || IsComing()) return whole;
  // Reading a document back out of the toolkit costs more than showing it did.
  if (setInOneStep && UnchangedSinceSet(field)) return whole;
  const VoString current = FromWxString(field->GetValue());
  return current == shown ? whole : current;
}

VoString ClipItemText(const VoString& text) {
  VoString item = ClipLabelText(text, kMaxItemBytes);
  for (int32_t i = 0; i < item.GetLength(); ++i) {
    const unsigned char c = static_cast<unsigned char>(item[i]);
    if (c < 0x20 || c == 0x7f) item[i] = ' ';
  }
  return item;
}

VoString FromWxString(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  if (utf8.length() > static_cast<size_t>(INT32_MAX)) VO_THROW(ErrTooLarge);
  return VoString(utf8.data(), static_cast<int32_t>(utf8.length()));
}

VoString ToVoPath(const wxString& path) {
  VoFileSpec spec;
  spec.SetNativePath(FromWxString(path));
  return spec.GetPath();
}

wxColour ParseColourText(const VoString& text, const VoString& defaultText) {
  // Each reading writes into the same four numbers, so a text that reads only partly leaves
  // its leading numbers for the later readings.
  int r = 255, g = 255, b = 255, a = 255;
  const char* t = text.GetCString();
  const char* d = defaultText.GetCString();
  if (sscanf(t, "%d %d %d %d", &r, &g, &b, &a) != 4 &&
      sscanf(d, "%d %d %d %d", &r, &g, &b, &a) != 4) {
    if (sscanf(t, "%d %d %d", &r, &g, &b) == 3)
      a = 255;
    else
      a = sscanf(d, "%d %d %d", &r, &g, &b) == 3 ? 255 : 0;
  }
  return wxColour(static_cast<unsigned char>(r & 0xFF), static_cast<unsigned char>(g & 0xFF),
                  static_cast<unsigned char>(b & 0xFF), static_cast<unsigned char>(a & 0xFF));
}

wxColour LookupColour(const VoString& key, const VoString& defaultText) {
  return ParseColourText(VoLanguage::Instance()->GetString(key, defaultText, false), defaultText);
}

namespace {

// The language keys of the stock buttons, each the English text.
const std::pair<int, const char*> kStockButtonKeys[] = {
    {wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}, {wxID_YES, "Yes"}, {wxID_NO, "No"}};

// The translation of a stock button's key; empty where the language keeps the English text.
wxString StockButtonText(int id) {
  for (const auto& [stockId, key] : kStockButtonKeys) {
    if (stockId != id) continue;
    const VoString text = VoLanguage::Instance()->GetString(key, key, false);
    return text == key ? wxString() : ToWxString(text);
  }
  return wxString();
}

// The message box's buttons in the program's language, where it has a text for each one shown.
void TranslateMessageButtons(wxMessageDialogBase& dialog, long style) {
  const wxString ok = StockButtonText(wxID_OK), cancel = StockButtonText(wxID_CANCEL);
  const wxString yes = StockButtonText(wxID_YES), no = StockButtonText(wxID_NO);
  if (style & wxYES_NO) {
    if (yes.empty() || no.empty()) return;
    if (!(style & wxCANCEL))
      dialog.SetYesNoLabels(yes, no);
    else if (!cancel.empty())
      dialog.SetYesNoCancelLabels(yes, no, cancel);
  } else if (style & wxCANCEL) {
    if (!ok.empty() && !cancel.empty()) dialog.SetOKCancelLabels(ok, cancel);
  } else if (!ok.empty()) {
    dialog.SetOKLabel(ok);
  }
}

}  // namespace

void TranslateStockButtons(wxWindow* dialog) {
  if (!dialog) return;
  for (const auto& [id, key] : kStockButtonKeys) {
    auto* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    const wxString text = StockButtonText(id);
    if (button && !text.empty()) button->SetLabel(text);
  }
}

namespace {

// The text broken into lines no wider than `width` pixels in the font: at spaces where a line has
// one, else inside the word. The generic box breaks no line itself, and a path, which has no
// spaces, made it as wide as the screen.
wxString WrapMessageText(const wxString& text, int width, const wxFont& font) {
  wxScreenDC dc;
  dc.SetFont(font);
  wxString wrapped;
  for (const wxString& line : wxSplit(text, '\n', '\0')) {
    if (!wrapped.empty()) wrapped += '\n';
    wxArrayInt ends;
    if (line.empty() || !dc.GetPartialTextExtents(line, ends) || ends.size() != line.length()) {
      wrapped += line;
      continue;
    }
    size_t start = 0;
    while (start < line.length()) {
      const int before = start ? ends[start - 1] : 0;
      size_t end = start + 1, space = wxString::npos;
      for (; end < line.length() && ends[end] - before <= width; ++end)
        if (line[end] == ' ') space = end;
      if (end == line.length()) {
        wrapped += line.Mid(start);
        break;
      }
      if (line[end] == ' ') space = end;
      // The space a line breaks at goes; the rest starts the next line.
      const size_t cut = space != wxString::npos ? space : end;
      wrapped += line.Mid(start, cut - start) + '\n';
      start = space != wxString::npos ? space + 1 : end;
    }
  }
  return wrapped;
}

// The generic box with its text wrapped to at most half the width of the screen it opens on. What
// it holds as its message (for the log and for whatever reads the box) stays the whole text.
class WrappedMessageDialog : public wxGenericMessageDialog {
public:
  WrappedMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption, long style)
      : wxGenericMessageDialog(parent, WrapMessageText(message, TextWidth(parent), TextFont()), caption, style),
        whole(message) {}

  // The generic box makes its controls from its message as it is first shown; made here once, so
  // that the message can be made whole again before anything reads it.
  int ShowModal() override {
    if (!made) {
      made = true;
      DoCreateMsgdialog();
      SetMessage(whole);
    }
    return wxMessageDialogBase::ShowModal();
  }

private:
  static int TextWidth(wxWindow* parent) {
    const int display = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const int screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea().width;
    return std::max(screen / 2, std::min(screen, 360));
  }
  static wxFont TextFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

  wxString whole;
  bool made = false;
};

int ShowPlacedMessageDialog(wxWindow* parent, const VoString& message, const VoString& caption, long style,
                            std::optional<wxPoint> position) {
  // The native box cannot be placed: the window manager puts it where it likes. The generic one
  // centres itself on its parent, or is moved as it is shown, before the user sees it (a
  // coordinate of -1 keeps the toolkit's).
  WrappedMessageDialog dialog(parent, ToWxString(ClipLabelText(message)), ToWxString(ClipLabelText(caption)), style);
  TranslateMessageButtons(dialog, style);
  if (position) MoveWhenShown(dialog, *position);
  return dialog.ShowModal();
}

}  // namespace

void MoveWhenShown(wxTopLevelWindow& window, const wxPoint& place) {
  window.Bind(wxEVT_SHOW, [&window, place](wxShowEvent& event) {
    if (event.IsShown()) window.Move(place.x, place.y);
    event.Skip();
  });
}

int ShowMessageDialog(wxWindow* parent, const VoString& message, const VoString& caption,
                      long style, const wxPoint& position) {
  if (position.x == -1 && position.y == -1) {
    wxMessageDialog dialog(parent, ToWxString(ClipLabelText(message)), ToWxString(ClipLabelText(caption)), style);
    TranslateMessageButtons(dialog, style);
    return dialog.ShowModal();
  }
  return ShowPlacedMessageDialog(parent, message, caption, style, position);
}

int ShowMessageDialogOver(wxWindow* window, const VoString& message, const VoString& caption, long style) {
  return ShowPlacedMessageDialog(window, message, caption, style, std::nullopt);
}

wxFileDialog* CreateFileDialog(bool save, const VoString& request, wxWindow* parent) {
  return CreateFileDialogWithStyle(parent, request,
                                   save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN);
}

VowxFileRequest ReadFileRequest(const VoString& request) {
  VowxFileRequest r;
  // A fifth field makes the request malformed however long it is: the rest is not split.
  std::vector<VoString> fields;
  request.Split(fields, '\t', 5);
  if (!fields.empty() && fields.size() <= 4) {
    r.message = ClipLabelText(fields[0]);
    // A name or folder longer than any path, or a wildcard of more filters than anyone would
    // choose from, is left out: the toolkit would build the dialog from it for seconds.
    if (fields.size() > 1 && fields[1].GetLength() <= kMaxPathBytes) r.name = fields[1];
    if (fields.size() > 2 && fields[2].GetLength() <= kMaxLabelBytes) r.wildcard = fields[2];
    if (fields.size() > 3 && fields[3].GetLength() <= kMaxPathBytes) r.folder = fields[3];
  }

  std::vector<VoString> parts;
  r.wildcard.Split(parts, '|');
  if (parts.size() < 3 || r.name.IsEmpty()) return r;
  // The filter whose pattern names the default file's extension; the name then goes without it.
  const int dot = r.name.ReverseFindChar('.');
  const VoString ext = dot >= 0 ? r.name.Mid(dot + 1, -1) : VoString();
  if (!ext.IsEmpty()) {
    for (size_t i = 1; i < parts.size(); i += 2) {
      if (parts[i].Find(ext, 0, false) >= 0) {
        r.filter = static_cast<int>(i / 2);
        r.name = r.name.Left(dot);
        break;
      }
    }
  }
  if (!r.folder.IsEmpty()) {
    const char last = r.folder.GetCString()[r.folder.GetLength() - 1];
    if (last != '/' && last != '\\') r.folder += "/";
  }
  return r;
}

wxFileDialog* CreateFileDialogWithStyle(wxWindow* parent, const VoString& request, long style) {
  const VowxFileRequest r = ReadFileRequest(request);
  wxFileDialog* dialog = new wxFileDialog(parent, ToWxString(r.message), ToWxString(r.folder),
                                          ToWxString(r.name), ToWxString(r.wildcard), style,
                                          wxDefaultPosition, wxDefaultSize, "filedlg");
  if (r.filter >= 0) dialog->SetFilterIndex(r.filter);
  return dialog;
}

int RunFileDialog(wxFileDialog& dialog, wxArrayString& paths) {
  paths.clear();
  if (FileDialogRunner()) return FileDialogRunner()(dialog, paths);
  const int result = dialog.ShowModal();
  if (result == wxID_OK) {
    if (dialog.HasFlag(wxFD_MULTIPLE))
      dialog.GetPaths(paths);
    else
      paths.push_back(dialog.GetPath());
  }
  return result;
}

void SetFileDialogRunner(VowxFileDialogRunner runner) { FileDialogRunner() = std::move(runner); }

namespace {

std::string& LastChooserFolder(const char* kind) {
  static std::map<std::string, std::string> lastFolders;
  return lastFolders[kind];
}

}  // namespace

wxString GetChooserFolder(const char* kind) { return ToWxString(GetChooserStartFolder(LastChooserFolder(kind))); }

void RememberChooserFolder(const char* kind, const VoString& path) {
  if (const int slash = path.ReverseFindChar('/'); slash >= 0)
    LastChooserFolder(kind) = slash ? path.Left(slash).GetCString() : "/";
}

VoString ChooseFileToOpen(wxWindow* parent, const char* kind, const wxString& message, const wxString& wildcard) {
  wxFileDialog dialog(parent, message, GetChooserFolder(kind), wxString(), wildcard, wxFD_OPEN, wxDefaultPosition,
                      wxDefaultSize, "filedlg");
  // Not every toolkit port passes the name on.
  dialog.SetName("filedlg");
  wxArrayString paths;
  if (RunFileDialog(dialog, paths) != wxID_OK || paths.empty()) return VoString();
  const VoString path = ToVoPath(paths[0]);
  RememberChooserFolder(kind, path);
  return path;
}

int RunDirDialog(wxDirDialog& dialog, wxString& path) {
  path.clear();
  if (DirDialogRunner()) return DirDialogRunner()(dialog, path);
  const int result = dialog.ShowModal();
  if (result == wxID_OK) path = dialog.GetPath();
  return result;
}

void SetDirDialogRunner(VowxDirDialogRunner runner) { DirDialogRunner() = std::move(runner); }

void CentreOnMonitor(wxTopLevelWindow* window, int monitor) {
  if (!window || monitor < 0) return;
  VoMonitorMgr* monitors = VoMonitorMgr::Instance();
  if (!monitors || monitor >= monitors->GetMonitorCount()) return;
  const VoRect rect = monitors->GetMonitorRect(monitor);
  const wxSize size = window->GetSize();
  window->Move((rect.left + rect.right - size.x) / 2, (rect.top + rect.bottom - size.y) / 2);
}

wxSize GetWidestWordExtent(wxWindow* parent, int id, const VoString& text) {
  wxWindow* control = parent ? parent->FindWindow(id) : nullptr;
  if (!control) return wxSize(0, 0);
  const VoString source = text.IsEmpty() ? FromWxString(control->GetLabel()) : text;
  std::vector<VoString> words;
  source.Tokenize(words, VoString(" "));
  wxSize widest(0, 0);
  for (const VoString& word : words) {
    const wxSize extent = control->GetTextExtent(ToWxString(word));
    widest.x = std::max(widest.x, extent.x);
    widest.y = std::max(widest.y, extent.y);
  }
  return widest;
}

void FitHeightToText(wxWindow* parent, int id, const VoString& text, wxSizer* sizer) {
  wxWindow* control = parent ? parent->FindWindow(id) : nullptr;
  if (!control) return;
  const wxString s = text.IsEmpty() ? control->GetLabel() : ToWxString(text);
  const wxSize outer = control->GetSize();
  // Measured on one line in the control's font: line feeds are counted separately below.
  wxString oneLine = s;
  oneLine.Replace("\n", " ");
  const wxSize line = control->GetTextExtent(oneLine);
  const int widestWord = GetWidestWordExtent(parent, id, VoString()).x;
  if (!sizer) sizer = control->GetSizer();

  int lines = static_cast<int>(static_cast<double>(widestWord + line.x) /
                               static_cast<double>(std::max(outer.x, 1))) + 1;
  const size_t firstFeed = s.find('\n');
  if (firstFeed != wxString::npos && firstFeed != 0)
    lines += static_cast<int>(s.Freq('\n')) - 1;
  const int height = lines * line.y;

  std::vector<FitEntry>& memo = FitMemo();
  memo.erase(std::remove_if(memo.begin(), memo.end(), [](const FitEntry& e) { return !e.control; }),
             memo.end());
  auto entry = std::find_if(memo.begin(), memo.end(),
                            [control](const FitEntry& e) { return e.control.get() == control; });
  if (entry == memo.end()) entry = memo.insert(memo.end(), FitEntry{control, wxSize(0, 0)});
  const wxSize fitted(outer.x, height);
  if (entry->size == fitted) return;
  entry->size = fitted;
  control->SetInitialSize(fitted);
  if (sizer) sizer->Layout();
}

wxFont DeriveFont(const wxFont& base, int percent, int pointSize, int family, int style,
                  int weight, bool underline, const wxString& face) {
  wxFont font = base.IsOk() ? base
                            : wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, false, wxEmptyString);
  const int p = percent ? percent : 100;
  if (pointSize > 0) {
    font.SetPointSize((p * pointSize + 50) / 100);
  } else if (pointSize == 0 && p != 100) {
    const int s = font.GetPointSize();
    if (s > 0) font.SetPointSize((p * s + 50) / 100);
  }
  if (family) font.SetFamily(static_cast<wxFontFamily>(family));
  if (style) font.SetStyle(static_cast<wxFontStyle>(style));
  if (weight) font.SetWeight(static_cast<wxFontWeight>(weight));
  if (!face.empty()) font.SetFaceName(face);
  font.SetUnderlined(underline);
  return font;
}

void SetWindowFont(wxWindow* window, int percent, int pointSize, int family, int style,
                   int weight, bool underline, const wxString& face) {
  if (!window) return;
  window->SetFont(
      DeriveFont(window->GetFont(), percent, pointSize, family, style, weight, underline, face));
}

void SetMonospaceFont(wxWindow* window, int pointSize) {
  // Where the classic face is not installed, ask for the fixed-pitch family instead, so that
  // columns still line up.
  static const wxString face = "Courier New";
  if (wxFontEnumerator::IsValidFacename(face))
    SetWindowFont(window, 100, pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, face);
  else
    SetWindowFont(window, 100, pointSize, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

void SetGeometryIfOnDisplay(wxWindow* window, int x, int y, int width, int height) {
  if (!window || width <= 0 || height <= 0) return;
  const wxPoint point(x, y);
  int index = wxDisplay::GetFromPoint(point);
  if (index == wxNOT_FOUND) index = 0;
  if (index >= static_cast<int>(wxDisplay::GetCount())) return;
  if (!wxDisplay(index).GetClientArea().Contains(point)) return;
  // A size beyond the whole desktop is a bad one (the toolkit stalls for seconds on it): it is
  // cut to the desktop.
  wxRect desktop;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) desktop.Union(wxDisplay(i).GetGeometry());
  window->SetSize(x, y, std::min(width, desktop.width), std::min(height, desktop.height));
}

wxRect PlaceBesideRect(const wxRect& anchor, const wxSize& size, const wxRect& workArea,
                       const wxSize& minSize) {
  const int x = anchor.x + anchor.width - 1;
  const int y = anchor.y;
  int widthLimit = workArea.x + workArea.width - 1 - x;
  if (widthLimit < 0) widthLimit = workArea.width - size.x;
  const int heightLimit = workArea.y + workArea.height - 1 - y;
  const int width = std::max(std::min(size.x, widthLimit), std::max(minSize.x, 1));
  const int height = std::max(std::min(size.y, heightLimit), std::max(minSize.y, 1));
  return wxRect(x, y, width, height);
}

void PlaceBeside(wxWindow* window, wxWindow* anchor) {
  if (!window || !anchor) return;
  const wxRect anchorRect(anchor->GetScreenPosition(), anchor->GetSize());
  int display = wxDisplay::GetFromWindow(anchor);
  if (display == wxNOT_FOUND) display = 0;
  if (display >= static_cast<int>(wxDisplay::GetCount())) return;
  const wxRect area = wxDisplay(display).GetClientArea();
  window->SetSize(
      PlaceBesideRect(anchorRect, window->GetSize(), area, window->GetEffectiveMinSize()));
}

void ScrollIntoView(wxWindow* window) {
  if (!window) return;
  for (wxWindow* parent = window->GetParent(); parent && !parent->IsTopLevel(); parent = parent->GetParent()) {
    auto* scrolled = dynamic_cast<wxScrollHelperBase*>(parent);
    if (!scrolled) continue;
    // A text that grew (wrapped to more lines) grows the area to scroll first.
    parent->FitInside();
    wxChildFocusEvent shown(window);
    scrolled->HandleOnChildFocus(shown);
    return;
  }
}

void KeepScrollbarsShown(wxWindow* window) {
  // Only a window made with scroll bars is a GTK scrolled window.
#ifdef __WXGTK__
  if (!window || !window->GetHandle() || !window->HasFlag(wxHSCROLL | wxVSCROLL)) return;
  using SetOverlay = void (*)(void*, int);
  static const auto setOverlay =
      reinterpret_cast<SetOverlay>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
  if (setOverlay) setOverlay(window->GetHandle(), 0);
#else
  (void)window;
#endif
}

namespace {

// The toolkit's radio button of `box` that has the keyboard; null where none has it.
void* FocusedRadioButton(wxRadioBox* box) {
#ifdef __WXGTK__
  using GetFocus = void* (*)(void*);
  using IsAncestor = int (*)(void*, void*);
  using TypeName = const char* (*)(void*);
  static const auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
  static const auto isAncestor = reinterpret_cast<IsAncestor>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
  static const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
  wxWindow* top = box ? wxGetTopLevelParent(box) : nullptr;
  if (!getFocus || !isAncestor || !typeName || !top || !top->GetHandle() || !box->GetHandle()) return nullptr;
  void* focus = getFocus(top->GetHandle());
  if (!focus || !isAncestor(focus, box->GetHandle()) || strcmp(typeName(focus), "GtkRadioButton") != 0) return nullptr;
  return focus;
#else
  (void)box;
  return nullptr;
#endif
}

using GetActive = int (*)(void*);
const auto getActive = reinterpret_cast<GetActive>(dlsym(RTLD_DEFAULT, "gtk_toggle_button_get_active"));

}  // namespace

void ChooseFocusedRadioButton(wxRadioBox* box) {
  using SetActive = void (*)(void*, int);
  static const auto setActive = reinterpret_cast<SetActive>(dlsym(RTLD_DEFAULT, "gtk_toggle_button_set_active"));
  void* focus = FocusedRadioButton(box);
  // The toolkit's own click: the radio box reports it as a user's choice.
  if (focus && getActive && setActive && !getActive(focus)) setActive(focus, 1);
}

bool IsFocusedRadioButtonChosen(wxRadioBox* box) {
  void* focus = FocusedRadioButton(box);
  return focus && getActive && getActive(focus);
}

void SetHelpAccelerator(wxTopLevelWindow* window) {
  if (!window) return;
  wxAcceleratorEntry entry(wxACCEL_NORMAL, WXK_F1, wxID_HELP);
  wxAcceleratorTable table(1, &entry);
  if (table.IsOk()) window->SetAcceleratorTable(table);
}

void SetWindowDoubleBuffered(wxWindow* window, bool on) {
  if (!window || !window->GetHandle()) return;
  window->SetDoubleBuffered(on);
}

void GuardedYield() {
  if (gYieldRunning) return;
  // The flag is cleared even when an event handler throws, or ticks would stop for good.
  struct Running {
    Running() {
      gYieldRunning = true;
      gYieldDepth = VoCommObject::GetBroadcastDepth();
    }
    ~Running() {
      gYieldRunning = false;
      gYieldDepth = 0;
    }
  } running;
  if (!wxTheApp) return;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (!loop || !loop->IsRunning()) {
    wxTheApp->Yield(true);
    return;
  }
  // What is pending runs for a share of time only: the toolkit lays out a long text in idle steps,
  // and all of them at once held the library's message for seconds; the main loop does the rest.
  const wxLongLong end = wxGetLocalTimeMillis() + kYieldShareMs;
  do {
    wxTheApp->ProcessPendingEvents();
    if (!loop->Pending()) break;
    loop->Dispatch();
  } while (wxGetLocalTimeMillis() < end);
}

bool IsGuardedYieldRunning() { return gYieldRunning; }

int32_t GetYieldBroadcastDepth() { return gYieldRunning ? gYieldDepth : 0; }

wxSizer* VoFinishLayout(wxWindow* parent, wxSizer* top, bool fit, bool setSizer) {
  if (setSizer) {
    parent->SetSizer(top);
    if (fit) top->SetSizeHints(parent);
  }
  return top;
}

namespace {

// A style sheet for the whole program, above the theme's.
void AddApplicationStyle(const char* style) {
#ifdef __WXGTK__
  // Style sheets are GTK's own: looked up at run time, so that building needs no GTK headers.
  using NewProvider = void* (*)();
  using LoadData = int (*)(void*, const char*, long, void**);
  using DefaultScreen = void* (*)();
  using AddProvider = void (*)(void*, void*, unsigned);
  const auto newProvider = reinterpret_cast<NewProvider>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
  const auto loadData = reinterpret_cast<LoadData>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
  const auto defaultScreen = reinterpret_cast<DefaultScreen>(dlsym(RTLD_DEFAULT, "gdk_screen_get_default"));
  const auto addProvider =
      reinterpret_cast<AddProvider>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider_for_screen"));
  if (!newProvider || !loadData || !defaultScreen || !addProvider) return;
  void* screen = defaultScreen();
  void* provider = newProvider();
  if (!screen || !provider) return;
  if (!loadData(provider, style, -1, nullptr)) return;
  constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION
  addProvider(screen, provider, kApplicationPriority);
#else
  (void)style;
#endif
}

}  // namespace

void UseCompactTextFields() { AddApplicationStyle("entry { padding-left: 4px; padding-right: 4px; }"); }

void UseListPopupsForDropDowns() { AddApplicationStyle("combobox { -GtkComboBox-appears-as-list: 1; }"); }

wxRegion RegionWithoutColour(const wxImage& image, const wxColour& key) {
  wxRegion region;
  if (!image.IsOk()) return region;
  const int width = image.GetWidth();
  const int height = image.GetHeight();
  const unsigned char* data = image.GetData();
  const unsigned char red = key.Red(), green = key.Green(), blue = key.Blue();
  const auto isKey = [&](const unsigned char* pixel) {
    return pixel[0] == red && pixel[1] == green && pixel[2] == blue;
  };
  // Runs [start, end) of the current band of equal rows, which begins at bandTop.
  std::vector<std::pair<int, int>> band, row;
  int bandTop = 0;
  const auto addBand = [&](int bandEnd) {
    for (const auto& [start, end] : band) region.Union(start, bandTop, end - start, bandEnd - bandTop);
  };
  for (int y = 0; y < height; ++y) {
    row.clear();
    const unsigned char* pixels = data + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width;) {
      while (x < width && isKey(pixels + 3 * x)) ++x;
      const int start = x;
      while (x < width && !isKey(pixels + 3 * x)) ++x;
      if (x > start) row.emplace_back(start, x);
    }
    if (y == 0 || row != band) {
      addBand(y);
      band.swap(row);
      bandTop = y;
    }
  }
  addBand(height);
  return region;
}

// The GDK window of a realised window; null before it is realised. The toolkit gives no access to
// it, and GDK is looked up at run time, so that building needs no GTK headers.
void* GdkWindowOf(const wxWindow* window) {
  using WidgetWindow = void* (*)(void*);
  static const auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  return widgetWindow && window && window->GetHandle() ? widgetWindow(window->GetHandle()) : nullptr;
}

void RaiseWithoutActivating(wxWindow* window) {
  if (!window) return;
#ifdef __WXGTK__
  // The toolkit has no such call; GDK, which it is built on and has loaded, has.
  using RaiseWindow = void (*)(void*);
  static const auto raiseWindow = reinterpret_cast<RaiseWindow>(dlsym(RTLD_DEFAULT, "gdk_window_raise"));
  if (void* handle = GdkWindowOf(window); handle && raiseWindow) {
    raiseWindow(handle);
    return;
  }
#endif
  window->Raise();
}

void MakeUnmanaged(wxWindow* window) {
#ifdef __WXGTK__
  using Realize = void (*)(void*);
  using SetOverrideRedirect = void (*)(void*, int);
  static const auto realize = reinterpret_cast<Realize>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"));
  static const auto setOverrideRedirect =
      reinterpret_cast<SetOverrideRedirect>(dlsym(RTLD_DEFAULT, "gdk_window_set_override_redirect"));
  if (!window || !window->GetHandle() || !realize || !setOverrideRedirect) return;
  if (!GdkWindowOf(window)) realize(window->GetHandle());
  if (void* own = GdkWindowOf(window)) setOverrideRedirect(own, 1);
#else
  wxUnusedVar(window);
#endif
}

void RenewFloatOnParent(wxWindow* window) {
#ifdef __WXGTK__
  using SetTransientFor = void (*)(void*, void*);
  static const auto setTransientFor = reinterpret_cast<SetTransientFor>(dlsym(RTLD_DEFAULT, "gdk_window_set_transient_for"));
  const wxWindow* parent = window && window->GetParent() ? wxGetTopLevelParent(window->GetParent()) : nullptr;
  void* own = GdkWindowOf(window);
  void* over = GdkWindowOf(parent);
  if (setTransientFor && own && over) setTransientFor(own, over);
#else
  wxUnusedVar(window);
#endif
}

bool IsModalWindowShown() {
#ifdef __WXGTK__
  // GTK's own list holds every window it made; GLib's list cells are { data, next, prev }.
  struct ListCell {
    void* data;
    ListCell* next;
    ListCell* previous;
  };
  using ListToplevels = ListCell* (*)();
  using WidgetTest = int (*)(void*);
  using FreeList = void (*)(ListCell*);
  static const auto listToplevels = reinterpret_cast<ListToplevels>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
  static const auto isModal = reinterpret_cast<WidgetTest>(dlsym(RTLD_DEFAULT, "gtk_window_get_modal"));
  static const auto isVisible = reinterpret_cast<WidgetTest>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
  static const auto freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
  if (listToplevels && isModal && isVisible && freeList) {
    ListCell* windows = listToplevels();
    bool shown = false;
    for (ListCell* cell = windows; cell && !shown; cell = cell->next) shown = isModal(cell->data) && isVisible(cell->data);
    freeList(windows);
    return shown;
  }
#endif
  return std::any_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), [](wxWindow* window) {
    const auto* dialog = dynamic_cast<wxDialog*>(window);
    return dialog && dialog->IsShown() && dialog->IsModal();
  });
}

bool FocusFirstTabStop(wxWindow* window, bool forward) {
  // The toolkit's own entry, looked up once: the program does not build against GTK's headers. A
  // choice's SetFocus focuses a part of it that Tab then cannot leave.
  using ChildFocus = int (*)(void*, int);
  static const auto childFocus = reinterpret_cast<ChildFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_child_focus"));
  constexpr int kTabForward = 0, kTabBackward = 1;  // GTK_DIR_TAB_FORWARD, GTK_DIR_TAB_BACKWARD
  return childFocus && window && window->GetHandle() && childFocus(window->GetHandle(), forward ? kTabForward : kTabBackward);
}

wxWindow* ToolkitFocusIn(wxWindow* top) {
#ifdef __WXGTK__
  using GetFocus = void* (*)(void*);
  using IsAncestor = int (*)(void*, void*);
  static const auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
  static const auto isAncestor = reinterpret_cast<IsAncestor>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
  if (!getFocus || !isAncestor || !top || !top->IsTopLevel() || !top->GetHandle()) return nullptr;
  void* widget = getFocus(top->GetHandle());
  if (!widget) return nullptr;
  // The deepest window whose widget holds the focused one.
  wxWindow* holder = top;
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (wxWindow* child : holder->GetChildren()) {
      void* own = child->GetHandle();
      if (own && (own == widget || isAncestor(widget, own))) {
        holder = child;
        deeper = true;
        break;
      }
    }
  }
  return holder == top ? nullptr : holder;
#else
  (void)top;
  return nullptr;
#endif
}

namespace {

// A point low in the row's start, over its text, where the toolkit's own lists place a menu opened
// by keys.
wxPoint MenuPointIn(const wxRect& row) { return wxPoint(row.x + std::min(row.width / 4, 40), row.GetBottom()); }

// What a right click on the row does before it reports itself: a row outside the selection becomes
// the whole selection, with the events a click sends; a row inside it leaves it as it is.
void SelectAsRightClick(wxListCtrl* list, long row) {
  if (list->GetItemState(row, wxLIST_STATE_SELECTED)) return;
  for (long other = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); other >= 0;
       other = list->GetNextItem(other, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
  constexpr long kState = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
  list->SetItemState(row, kState, kState);
}

bool RightClickListRow(wxListCtrl* list) {
  long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
  if (row < 0) row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  if (row < 0) return false;
  list->EnsureVisible(row);
  SelectAsRightClick(list, row);
  // The selection's handlers may have filled the list anew.
  wxRect rect;
  if (row >= list->GetItemCount() || !list->GetItemRect(row, rect)) return true;
  wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, list->GetId());
  click.SetEventObject(list);
  click.SetIndex(row);
  click.m_item.SetId(row);
  click.SetPoint(MenuPointIn(rect));
  list->GetEventHandler()->ProcessEvent(click);
  return true;
}

// A table's right click leaves its selection and its current cell alone: only the event comes,
// placed as the table places a click's, in its own terms with the headers.
bool RightClickGridCell(wxGrid* grid) {
  const int row = grid->GetGridCursorRow(), column = grid->GetGridCursorCol();
  if (row < 0 || column < 0 || row >= grid->GetNumberRows() || column >= grid->GetNumberCols()) return false;
  grid->MakeCellVisible(row, column);
  const wxPoint inCells = grid->CalcScrolledPosition(MenuPointIn(grid->CellToRect(row, column)));
  const wxPoint at = grid->ScreenToClient(grid->GetGridWindow()->ClientToScreen(inCells));
  wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, grid, row, column, at.x, at.y, false);
  grid->GetEventHandler()->ProcessEvent(click);
  return true;
}

}  // namespace

bool OpenListMenuByKeys(const wxContextMenuEvent& event) {
  if (event.GetPosition() != wxDefaultPosition) return false;
  // The rows lie in a window of the control's own (the headers are others).
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  wxWindow* parent = window ? window->GetParent() : nullptr;
  auto* list = dynamic_cast<wxListCtrl*>(window);
  if (!list) list = dynamic_cast<wxListCtrl*>(parent);
  if (list) return RightClickListRow(list);
  auto* grid = dynamic_cast<wxGrid*>(window);
  if (!grid) grid = dynamic_cast<wxGrid*>(parent);
  return grid && RightClickGridCell(grid);
}

bool FocusNextTabStop(wxWindow* window, bool forward) {
  using ChildFocus = int (*)(void*, int);
  using BinChild = void* (*)(void*);
  static const auto childFocus = reinterpret_cast<ChildFocus>(dlsym(RTLD_DEFAULT, "gtk_widget_child_focus"));
  static const auto binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
  constexpr int kTabForward = 0, kTabBackward = 1;  // GTK_DIR_TAB_FORWARD, GTK_DIR_TAB_BACKWARD
  if (!childFocus || !binChild || !window || !window->GetHandle()) return false;
  wxWindow* focus = wxWindow::FindFocus();
  if (!focus || focus == window || !window->IsDescendant(focus)) return false;
  // A top-level window's own focus step goes round to its first control; the box inside it stops
  // at the end.
  void* widget = window->IsTopLevel() ? binChild(window->GetHandle()) : window->GetHandle();
  return widget && childFocus(widget, forward ? kTabForward : kTabBackward);
}

bool ActivateKeyInWindow(wxTopLevelWindow* window) {
#ifdef __WXGTK__
  using CurrentEvent = void* (*)();
  using EventType = int (*)(const void*);
  using FreeEvent = void (*)(void*);
  using ActivateKey = int (*)(void*, void*);
  static const auto currentEvent = reinterpret_cast<CurrentEvent>(dlsym(RTLD_DEFAULT, "gtk_get_current_event"));
  static const auto eventType = reinterpret_cast<EventType>(dlsym(RTLD_DEFAULT, "gdk_event_get_event_type"));
  static const auto freeEvent = reinterpret_cast<FreeEvent>(dlsym(RTLD_DEFAULT, "gdk_event_free"));
  static const auto activateKey = reinterpret_cast<ActivateKey>(dlsym(RTLD_DEFAULT, "gtk_window_activate_key"));
  constexpr int kKeyPress = 8;  // GDK_KEY_PRESS
  if (!currentEvent || !eventType || !freeEvent || !activateKey || !window || !window->GetHandle()) return false;
  void* event = currentEvent();
  if (!event) return false;
  // The window's accelerators, its mnemonics and, failing those, F10 for its menu bar: the steps
  // the toolkit takes for a key pressed in it.
  const bool taken = eventType(event) == kKeyPress && window->IsEnabled() && activateKey(window->GetHandle(), event);
  freeEvent(event);
  return taken;
#else
  (void)window;
  return false;
#endif
}
