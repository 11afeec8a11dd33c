/*
 * Checks a field's text against an expression while the user types or pastes and again when the
 * dialog validates, and repairs the field when the user leaves it. OnChar and OnTextPaste record
 * text and caret before a change; OnText then judges the result and either keeps it as the last
 * good text or puts the recorded one back. OnSetFocus saves the text that OnKillFocus may restore.
 * The checks all ask the virtual IsValueOk, so a derived class can change the rule in one place.
 */
#include "VowxRegExValidator.h"

#include <wx/spinctrl.h>

#include <string>

#include "VowxControlAccess.h"
#include "VowxRegExMatcher.h"
#include "VowxUIHelpers.h"

namespace {

// One function for all validators; while it is null, RingBell uses the toolkit's bell.
void (*gBell)() = nullptr;

bool HasDigit(const wxString& text) {
  for (wxUniChar c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VowxRegExValidator, wxValidator);

// Every handler passes the event on: the validator never swallows a keystroke or a paste; a
// refused change is undone afterwards by the text check.
wxBEGIN_EVENT_TABLE(VowxRegExValidator, wxValidator)
  EVT_CHAR(VowxRegExValidator::OnChar)
  EVT_TEXT(wxID_ANY, VowxRegExValidator::OnText)
  EVT_TEXT_PASTE(wxID_ANY, VowxRegExValidator::OnTextPaste)
  EVT_SET_FOCUS(VowxRegExValidator::OnSetFocus)
  EVT_KILL_FOCUS(VowxRegExValidator::OnKillFocus)
wxEND_EVENT_TABLE()

VowxRegExValidator::VowxRegExValidator(bool matching, wxString* target)
    : matchMode(matching ? 1 : 2), target(target) {}

// The target is copied as a pointer: a copy reads and writes the same string as its source, which
// must outlive both. The text saved on focus is not copied; the next focus event fills it.
VowxRegExValidator::VowxRegExValidator(const VowxRegExValidator& other)
    : VowxRegExValidatorBase(), wxValidator() {
  Copy(other);
  matchMode = other.matchMode;
  target = other.target;
  lastGoodText = other.lastGoodText;
  lastNumber = other.lastNumber;
  passedNumber = other.passedNumber;
  caretPos = other.caretPos;
  checkFlags = other.checkFlags;
  expression = other.expression;
  invalid = other.invalid;
}

// The toolkit attaches a clone to the control, so flags or an expression set on the original
// afterwards do not reach the field.
wxObject* VowxRegExValidator::Clone() const { return new VowxRegExValidator(*this); }

// Each comma or point is judged by the next character alone, so a text may hold several numbers:
// "1,5, 2." gives "1.5 2".
VoString VowxRegExValidator::GetNumberText(const VoString& shown) {
  const std::string text = shown.GetCString();
  std::string number;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != ',' && c != '.') {
      number += c;
      continue;
    }
    const bool digitFollows = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
    if (digitFollows) number += '.';
  }
  return VoString(number.data(), static_cast<int>(number.size()));
}

void VowxRegExValidator::SetBellFunction(void (*function)()) { gBell = function; }

void VowxRegExValidator::RingBell() const {
  if (IsSilent()) return;
  if (gBell)
    gBell();
  else
    wxBell();
}

bool VowxRegExValidator::SetExpression(const wxString& text) {
  expression = text;
  VowxRegExMatcher matcher;
  // A trial only: the compiled form is dropped here, and MatchesExpression compiles the stored
  // text again.
  if (matcher.Compile(FromWxString(text)) && matcher.IsValid()) return true;
  expression.clear();
  wxFAIL_MSG("the regular expression is not valid!");
  return false;
}

bool VowxRegExValidator::CheckValidator() const {
  wxWindow* window = GetWindow();
  if (!window) {
    wxFAIL_MSG("No window associated with validator");
    return false;
  }
  if (!window->IsKindOf(wxCLASSINFO(wxTextCtrl)) && !window->IsKindOf(wxCLASSINFO(wxSpinCtrl))) {
    wxFAIL_MSG("VowxRegExValidator is only for wxTextCtrl's and wxSpinCtrl's");
    return false;
  }
  return true;
}

bool VowxRegExValidator::IsTextControl() const {
  return GetWindow() && GetWindow()->IsKindOf(wxCLASSINFO(wxTextCtrl));
}

wxString VowxRegExValidator::GetControlText() const {
  return ToWxString(VowxControlAccess(GetWindow()).GetString());
}

bool VowxRegExValidator::MatchesExpression(const wxString& text) const {
  // Compiled anew for every check: the copies the toolkit makes share nothing.
  VowxRegExMatcher matcher;
  const bool compiled = matcher.Compile(FromWxString(expression));
  const bool matches = compiled && matcher.Matches(FromWxString(text));
  // An expression that does not compile counts as no match, so mode 1 refuses every text and mode
  // 2 accepts every one. Validate therefore tests for compilation separately.
  return matchMode == 1 ? matches : !matches;
}

bool VowxRegExValidator::IsValueOk(const wxString& text) { return MatchesExpression(text); }

void VowxRegExValidator::OnChar(wxKeyEvent& event) {
  VowxControlAccess access(GetWindow());
  // The key has not reached the field yet, so this is the state OnText returns to if the result is
  // refused. With RefuseEmpty an empty field is not recorded, which keeps the older good text.
  if (!((checkFlags & RefuseEmpty) && access.IsEmpty())) {
    lastGoodText = ToWxString(access.GetString());
    if (HasDigit(lastGoodText)) lastNumber = lastGoodText;
    if (IsTextControl()) caretPos = static_cast<int>(static_cast<wxTextCtrl*>(GetWindow())->GetInsertionPoint());
  }
  if (checkFlags & CheckChar) {
    invalid = false;
    const int code = event.GetKeyCode();
    // Control codes such as Tab, Enter and Backspace, and these editing keys, enter no character
    // and are not judged.
    if (code > 31 && code != WXK_DELETE && code != WXK_END && code != WXK_HOME &&
        code != WXK_LEFT && code != WXK_RIGHT) {
      const wxChar typed = event.GetUnicodeKey() != WXK_NONE ? event.GetUnicodeKey() : code;
      // A refused key is only marked and rung for; it still reaches the field, and undoing it is
      // left to OnText, which needs CheckText.
      if (!IsValueOk(wxString(typed))) {
        invalid = true;
        RingBell();
      }
    }
  }
  event.Skip();
}

void VowxRegExValidator::OnText(wxCommandEvent& event) {
  if (!(checkFlags & CheckText)) {
    event.Skip();
    return;
  }
  invalid = false;
  const wxString shown = GetControlText();
  if (IsValueOk(shown)) {
    if (!((checkFlags & RefuseEmpty) && shown.empty())) lastGoodText = shown;
    // An empty text or a lone sign is a number on its way: nobody hears of it.
    if (HasDigit(shown)) {
      lastNumber = shown;
      if (checkFlags & NumberField) {
        const VoString number = GetNumberText(FromWxString(shown));
        // Numbers are compared, not texts: after "3" has been passed on, "3,0" is held back, while
        // "3,5" goes out. Returning without Skip is what keeps the event from the listeners.
        if (!passedNumber.empty() && number.ToDouble() == FromWxString(passedNumber).ToDouble()) return;
        passedNumber = ToWxString(number);
      }
    } else if (checkFlags & NumberField) {
      return;
    }
    event.Skip();
    return;
  }
  invalid = true;
  RingBell();
  if (!IsTextControl()) {
    event.Skip();  // a spin control keeps what it shows
    return;
  }
  // The refused text is not passed on: the field takes back its last good text.
  wxTextCtrl* text = static_cast<wxTextCtrl*>(GetWindow());
  // ChangeValue sends no text event, so this repair does not call OnText again.
  text->ChangeValue(lastGoodText);
  // The caret is -1 until a key or paste has recorded it. Typing x into "12" at caret 1 shows
  // "1x2"; the field returns to "12" with the caret at 1.
  if (caretPos < 0)
    text->SetInsertionPointEnd();
  else
    text->SetInsertionPoint(caretPos);
}

void VowxRegExValidator::OnTextPaste(wxClipboardTextEvent& event) {
  event.Skip();
  if (!(checkFlags & CheckPaste)) return;
  // The event comes before the text is inserted, so the field still shows the state to go back to.
  lastGoodText = GetControlText();
  if (IsTextControl()) caretPos = static_cast<int>(static_cast<wxTextCtrl*>(GetWindow())->GetInsertionPoint());
  invalid = false;
  // The toolkit's paste event carries no text: this checks the empty text.
  if (!IsValueOk(event.GetString())) {
    invalid = true;
    RingBell();
  }
}

void VowxRegExValidator::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  // Forgets the previous visit, so the first number entered now is passed on even if it equals the
  // last one.
  passedNumber.clear();
  focusText = GetControlText();
  if (!((checkFlags & RefuseEmpty) && focusText.empty())) lastGoodText = focusText;
  if (HasDigit(focusText)) lastNumber = focusText;
}

void VowxRegExValidator::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  const VoString text = VowxControlAccess(GetWindow()).GetString();
  // The order matters: an empty or zero text returns to the text on focus, and only then is a text
  // without digits replaced by the last number. With RefuseEmpty and NumberField set and 12 on
  // focus, entering 7 and clearing the field restores 12, while ending on a lone "-" restores 7.
  if (((checkFlags & RefuseEmpty) && text.IsEmpty()) || ((checkFlags & RefuseZero) && text.ToDouble() == 0))
    Correct(focusText);
  else if ((checkFlags & NumberField) && !HasDigit(ToWxString(text)) && !lastNumber.empty())
    Correct(lastNumber);
}

void VowxRegExValidator::Correct(const wxString& text) {
  if (text == GetControlText()) return;
  // SetValue, unlike ChangeValue, sends a text event. It passes through OnText first, so a number
  // field stays quiet when the restored number is the one last passed on.
  if (IsTextControl())
    static_cast<wxTextCtrl*>(GetWindow())->SetValue(text);
  else
    VowxControlAccess(GetWindow()).ChangeString(FromWxString(text));
}

bool VowxRegExValidator::Validate(wxWindow* parent) {
  if (!CheckValidator()) return false;
  // A disabled field passes with any text, since the user could not correct it.
  if (!GetWindow()->IsEnabled()) return true;
  VowxRegExMatcher matcher;
  const bool compiled = matcher.Compile(FromWxString(expression));
  const wxString text = GetControlText();
  if (compiled && IsValueOk(text)) return true;
  wxString message;
  if (!compiled)
    message = wxString::Format(_("'%s' is not a valid regular expression."), text);
  else if (matchMode == 1)
    message = wxString::Format(_("'%s' does not match the given regular expression."), text);
  else
    message = wxString::Format(_("'%s' does match the given regular expression."), text);
  GetWindow()->SetFocus();
  wxMessageBox(message, _("Validation conflict"), wxOK | wxICON_EXCLAMATION, parent);
  return false;
}

bool VowxRegExValidator::TransferToWindow() {
  if (!CheckValidator()) return false;
  if (target) VowxControlAccess(GetWindow()).SetString(FromWxString(*target));
  return true;
}

bool VowxRegExValidator::TransferFromWindow() {
  if (!CheckValidator()) return false;
  // The target receives the text as shown, without GetNumberText: "3,5" stays "3,5".
  if (target) *target = GetControlText();
  return true;
}
