// The validators of the main window's value and name fields: what each field takes as the user
// types, pastes or leaves it.
#include <wx/valtext.h>

#include "VoMainWindowFixture.h"
#include "VowxFormatLabValidator.h"
#include "VowxRegExValidator.h"

namespace {

class MainWindowFields : public VoMainWindowTest {
protected:
  void SetUp() override {
    VoMainWindowTest::SetUp();
    VowxRegExValidator::SetBellFunction([] {});
    Open();
  }
  void TearDown() override {
    VowxRegExValidator::SetBellFunction(nullptr);
    VoMainWindowTest::TearDown();
  }

  wxTextCtrl* Field(int id) {
    auto* text = wxDynamicCast(window->FindWindow(id), wxTextCtrl);
    EXPECT_NE(text, nullptr) << id;
    return text;
  }
  // Keystrokes as the field sees them: each character event, then the text it leads to.
  std::string Type(int id, const std::string& start, const std::string& typed) {
    wxTextCtrl* text = Field(id);
    text->ChangeValue(start);
    text->SetInsertionPointEnd();
    for (char c : typed) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_keyCode = c;
      key.m_uniChar = c;
      key.SetEventObject(text);
      text->GetEventHandler()->ProcessEvent(key);
      text->SetInsertionPointEnd();
      text->WriteText(wxString(c));
    }
    return VoUtf8(text->GetValue());
  }
  // Leaving the field.
  std::string Leave(int id) {
    wxTextCtrl* text = Field(id);
    wxFocusEvent focus(wxEVT_KILL_FOCUS, id);
    focus.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(focus);
    return VoUtf8(text->GetValue());
  }
};

}  // namespace

TEST_F(MainWindowFields, NumberFieldsTakeOnlyTheirRange) {
  struct Case {
    int id;
    std::string start, typed, result;
  } cases[] = {
      // -20..20
      {10499, "", "-", "-"},   {10499, "", "-20", "-20"}, {10499, "", "21", "2"}, {10260, "", "-19", "-19"},
      {10483, "", "x", ""},
      // -10..10
      {10504, "", "-10", "-10"}, {10504, "", "11", "1"}, {10265, "", "-", "-"},
      // 0..100
      {10520, "", "100", "100"}, {10520, "", "101", "10"}, {10520, "", "-", ""}, {10256, "", "7", "7"},
      {10296, "", "1000", "100"}, {10316, "", "99", "99"}, {10334, "", "100", "100"}, {10432, "", "1a", "1"},
      {10541, "", "55", "55"},   {10584, "", "100", "100"}, {10590, "", "200", "20"},
      // 0..400
      {10535, "", "400", "400"}, {10535, "", "401", "40"}, {10580, "", "399", "399"}, {10328, "", "4000", "400"},
      // whole numbers without a sign
      {10493, "", "5000", "5000"}, {10493, "", "-", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Type(c.id, c.start, c.typed), c.result) << c.id << " typing " << c.typed;
}

TEST_F(MainWindowFields, OnlyTheBlackControlValueMayBeEmptied) {
  wxTextCtrl* amount = Field(10520);
  wxTextCtrl* control = Field(10323);
  for (wxTextCtrl* field : {amount, control}) {
    field->ChangeValue("50");
    wxKeyEvent backspace(wxEVT_CHAR);
    backspace.m_keyCode = WXK_BACK;
    backspace.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(backspace);
    field->SetValue("");
  }
  EXPECT_EQ(VoUtf8(amount->GetValue()), "50") << "the last good text comes back";
  EXPECT_EQ(VoUtf8(control->GetValue()), "");
}

TEST_F(MainWindowFields, ToleranceTakesOneDecimalWithPointOrCommaUpToFive) {
  EXPECT_EQ(Type(10595, "", "2.5"), "2.5");
  EXPECT_EQ(Type(10595, "", "2,5"), "2,5");
  EXPECT_EQ(Type(10595, "", "2.55"), "2.5");
  Type(10595, "", "5.5");
  EXPECT_NE(Leave(10595), "5.5");
}

TEST_F(MainWindowFields, NameFieldsRefuseWhatNoFileNameHoldsAndStopAt160Characters) {
  for (int id : {10554, 10610, 10349, 10434, 10393}) {
    SCOPED_TRACE(id);
    auto* validator = dynamic_cast<wxTextValidator*>(Field(id)->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_TRUE(validator->HasFlag(wxFILTER_EXCLUDE_CHAR_LIST));
    for (const char* refused : {"a:b", "why?", "a<b", "a>b", "a\"b", "a/b", "a\\b", "a|b", "a*b"})
      EXPECT_FALSE(validator->IsValid(refused).empty()) << refused;
    EXPECT_TRUE(validator->IsValid("Proof 2024 (matte).icc").empty());

    wxTextCtrl* name = Field(id);
    name->ChangeValue("");
    name->AppendText(std::string(160, 'n'));
    name->AppendText("n");
    EXPECT_EQ(name->GetValue().length(), 160u) << "the 161st character is not taken";
  }
}

// A name stops where its file, with the ".icc" the library adds, would pass the 255 bytes Linux
// file systems keep in a name, and never inside a character: 170 CJK characters (three bytes
// each) typed one by one keep 83 of them, a paste keeps the characters that fit, and what follows
// the caret stays.
TEST_F(MainWindowFields, NameFieldsStopWhereTheFileNameWouldPass255Bytes) {
  const wxString colour = wxString::FromUTF8("\xE8\x89\xB2");  // U+8272
  for (int id : {10554, 10610, 10349, 10434, 10393}) {
    SCOPED_TRACE(id);
    wxTextCtrl* name = Field(id);
    name->ChangeValue("");
    for (int i = 0; i < 170; ++i) {
      wxKeyEvent key(wxEVT_CHAR);
      key.m_uniChar = colour[0].GetValue();
      key.SetEventObject(name);
      name->GetEventHandler()->ProcessEvent(key);
      name->WriteText(colour);
    }
    EXPECT_EQ(name->GetValue(), wxString(colour[0], 83)) << name->GetValue().utf8_string().size() << " bytes";

    auto colours = [](int count) {
      std::string text;
      for (int i = 0; i < count; ++i) text += "\xE8\x89\xB2";
      return text;
    };
    // Within the 160 characters the toolkit's own limit counts.
    const struct {
      std::string start;
      long caret;
      std::string pasted, result;
    } kPastes[] = {
        {"Proof ", 6, colours(100), "Proof " + colours(81)},
        {"aaaaa" + colours(79), 5, colours(4), "aaaaa" + colours(82)},
        {colours(83) + "ab", 85, "c", colours(83) + "ab"},
        {"Proof", 5, " 2024", "Proof 2024"},
    };
    for (const auto& paste : kPastes) {
      name->ChangeValue(wxString::FromUTF8(paste.start));
      name->SetInsertionPoint(paste.caret);
      name->WriteText(wxString::FromUTF8(paste.pasted));
      EXPECT_EQ(name->GetValue().utf8_string(), paste.result) << paste.start.substr(0, 8);
    }
  }
}

TEST_F(MainWindowFields, ColorantFieldsTakeLabTriplesAndSomeFieldsWaitForTheirChannels) {
  // The colorant tables belong to the profile manager's page; where it has them they take Lab.
  // A Lab validator copies into its field as a plain one with the Lab expression.
  const wxString lab = VowxFormatLabValidator().GetExpression();
  for (int id : {2101, 2108, 2301, 2308}) {
    wxWindow* field = window->FindWindow(id);
    ASSERT_NE(field, nullptr) << id;
    auto* validator = dynamic_cast<VowxRegExValidator*>(field->GetValidator());
    ASSERT_NE(validator, nullptr) << id;
    EXPECT_EQ(validator->GetExpression(), lab) << id;
  }
  // The device-link max black ink gets its validator when the library names the active channels.
  EXPECT_EQ(Field(10331)->GetValidator(), nullptr);
  EXPECT_EQ(Field(10486)->GetValidator(), nullptr);
}
