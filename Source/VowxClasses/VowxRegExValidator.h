// VowxRegExValidator: a validator for text and spin fields that checks what the user types
// against a POSIX extended regular expression, restores the last acceptable text when a change
// does not fit, corrects the field when the user leaves it, and checks the whole dialog on OK.
#pragma once

#include <wx/validate.h>
#include <wx/wx.h>

#include "VoString.h"
#include "VowxRegExValidatorBase.h"

class VowxRegExValidator : public VowxRegExValidatorBase, public wxValidator {
public:
  // Bits of checkFlags.
  enum : int {
    CheckChar = 0x01,       // every typed character by itself
    CheckText = 0x02,       // the whole text after every change
    CheckPaste = 0x04,      // at every paste
    RefuseEmpty = 0x08,     // leaving the field empty restores the text it had on focus
    RefuseZero = 0x10,      // leaving the field with a text that reads as 0 restores it too
    CheckRange = 0x20,      // range validators: IsValueOk checks the bounds
    NumberField = 0x40,     // a text without a digit is not passed on; leaving the field with one
                            // restores the last number it held; a change that leaves the number
                            // as it was ("3" to "3,") is not passed on either
  };

  // A field's numbers as the library reads them: decimal commas become points and a point that
  // ends a number is dropped ("3,5" gives "3.5", "3," gives "3").
  static VoString GetNumberText(const VoString& shown);

  // matching: the text must match (true) or must not match (false) the expression.
  explicit VowxRegExValidator(bool matching = true, wxString* target = nullptr);
  VowxRegExValidator(const VowxRegExValidator& other);

  wxObject* Clone() const override;
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;

  virtual void OnChar(wxKeyEvent& event);
  virtual void OnText(wxCommandEvent& event);
  virtual void OnTextPaste(wxClipboardTextEvent& event);
  virtual void OnKillFocus(wxFocusEvent& event);
  virtual void OnSetFocus(wxFocusEvent& event);
  virtual bool IsValueOk(const wxString& text);

  // Stores the expression; a bad one is cleared and reported. Returns whether it compiled.
  bool SetExpression(const wxString& text);
  const wxString& GetExpression() const { return expression; }
  // The window is a text or spin control.
  bool CheckValidator() const;
  bool IsInvalid() const { return invalid; }
  const wxString& GetLastGoodText() const { return lastGoodText; }

  // Where the bell rings (tests count it); null restores the toolkit's bell.
  static void SetBellFunction(void (*function)());

  int checkFlags = CheckChar | CheckText | CheckPaste;

protected:
  // The text matches (matchMode 1) or does not match (matchMode 2) the expression.
  bool MatchesExpression(const wxString& text) const;
  void RingBell() const;
  wxString GetControlText() const;
  bool IsTextControl() const;
  // Sets the field to a corrected text as a change, so that whoever listens to it hears it.
  void Correct(const wxString& text);

  int matchMode = 1;
  wxString* target = nullptr;
  wxString lastGoodText;
  int caretPos = -1;
  wxString focusText;
  wxString lastNumber;
  // The number last passed on since the field took the focus.
  wxString passedNumber;
  wxString expression;
  bool invalid = false;

private:
  wxDECLARE_DYNAMIC_CLASS(VowxRegExValidator);
  wxDECLARE_EVENT_TABLE();
};
