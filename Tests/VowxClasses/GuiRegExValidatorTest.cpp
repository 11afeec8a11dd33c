/*
 * Attaches validators to a text field in a shown dialog and plays keystrokes, pastes and focus
 * changes to them as events. A refused entry shows in three ways: the field gets its earlier text
 * back, the bell function is called, and the validator reports itself invalid. Range and zero
 * rules are applied when the field loses the focus, while the dialog's Validate() reports a
 * conflict in a message box. The bell is replaced by a counter, so the tests can tell how many
 * checks refused an entry.
 */
#include <wx/spinctrl.h>

#include "VoGuiTest.h"
#include "VowxFloatingPointRangeValidator.h"
#include "VowxFormatLabValidator.h"
#include "VowxIntegerRangeValidator.h"
#include "VowxIntegerValidator.h"
#include "VowxRegExValidator.h"

namespace {

int gBells = 0;
void CountBell() { ++gBells; }

int gAsserts = 0;
void CountAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++gAsserts; }

class Validator : public testing::Test {
protected:
  void SetUp() override {
    // The counter is global and outlives a test, so it starts from 0 here.
    gBells = 0;
    VowxRegExValidator::SetBellFunction(CountBell);
    dialog = new wxDialog(nullptr, wxID_ANY, "validate");
    text = new wxTextCtrl(dialog, 10535, "");
    dialog->Show();
  }
  void TearDown() override {
    VowxRegExValidator::SetBellFunction(nullptr);
    dialog->Destroy();
    VoPumpEvents();
  }
  // The control holds its own copy of the validator passed to SetValidator(), so state has to be
  // read from this one and not from the object the test made.
  VowxRegExValidator* Attached() { return static_cast<VowxRegExValidator*>(text->GetValidator()); }

  // A keystroke as the control sees it: the character event, then the text it leads to.
  void Type(wxChar c) {
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = c;
    key.m_uniChar = c;
    key.SetEventObject(text);
    // The result of the key event is ignored and the character is written anyway. So the check of
    // the key and the check of the resulting text both get their turn, and each may ring.
    text->GetEventHandler()->ProcessEvent(key);
    text->SetInsertionPointEnd();
    text->WriteText(wxString(c));
  }
  void Paste(const wxString& pasted) {
    // The event carries no text. The pasted text reaches the field only through WriteText() below.
    wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, text->GetId());
    paste.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(paste);
    text->SetInsertionPointEnd();
    text->WriteText(pasted);
  }
  void Focus(wxWindow* window, bool gained) {
    wxFocusEvent focus(gained ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, window->GetId());
    focus.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(focus);
  }

  wxDialog* dialog = nullptr;
  wxTextCtrl* text = nullptr;
};

}  // namespace

TEST_F(Validator, LabFieldRefusesALetterAndALoneNumberButTakesAPastedTriple) {
  text->SetValidator(VowxFormatLabValidator());
  // ChangeValue() sends no event, so a starting text is set without being checked.
  text->ChangeValue("50 -20 30");
  Type('x');
  EXPECT_EQ(VoUtf8(text->GetValue()), "50 -20 30");
  EXPECT_EQ(gBells, 1);
  EXPECT_TRUE(Attached()->IsInvalid());

  text->ChangeValue("");
  gBells = 0;
  Type('5');
  EXPECT_EQ(VoUtf8(text->GetValue()), "") << "a single number is not a triple";
  EXPECT_EQ(gBells, 1);

  gBells = 0;
  Paste("50 -20 30.5");
  EXPECT_EQ(VoUtf8(text->GetValue()), "50 -20 30.5");
  EXPECT_EQ(gBells, 1) << "the paste check sees no text; the text check accepts";
  EXPECT_FALSE(Attached()->IsInvalid());
}

TEST_F(Validator, IntegerFieldRingsAtTheKeyAndAtTheTextCheck) {
  text->SetValidator(VowxIntegerValidator(false));
  text->ChangeValue("12");
  Type('3');
  EXPECT_EQ(VoUtf8(text->GetValue()), "123");
  EXPECT_EQ(gBells, 0);
  Type('a');
  EXPECT_EQ(VoUtf8(text->GetValue()), "123");
  // One bell for the key and one for the text "123a", which is then taken back.
  EXPECT_EQ(gBells, 2);
  EXPECT_EQ(text->GetInsertionPoint(), 3) << "the caret goes back where it was";
  EXPECT_EQ(VoUtf8(Attached()->GetLastGoodText()), "123");
}

TEST_F(Validator, RangeFieldLeftEmptyGetsItsTextBackAndIsClamped) {
  text->SetValidator(VowxIntegerRangeValidator(100, -100));
  text->ChangeValue("42");
  // Gaining the focus is when the validator notes "42" as the text to restore if the field is left
  // empty.
  Focus(text, true);
  text->ChangeValue("");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "42");

  // 250 lies above the upper limit and becomes 100 when the focus is lost.
  text->ChangeValue("250");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "100");
  text->ChangeValue("");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "100") << "the correction became the text to restore";
  text->ChangeValue("-7");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "-7");
  text->ChangeValue("123");
  Type('4');
  // 1234 is taken back to 123, which stays although it is above 100: the limits are applied on
  // losing the focus, and that does not happen here.
  EXPECT_EQ(VoUtf8(text->GetValue()), "123") << "four digits do not fit";
}

TEST_F(Validator, DecimalRangeWritesItsCorrectionWithItsDecimals) {
  text->SetValidator(VowxFloatingPointRangeValidator(0, 5, 1));
  text->ChangeValue("9");
  Focus(text, false);
  // The limit 5 is written with one decimal, the last constructor argument.
  EXPECT_EQ(VoUtf8(text->GetValue()), "5.0");
  // A comma serves as decimal separator, and a value within the range is left as typed, not
  // rewritten as "4.5".
  text->ChangeValue("4,5");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "4,5");
}

TEST_F(Validator, ZeroIsRefusedWhenAsked) {
  VowxIntegerValidator validator(false);
  // The flag has to be set before SetValidator(), because the control keeps a copy.
  validator.checkFlags |= VowxRegExValidator::RefuseZero;
  text->SetValidator(validator);
  text->ChangeValue("8");
  Focus(text, true);
  text->ChangeValue("0");
  Focus(text, false);
  EXPECT_EQ(VoUtf8(text->GetValue()), "8");
}

TEST_F(Validator, ValidateReportsAMismatchWithAMessageBox) {
  VowxRegExValidator validator(false);
  // Set up this way, the validator refuses a text that matches: "123" raises the box and "abc"
  // passes.
  validator.SetExpression("^[0-9]+$");
  text->SetValidator(validator);
  text->ChangeValue("123");
  VoSeenMessageBox seen;
  bool ok = true;
  wxTEST_DIALOG(ok = dialog->Validate(), VoExpectMessageBox(wxID_OK, &seen));
  EXPECT_FALSE(ok);
  EXPECT_EQ(seen.message, "'123' does match the given regular expression.");
  EXPECT_EQ(seen.caption, "Validation conflict");
  EXPECT_TRUE(seen.style & wxICON_EXCLAMATION);

  text->ChangeValue("abc");
  VO_EXPECT_NO_DIALOG(EXPECT_TRUE(dialog->Validate()));
  // The field holds the refused text again, so only its being disabled can explain why no box
  // appears.
  text->ChangeValue("123");
  text->Disable();
  VO_EXPECT_NO_DIALOG(EXPECT_TRUE(dialog->Validate()) << "a disabled field is not checked");
}

TEST_F(Validator, ValidateNamesATextThatDoesNotMatch) {
  text->SetValidator(VowxIntegerValidator(false));
  text->ChangeValue("1x");
  VoSeenMessageBox seen;
  wxTEST_DIALOG(dialog->Validate(), VoExpectMessageBox(wxID_OK, &seen));
  EXPECT_EQ(seen.message, "'1x' does not match the given regular expression.");
}

TEST_F(Validator, TransfersToAndFromItsTarget) {
  wxString value = "17";
  // The validator is given the string's address, so both transfers work on this variable directly.
  text->SetValidator(VowxRegExValidator(true, &value));
  EXPECT_TRUE(dialog->TransferDataToWindow());
  EXPECT_EQ(VoUtf8(text->GetValue()), "17");
  text->ChangeValue("18");
  EXPECT_TRUE(dialog->TransferDataFromWindow());
  EXPECT_EQ(VoUtf8(value), "18");
}

TEST_F(Validator, CopiesKeepTheirClassAndState) {
  VowxIntegerRangeValidator range(5, 1);
  range.checkFlags = 0x2e;
  text->SetValidator(range);
  // wxDynamicCast goes by the wx class information and dynamic_cast by the C++ type. The copy has
  // to pass both.
  VowxIntegerRangeValidator* copy = wxDynamicCast(text->GetValidator(), VowxRegExValidator)
                                        ? dynamic_cast<VowxIntegerRangeValidator*>(text->GetValidator())
                                        : nullptr;
  ASSERT_NE(copy, nullptr);
  // The validator was built with 5 and 1, larger limit first, and reports 1 as minimum and 5 as
  // maximum.
  EXPECT_EQ(copy->GetMinimum(), 1);
  EXPECT_EQ(copy->GetMaximum(), 5);
  EXPECT_EQ(copy->checkFlags, 0x2e);
  EXPECT_EQ(copy->GetWindow(), text);

  text->SetValidator(VowxIntegerValidator(true));
  VowxRegExValidator* plain = dynamic_cast<VowxRegExValidator*>(text->GetValidator());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(dynamic_cast<VowxIntegerValidator*>(plain), nullptr) << "the integer validator copies as a plain one";
  EXPECT_EQ(VoUtf8(plain->GetExpression()), "^\\-?[0-9]*$");

  wxObject* named = wxCreateDynamicObject("VowxRegExValidator");
  ASSERT_NE(wxDynamicCast(named, VowxRegExValidator), nullptr);
  delete named;
}

TEST_F(Validator, ABadExpressionIsClearedAndReported) {
  gAsserts = 0;
  // Failed asserts are counted instead of shown. The earlier handler is put back before the count
  // is checked, so later tests get their usual one.
  wxAssertHandler_t previous = wxSetAssertHandler(CountAssert);
  VowxRegExValidator validator;
  EXPECT_FALSE(validator.SetExpression("^[0-9"));
  EXPECT_EQ(validator.GetExpression(), "");
  wxCheckBox* box = new wxCheckBox(dialog, wxID_ANY, "c");
  box->SetValidator(VowxRegExValidator());
  EXPECT_FALSE(box->GetValidator()->Validate(dialog));
  EXPECT_FALSE(box->GetValidator()->TransferToWindow());
  wxSetAssertHandler(previous);
  // The three are the bad expression, and Validate() and TransferToWindow() on a check box, which
  // is not a text field.
  EXPECT_EQ(gAsserts, 3);
}

TEST_F(Validator, ASpinControlKeepsARefusedText) {
  wxSpinCtrl* spin = new wxSpinCtrl(dialog, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 100000, 12);
  VowxIntegerRangeValidator validator(0, 99);
  spin->SetValidator(validator);
  wxCommandEvent change(wxEVT_TEXT, spin->GetId());
  change.SetEventObject(spin);
  spin->SetValue(5000);
  // The text event is sent by hand. 5000 fits the control's own range up to 100000 but not the
  // validator's 0 to 99, and unlike in a text field the refused value stays.
  spin->GetEventHandler()->ProcessEvent(change);
  EXPECT_EQ(spin->GetValue(), 5000);
  EXPECT_TRUE(static_cast<VowxRegExValidator*>(spin->GetValidator())->IsInvalid());
  EXPECT_EQ(gBells, 1);
}
