/*
 * Checks VowxControlAccess, a uniform way to read and change many kinds of toolkit control,
 * against the controls themselves. A typical test creates a control with one shared id on the
 * fixture's panel, builds a fresh access object that looks that id up from the frame, and compares
 * its answers with the control's own state. Because the id is shared, a control has to be
 * destroyed before the next one is made. Translation tests load a small string table into the
 * process-wide language object, where it stays for later tests. Popup tests read GTK's own menus
 * through functions found at run time, and the last test checks how a frame's remembered lookups
 * are verified.
 */
#include <wx/bmpbuttn.h>
#include <wx/checklst.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/odcombo.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>

#include <dlfcn.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoStringTools.h"
#include "VowxBook.h"
#include "VowxColorButton.h"
#include "VowxControlAccess.h"
#include "VowxCustomButton.h"
#include "VowxFilteredComboBox.h"
#include "VowxFrame.h"
#include "VowxIconBitmaps.h"
#include "VowxItemEditor.h"
#include "VowxUIHelpers.h"

namespace {

// Shared by the controls of the tests, so two of them alive in one frame would make a lookup
// ambiguous. Loops over several kinds therefore destroy each control before they make the next.
constexpr int kId = 10081;
using Kind = VowxControlAccess::Kind;

wxArrayString Items(std::initializer_list<const char*> texts) {
  wxArrayString items;
  for (const char* t : texts) items.push_back(t);
  return items;
}

// Reads the list back through the access object, so it shows the kept texts and not the cut ones a
// control may display. A missing control counts -1 items, which ends the loop at once and gives an
// empty vector.
std::vector<std::string> ItemsOf(const VowxControlAccess& access) {
  std::vector<std::string> items;
  for (int i = 0; i < access.GetCount(); ++i) items.push_back(access.GetItemString(i).GetCString());
  return items;
}

// Controls are made as children of the panel, so one that a test leaves behind goes when the frame
// is destroyed. The lookup starts at the frame, two levels above them.
class ControlAccess : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "access", wxDefaultPosition, wxSize(600, 400));
    panel = new wxPanel(frame);
    frame->Show();
  }
  void TearDown() override {
    // The toolkit defers the deletion of a top-level window until events are handled. Pumping them
    // here finishes it, so the next test does not start with this frame still waiting to go.
    frame->Destroy();
    VoPumpEvents();
  }
  // Gives a new object per call, so the lookup runs again and an answer comes from the control as
  // it is now. A test that swaps controls must call this again instead of keeping an older object.
  VowxControlAccess Access() { return VowxControlAccess(frame, kId); }

  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
};

// Recipe for one control: the name goes into failure messages to tell which loop pass failed, and
// the function builds the control under the given parent, which then owns it.
struct Factory {
  const char* name;
  std::function<wxWindow*(wxWindow*)> make;
};

// One of every kind, each with the id kId.
const std::vector<std::pair<Factory, Kind>>& EveryKind() {
  // Built on the first call and kept, so the returned reference stays valid. Several classes are
  // expected to share a kind: a bitmap button counts as a button, a check list box as a list box,
  // a colour button as a custom button, and both VowxBook and wxNotebook as books. A new kind of
  // control needs a row here to be covered by the detection test.
  static const std::vector<std::pair<Factory, Kind>> kinds = {
      {{"text", [](wxWindow* p) { return new wxTextCtrl(p, kId, "7"); }}, Kind::KindText},
      {{"multi-line text", [](wxWindow* p) { return new wxTextCtrl(p, kId, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE); }}, Kind::KindText},
      {{"static text", [](wxWindow* p) { return new wxStaticText(p, kId, "label"); }}, Kind::KindStaticText},
      {{"button", [](wxWindow* p) { return new wxButton(p, kId, "OK"); }}, Kind::KindButton},
      {{"bitmap button", [](wxWindow* p) { return new wxBitmapButton(p, kId, wxBitmap(8, 8)); }}, Kind::KindButton},
      {{"toggle button", [](wxWindow* p) { return new wxToggleButton(p, kId, "T"); }}, Kind::KindToggle},
      {{"bitmap toggle button", [](wxWindow* p) { return new wxBitmapToggleButton(p, kId, wxBitmap(8, 8)); }}, Kind::KindToggle},
      {{"check box", [](wxWindow* p) { return new wxCheckBox(p, kId, "C"); }}, Kind::KindCheckBox},
      {{"radio button", [](wxWindow* p) { return new wxRadioButton(p, kId, "R"); }}, Kind::KindRadioButton},
      {{"radio box", [](wxWindow* p) { return new wxRadioBox(p, kId, "box", wxDefaultPosition, wxDefaultSize, Items({"a", "b"})); }}, Kind::KindRadioBox},
      {{"combo box", [](wxWindow* p) { return new wxComboBox(p, kId, "", wxDefaultPosition, wxDefaultSize, Items({"a"})); }}, Kind::KindComboBox},
      {{"choice", [](wxWindow* p) { return new wxChoice(p, kId, wxDefaultPosition, wxDefaultSize, Items({"a"})); }}, Kind::KindChoice},
      {{"slider", [](wxWindow* p) { return new wxSlider(p, kId, 5, 0, 10); }}, Kind::KindSlider},
      {{"gauge", [](wxWindow* p) { return new wxGauge(p, kId, 100); }}, Kind::KindGauge},
      {{"spin", [](wxWindow* p) { return new wxSpinCtrl(p, kId); }}, Kind::KindSpin},
      {{"spin double", [](wxWindow* p) { return new wxSpinCtrlDouble(p, kId); }}, Kind::KindSpinDouble},
      {{"list box", [](wxWindow* p) { return new wxListBox(p, kId); }}, Kind::KindListBox},
      {{"check list box", [](wxWindow* p) { return new wxCheckListBox(p, kId); }}, Kind::KindListBox},
      {{"list control", [](wxWindow* p) { return new wxListCtrl(p, kId, wxDefaultPosition, wxDefaultSize, wxLC_LIST); }}, Kind::KindListCtrl},
      {{"custom button", [](wxWindow* p) { return new VowxCustomButton(p, kId, wxSize(20, 20), "c", 0); }}, Kind::KindCustomButton},
      {{"colour button", [](wxWindow* p) { return new VowxColorButton(p, kId, wxSize(20, 20), *wxRED, *wxBLACK); }}, Kind::KindCustomButton},
      {{"page book", [](wxWindow* p) { return new VowxBook(p, kId); }}, Kind::KindBook},
      {{"notebook", [](wxWindow* p) { return new wxNotebook(p, kId); }}, Kind::KindBook},
      {{"search", [](wxWindow* p) { return new wxSearchCtrl(p, kId); }}, Kind::KindSearch},
      {{"hyperlink", [](wxWindow* p) { return new wxHyperlinkCtrl(p, kId, "link", "https://example.org/"); }}, Kind::KindHyperlink},
      {{"static bitmap", [](wxWindow* p) { return new wxStaticBitmap(p, kId, wxBitmap(4, 4)); }}, Kind::KindStaticBitmap},
      {{"owner-drawn combo box", [](wxWindow* p) { return new wxOwnerDrawnComboBox(p, kId, "", wxDefaultPosition, wxDefaultSize, Items({"a"})); }}, Kind::KindOwnComboBox},
  };
  return kinds;
}

}  // namespace

TEST_F(ControlAccess, DetectsEveryKindByTheToolkitsClassInformation) {
  for (const auto& [factory, kind] : EveryKind()) {
    wxWindow* control = factory.make(panel);
    // Must come after the factory call: the access object looks for the id when asked about the
    // window, and there is nothing to find until the control exists.
    VowxControlAccess access = Access();
    EXPECT_EQ(access.GetWindow(), control) << factory.name;
    EXPECT_EQ(access.GetControl(), control) << factory.name;
    EXPECT_EQ(access.GetKind(), kind) << factory.name;
    // A child window is deleted at once, unlike a frame, so the id is free again for the next
    // pass.
    control->Destroy();
  }
  // The id alone is not enough to be treated as a control. A panel carrying it yields the kind for
  // none, no control and an empty text.
  wxPanel* plain = new wxPanel(panel, kId);
  EXPECT_EQ(Access().GetKind(), Kind::KindNone);
  EXPECT_EQ(Access().GetControl(), nullptr) << "a panel is no control";
  EXPECT_TRUE(Access().GetString().IsEmpty());
  plain->Destroy();
}

TEST_F(ControlAccess, AMissingControlAnswersNeutralValuesAndIgnoresSetters) {
  // Nothing with this id has been created. The getters must give their neutral answers, and the
  // setters, the multi-line refill among them, must return without needing a control.
  VowxControlAccess access = Access();
  EXPECT_EQ(access.GetWindow(), nullptr);
  EXPECT_TRUE(access.GetString().IsEmpty());
  EXPECT_EQ(access.GetInt(), -1);
  EXPECT_EQ(access.GetCount(), -1);
  EXPECT_EQ(access.GetMax(), 1);
  EXPECT_TRUE(access.IsEmpty());
  EXPECT_FALSE(access.IsEnabled());
  EXPECT_FALSE(access.IsShown());
  EXPECT_EQ(access.GetHeight(), -1);
  EXPECT_EQ(access.FindString("x"), -1);
  access.SetString("x", "Key");
  access.SetInt(3);
  access.SetItemString(0, "x");
  access.SetItemString(-5, "a\nb");
  access.Clear();
  access.Enable(true);
  access.Show(true);
  access.Layout(1);
  access.SetMax(4);
  access.SetItemData(0, 1);
  EXPECT_EQ(access.GetItemData(0), 0);
  // The other way to have no control: the constructor is handed a null window directly instead of
  // failing to find one. It must answer like the failed lookup.
  EXPECT_EQ(VowxControlAccess(static_cast<wxWindow*>(nullptr), kId).GetInt(), -1);
}

TEST_F(ControlAccess, GetsAndSetsTheValueAsTextPerKind) {
  struct Case {
    const char* name;
    std::function<wxWindow*(wxWindow*)> make;
    const char* set;
    const char* got;
  };
  // Rows pair the text that is set with the text read back. The ampersand rows check the round
  // trip: any doubling done for display must be undone on reading. For the slider and the gauge
  // the text is the label, not the position, and the spin row needs its range of 0 to 100 so that
  // 42 is accepted.
  const Case cases[] = {
      {"text", [](wxWindow* p) { return new wxTextCtrl(p, kId); }, "a & b", "a & b"},
      {"search", [](wxWindow* p) { return new wxSearchCtrl(p, kId); }, "find me", "find me"},
      {"static text", [](wxWindow* p) { return new wxStaticText(p, kId, ""); }, "Save & close", "Save & close"},
      {"button", [](wxWindow* p) { return new wxButton(p, kId, "x"); }, "A&B", "A&B"},
      {"toggle", [](wxWindow* p) { return new wxToggleButton(p, kId, "x"); }, "A&B", "A&B"},
      {"check box", [](wxWindow* p) { return new wxCheckBox(p, kId, "x"); }, "&Check", "&Check"},
      {"radio button", [](wxWindow* p) { return new wxRadioButton(p, kId, "x"); }, "&Radio", "&Radio"},
      {"choice with selection",
       [](wxWindow* p) {
         wxChoice* c = new wxChoice(p, kId, wxDefaultPosition, wxDefaultSize, Items({"a", "b"}));
         c->SetSelection(1);
         return c;
       },
       "B", "B"},
      {"combo box edit field", [](wxWindow* p) { return new wxComboBox(p, kId, "typed"); }, "", "typed"},
      {"slider", [](wxWindow* p) { return new wxSlider(p, kId, 5, 0, 10); }, "Level", "Level"},
      {"spin", [](wxWindow* p) { return new wxSpinCtrl(p, kId, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100); }, "42", "42"},
      {"hyperlink", [](wxWindow* p) { return new wxHyperlinkCtrl(p, kId, "x", "https://example.org/"); }, "Site", "Site"},
      {"gauge (label)", [](wxWindow* p) { return new wxGauge(p, kId, 100); }, "busy", "busy"},
  };
  for (const Case& c : cases) {
    wxWindow* control = c.make(panel);
    // An empty text marks a row that is read without being set first. The combo box row uses this
    // to show that the typed text is returned although the list has no items.
    if (*c.set) Access().SetString(c.set);
    EXPECT_EQ(Access().GetString(), c.got) << c.name;
    control->Destroy();
  }
}

TEST_F(ControlAccess, AmpersandsStayVisibleInStaticTextsAndButtons) {
  wxStaticText* text = new wxStaticText(panel, kId, "");
  Access().SetString("Fish & Chips");
  // In a toolkit label a single ampersand marks the keyboard shortcut and a doubled one shows as a
  // character. The stored label therefore holds two, while GetLabelText, which removes the markup,
  // gives back one.
  EXPECT_EQ(VoUtf8(text->GetLabel()), "Fish && Chips");
  EXPECT_EQ(VoUtf8(text->GetLabelText()), "Fish & Chips");
  text->Destroy();
  // The contrast to the static text: here the ampersand is not doubled, so the toolkit takes it as
  // a shortcut marker. Removing it from \"Fish & Chips\" leaves the blanks on both sides of it,
  // hence the two spaces in the expected text.
  wxCheckBox* box = new wxCheckBox(panel, kId, "");
  Access().SetString("Fish & Chips");
  EXPECT_EQ(VoUtf8(box->GetLabelText()), "Fish  Chips") << "a check box takes the marker as given";
  box->Destroy();
}

namespace {

// The language object is shared by the whole process, so the table is added once and the static
// flag turns later calls into no-ops. Each test that relies on these keys calls this itself and so
// does not depend on the order in which tests run.
void LoadTestStrings() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // The entries cover different cases: a text with an ampersand, a plain one, one whose $EMPTY
  // value the tests expect to act as an empty translation, and a key whose name itself begins with
  // the marker and is therefore quoted.
  VoLanguage::Instance()->AddStringDB(
      "SaveKey =\n{\n\teng = \"Save & Close\"\n}\n"
      "TwoKey =\n{\n\teng = Two\n}\n"
      "HiddenKey =\n{\n\teng = $EMPTY\n}\n"
      "\"$Listed\" =\n{\n\teng = \"Listed & shown\"\n}\n",
      true);
}

// Returns the text that the language object noted for a key it could not translate, found under
// the key followed by \"/eng\". The two bracketed answers tell a failure where nothing at all was
// noted from one where this key is absent.
std::string Recorded(const char* key) {
  VoLanguage* language = VoLanguage::Instance();
  const int index = language->GetMissingStringsIndex();
  if (index < 0) return "<nothing recorded>";
  VoString path = VoString(key) + "/eng";
  if (!language->GetStringDB(index).GetStrings().Exists(path)) return "<not recorded>";
  return language->GetStringDB(index).GetStrings().GetString(path, "").GetCString();
}

}  // namespace

TEST_F(ControlAccess, TranslatedLabelsDoubleTheirAmpersands) {
  LoadTestStrings();
  const Factory labelled[] = {
      {"static text", [](wxWindow* p) { return new wxStaticText(p, kId, "before"); }},
      {"button", [](wxWindow* p) { return new wxButton(p, kId, "before"); }},
      {"toggle", [](wxWindow* p) { return new wxToggleButton(p, kId, "before"); }},
  };
  for (const Factory& f : labelled) {
    // GetLabelText belongs to wxControl, not wxWindow, so the factory's result is cast. A row
    // added to this table must build a class derived from wxControl.
    wxControl* control = static_cast<wxControl*>(f.make(panel));
    // The key has a translation, so the text \"default\" must not appear. \"Save & Close\" is
    // stored as \"Save && Close\" and shows as it was written in the table.
    Access().SetString("default", "SaveKey");
    EXPECT_EQ(VoUtf8(control->GetLabel()), "Save && Close") << f.name;
    EXPECT_EQ(VoUtf8(control->GetLabelText()), "Save & Close") << f.name;
    // Neither the empty translation nor the given text \"other\" may reach the control: the label
    // set by the call before has to survive.
    Access().SetString("other", "HiddenKey");
    EXPECT_EQ(VoUtf8(control->GetLabelText()), "Save & Close") << f.name << ": an empty translation changes nothing";
    control->Destroy();
  }
  wxCheckBox* box = new wxCheckBox(panel, kId, "");
  Access().SetString("default", "SaveKey");
  EXPECT_EQ(VoUtf8(box->GetLabel()), "Save & Close") << "a check box takes the text as given";
  // Sized for its new text, as the layout holding it on a page would size it.
  box->SetSize(box->GetBestSize());
}

TEST_F(ControlAccess, UnknownKeysAreRecordedWithWhatTheControlShows) {
  LoadTestStrings();
  wxStaticText* text = new wxStaticText(panel, kId, "Current text");
  // With no text given and no translation found, the control keeps its label, and that label is
  // what gets noted for the key. A translator then sees the text that is on screen.
  Access().SetString("", "AccessTest/NeverDefined");
  EXPECT_EQ(VoUtf8(text->GetLabel()), "Current text");
  EXPECT_EQ(Recorded("AccessTest/NeverDefined"), "Current text");
  // With a text given, it is both shown and noted in place of the label.
  Access().SetString("Fallback", "AccessTest/AlsoUndefined");
  EXPECT_EQ(VoUtf8(text->GetLabel()), "Fallback");
  EXPECT_EQ(Recorded("AccessTest/AlsoUndefined"), "Fallback");
  // A tooltip has no current text to fall back on: an unknown key with an empty text leaves the
  // control without one, while the next call shows its given text.
  Access().SetToolTip("", "AccessTest/Tip");
  EXPECT_EQ(text->GetToolTip(), nullptr);
  Access().SetToolTip("Hint", "AccessTest/Tip2");
  EXPECT_EQ(VoUtf8(text->GetToolTipText()), "Hint");
}

TEST_F(ControlAccess, AStockButtonReadsAsItShowsAndKeepsItsLabelThroughATranslation) {
  LoadTestStrings();
  auto* ok = new wxButton(panel, kId, wxGetStockLabel(wxID_OK));  // "&OK": the mnemonic marker
  // One side is a std::string so that the characters are compared. With two character pointers
  // EXPECT_EQ would compare addresses.
  EXPECT_EQ(Access().GetString().GetCString(), std::string("OK"));
  Access().SetString("", "AccessTest/StockOK");
  EXPECT_EQ(Recorded("AccessTest/StockOK"), "OK");
  // Feeds the noted text back in, as a program repeating its set call would. Had the marker been
  // read along with the label, it would be noted as \"&OK\" and come back doubled, showing an
  // ampersand on the button.
  Access().SetString("OK", "AccessTest/StockOK");
  EXPECT_EQ(VoUtf8(ok->GetLabelText()), "OK") << "no marker shown";
}

TEST_F(ControlAccess, TranslatedItems) {
  LoadTestStrings();
  new wxChoice(panel, kId, wxDefaultPosition, wxDefaultSize, Items({"one", "two"}));
  // The whole line, marker included, is the key.
  Access().SetItemString(-5, "$Listed\nplain\n$AccessTest/NoSuchLine\n$SaveKey");
  // \"$Listed\" is translated because the table has a key of exactly that name. \"$SaveKey\" is
  // not, for the table knows the key without the marker, so the line stays as written, as does the
  // one with an unknown key.
  EXPECT_EQ(ItemsOf(Access()), (std::vector<std::string>{"Listed & shown", "plain", "$AccessTest/NoSuchLine", "$SaveKey"}));
  Access().SetItemString(1, "x", "TwoKey");
  EXPECT_EQ(Access().GetItemString(1), "Two");
  Access().SetItemString(0, "x", "HiddenKey");
  EXPECT_EQ(Access().GetItemString(0), "Listed & shown") << "an empty translation keeps the item's text";
  // The list has four items, numbers 0 to 3, so index 4 appends one. With neither a translation
  // nor a text, the key is shown in preference to a blank item.
  Access().SetItemString(4, "", "AccessTest/ItemKey");
  EXPECT_EQ(Access().GetItemString(4), "AccessTest/ItemKey") << "no text at all: the key itself";
}

TEST_F(ControlAccess, TranslatedSetWithAnUnknownKeyShowsTheDefault) {
  wxStaticText* text = new wxStaticText(panel, kId, "before");
  Access().SetString("Shown & told", "NoSuchKeyAnywhere");
  EXPECT_EQ(VoUtf8(text->GetLabelText()), "Shown & told");
  Access().SetString("", "NoSuchKeyAnywhere");
  EXPECT_EQ(VoUtf8(text->GetLabelText()), "Shown & told") << "an empty translation leaves the control";
  text->Destroy();
}

TEST_F(ControlAccess, ChangeStringSendsNoTextEvent) {
  wxTextCtrl* text = new wxTextCtrl(panel, kId);
  int events = 0;
  // The handler counts into a local variable by reference, so the control is destroyed before the
  // test ends and the variable goes away.
  text->Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++events; });
  Access().ChangeString("quiet");
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Access().GetString(), "quiet");
  Access().ChangeString("");
  EXPECT_TRUE(Access().IsEmpty()) << "without a key an empty text is set too";
  // Puts text back, quietly, so that the next call replaces a non-empty field. That replacement
  // has to count as one event, not as one for the removal and another for the insertion.
  Access().ChangeString("quiet");
  Access().SetString("loud");
  EXPECT_EQ(events, 1);
  Access().Clear();
  EXPECT_EQ(events, 2);
  EXPECT_TRUE(Access().IsEmpty());
  text->Destroy();
}

TEST_F(ControlAccess, SetIntSkipsTheCurrentValueExceptOnSpinControls) {
  wxChoice* choice = new wxChoice(panel, kId, wxDefaultPosition, wxDefaultSize, Items({"0", "1", "2", "3"}));
  choice->SetSelection(3);
  int choiceEvents = 0;
  choice->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++choiceEvents; });
  Access().SetInt(3);
  EXPECT_EQ(choiceEvents, 0);
  // A negative number clears the selection whatever its size: -7 is not kept but reads back as -1.
  Access().SetInt(-7);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(Access().GetInt(), -1);
  EXPECT_EQ(Access().GetString(), "") << "no selection: the control's label";
  choice->Destroy();

  wxSpinCtrl* spin = new wxSpinCtrl(panel, kId, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, 3);
  spin->SetValue(3);
  int spinSets = 0;
  spin->Bind(wxEVT_SPINCTRL, [&](wxSpinEvent&) { ++spinSets; });
  Access().SetInt(3);
  EXPECT_EQ(spin->GetValue(), 3);
  // Raises the upper end of the range from 10 to 50. A spin control has a maximum but no items, so
  // its count stays at -1.
  Access().SetMax(50);
  EXPECT_EQ(Access().GetMax(), 50);
  EXPECT_EQ(Access().GetCount(), -1);
  spin->Destroy();
}

TEST_F(ControlAccess, NumbersPerKind) {
  wxCheckBox* box = new wxCheckBox(panel, kId, "c");
  // A check box has two states, so 5 checks it and reads back as 1, not 5.
  Access().SetInt(5);
  EXPECT_EQ(Access().GetInt(), 1);
  Access().SetBool(false);
  EXPECT_FALSE(Access().GetBool());
  box->Destroy();

  wxToggleButton* toggle = new wxToggleButton(panel, kId, "t");
  Access().SetInt(-2);
  EXPECT_TRUE(toggle->GetValue()) << "pressed for any non-zero value";
  toggle->Destroy();

  wxTextCtrl* text = new wxTextCtrl(panel, kId, "12abc");
  // The number is taken from the leading digits and the rest is ignored: \"12abc\" gives 12.
  EXPECT_EQ(Access().GetInt(), 12);
  Access().SetInt(-4);
  EXPECT_EQ(VoUtf8(text->GetValue()), "-4");
  // For a text field the count is the length of its text, so \"-4\" counts 2.
  EXPECT_EQ(Access().GetCount(), 2);
  Access().SetInt(0);
  // The four UTF-8 bytes after the letter encode one character beyond the 16-bit range. It takes
  // two UTF-16 units, so the expected length is 1 + 2 = 3, neither the two characters nor the five
  // bytes.
  text->SetValue(wxString::FromUTF8("a\xF0\x9F\x98\x80"));
  EXPECT_EQ(Access().GetCount(), 3) << "UTF-16 code units";
  text->Destroy();

  wxSpinCtrlDouble* spin = new wxSpinCtrlDouble(panel, kId, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, 1.5, 0.1);
  spin->SetDigits(2);
  spin->SetValue(1.5);
  EXPECT_EQ(Access().GetString(), "1.50");
  // The fraction is dropped, not rounded: 1.5 gives 1. The text form above follows the control's
  // number of digits instead, so two digits give \"1.50\".
  EXPECT_EQ(Access().GetInt(), 1);
  spin->SetDigits(12);
  EXPECT_EQ(Access().GetString(), "1.500000000") << "at most nine decimals";
  spin->Destroy();

  wxHyperlinkCtrl* link = new wxHyperlinkCtrl(panel, kId, "l", "https://example.org/");
  EXPECT_EQ(Access().GetInt(), -1);
  // A link has no numeric value, so reading gives -1, but a number that is set becomes the address
  // as text.
  Access().SetInt(7);
  EXPECT_EQ(Access().GetURL(), "7");
  Access().SetURL("https://example.com/", "");
  EXPECT_EQ(VoUtf8(link->GetURL()), "https://example.com/");
  link->Destroy();

  VowxCustomButton* button = new VowxCustomButton(panel, kId, wxSize(20, 20), "b", 0);
  Access().SetInt(1);
  EXPECT_EQ(button->GetValue(), 1);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StatePressed);
  button->Destroy();

  wxGauge* gauge = new wxGauge(panel, kId, 100);
  // The range has to grow first: the gauge was made for 0 to 100, and 120 would lie outside it.
  Access().SetMax(250);
  EXPECT_EQ(Access().GetMax(), 250);
  Access().SetInt(120);
  EXPECT_EQ(gauge->GetValue(), 120);
  gauge->Destroy();
}

TEST_F(ControlAccess, ItemEditingCodesOnEveryItemList) {
  // These controls are expected to follow the same rules for SetItemString. An index of 0 or more
  // names an item, while negative ones are commands: -1 empties the list, -2 cuts it to the number
  // given as text, -3 selects by text and -5 refills it from lines. The steps below build on one
  // another, so a change to one shifts the expected contents of the later ones.
  const Factory lists[] = {
      {"choice", [](wxWindow* p) { return new wxChoice(p, kId, wxDefaultPosition, wxDefaultSize, Items({"A", "B"})); }},
      {"list box", [](wxWindow* p) { return new wxListBox(p, kId, wxDefaultPosition, wxDefaultSize, Items({"A", "B"})); }},
      {"combo box", [](wxWindow* p) { return new wxComboBox(p, kId, "", wxDefaultPosition, wxDefaultSize, Items({"A", "B"})); }},
      {"owner-drawn combo box", [](wxWindow* p) { return new wxOwnerDrawnComboBox(p, kId, "", wxDefaultPosition, wxDefaultSize, Items({"A", "B"})); }},
  };
  using Strings = std::vector<std::string>;
  for (const Factory& f : lists) {
    wxWindow* control = f.make(panel);
    // Index 4 on a list of two: positions 2 and 3 are filled with a single blank each so that
    // \"E\" lands at 4, giving five items.
    Access().SetItemString(4, "E");
    EXPECT_EQ(ItemsOf(Access()), (Strings{"A", "B", " ", " ", "E"})) << f.name;
    Access().SetItemString(1, "b");
    EXPECT_EQ(Access().GetItemString(1), "b") << f.name;
    // The text is a count, not an index: \"1\" leaves one item, \"A\".
    Access().SetItemString(-2, "1");
    EXPECT_EQ(ItemsOf(Access()), (Strings{"A"})) << f.name;
    Access().SetItemString(-3, "nothing like it");
    EXPECT_EQ(Access().GetInt(), 0) << f.name;
    // The old items are replaced by one item per line. An empty line becomes an empty item, which
    // keeps later lines at their positions, and a line with an unknown key is shown as it stands.
    Access().SetItemString(-5, "one\n$NoSuchKeyAnywhere\n\nthree");
    EXPECT_EQ(ItemsOf(Access()), (Strings{"one", "$NoSuchKeyAnywhere", "", "three"})) << f.name;
    Access().SetItemString(-3, "three");
    EXPECT_EQ(Access().GetInt(), 3) << f.name;
    // An empty text with an existing index selects that item. The selection was on 3 before, so
    // reading 0 shows that it moved.
    Access().SetItemString(0, "");
    EXPECT_EQ(Access().GetInt(), 0) << f.name;
    Access().SetItemString(0, "uno");
    EXPECT_EQ(Access().GetInt(), 0) << f.name << ": replacing the selected item keeps it selected";
    // When reading, index -1 stands for the selected item.
    EXPECT_EQ(Access().GetItemString(-1), "uno") << f.name;
    // The second argument turns case matching off, so \"THREE\" finds the item \"three\" at 3.
    EXPECT_EQ(Access().FindString("THREE", false), 3) << f.name;
    Access().SetItemString(2000000000, "far away");
    EXPECT_EQ(Access().GetCount(), 4) << f.name << ": an absurd index pads nothing";
    Access().SetItemString(-1, "");
    EXPECT_EQ(Access().GetCount(), 0) << f.name;
    Access().SetItemString(0, "first");
    EXPECT_EQ(Access().GetInt(), 0) << f.name << ": an empty list selects what it gets";
    // The new item goes in front and moves \"first\" to 1. Index 9 is beyond the two items
    // present, and InsertItem ignores it where SetItemString would pad. DeleteItem likewise
    // ignores 5 below.
    Access().InsertItem(0, "zero");
    Access().InsertItem(9, "ignored");
    EXPECT_EQ(ItemsOf(Access()), (Strings{"zero", "first"})) << f.name;
    Access().DeleteItem(0);
    Access().DeleteItem(5);
    EXPECT_EQ(ItemsOf(Access()), (Strings{"first"})) << f.name;
    control->Destroy();
  }
}

// An item shows a cut of a long library text but keeps the whole of it: selecting by text, the
// chosen item's text and its text read back are the library's.
TEST_F(ControlAccess, ItemsKeepTheLibrarysWholeText) {
  const Factory lists[] = {
      {"choice", [](wxWindow* p) { return new wxChoice(p, kId); }},
      {"list box", [](wxWindow* p) { return new wxListBox(p, kId); }},
      {"combo box", [](wxWindow* p) { return new wxComboBox(p, kId); }},
      {"owner-drawn combo box", [](wxWindow* p) { return new wxOwnerDrawnComboBox(p, kId); }},
      {"filtered combo box", [](wxWindow* p) { return new VowxFilteredComboBox(p, kId); }},
  };
  // Both paths share their first 312 characters (11 for the home folder, 300 letters and a slash)
  // and differ in the file name after that. A comparison made on texts cut before that point could
  // not tell them apart.
  const std::string folder = "/home/user/" + std::string(300, 'f') + "/";
  const std::string first = folder + "First.icc", second = folder + "Second.icc";
  for (const Factory& f : lists) {
    wxWindow* control = f.make(panel);
    Access().SetItemString(0, "short");
    Access().SetItemString(1, first.c_str());
    Access().SetItemString(2, second.c_str());
    Access().SetItemString(3, "a\tb");
    EXPECT_EQ(Access().GetItemString(1).GetCString(), first) << f.name;
    EXPECT_EQ(Access().GetItemString(2).GetCString(), second) << f.name;
    EXPECT_EQ(Access().GetItemString(3), "a\tb") << f.name;
    Access().SetItemString(-3, second.c_str());
    EXPECT_EQ(Access().GetInt(), 2) << f.name << ": selected by its whole text";
    EXPECT_EQ(Access().GetString().GetCString(), second) << f.name;
    EXPECT_EQ(Access().FindString(first.c_str(), true), 1) << f.name;
    // The insertion moves the first path from 1 to 2, and deleting \"short\", now at 1, brings it
    // back to 1. The kept whole texts have to follow both moves, or the item would answer with a
    // neighbour's text.
    Access().InsertItem(0, "new first");
    Access().DeleteItem(1);
    EXPECT_EQ(Access().GetItemString(1).GetCString(), first) << f.name << ": moved along";
    Access().SetItemString(1, "replaced");
    EXPECT_EQ(Access().GetItemString(1), "replaced") << f.name;
    // Refills with the two paths in reverse order, so whole texts left over from the old list
    // would show up at the wrong places.
    Access().SetItemString(-5, VoString((second + "\n" + first).c_str()));
    EXPECT_EQ(ItemsOf(Access()), (std::vector<std::string>{second, first})) << f.name;
    control->Destroy();
  }
}

// Library texts set without an event are cut like those set with one.
TEST_F(ControlAccess, ChangeStringCutsLikeSetString) {
  // One letter is one byte here, so the count of characters in the control can be compared with a
  // limit given in bytes.
  const std::string huge(1 << 20, 'h');
  for (bool multiLine : {false, true}) {
    wxTextCtrl* text = new wxTextCtrl(panel, kId, "", wxDefaultPosition, wxDefaultSize, multiLine ? wxTE_MULTILINE : 0);
    Access().ChangeString(huge.c_str());
    const wxString changed = text->GetValue();
    // The same text again by the way that sends an event: both must leave the same contents in
    // single-line and multi-line fields alike.
    Access().SetString(huge.c_str());
    EXPECT_EQ(changed, text->GetValue()) << multiLine;
    EXPECT_LE(changed.size(), static_cast<size_t>(kMaxLabelBytes)) << multiLine;
    text->Destroy();
  }
}

// GTK measures every item of a list and its drop-downs slow down with every item: a library
// index or refill grows no item control past the one bound.
TEST_F(ControlAccess, EveryItemControlGrowsOnlyToTheItemBound) {
  const Factory lists[] = {
      {"choice", [](wxWindow* p) { return new wxChoice(p, kId); }},
      {"combo box", [](wxWindow* p) { return new wxComboBox(p, kId); }},
      {"owner-drawn combo box", [](wxWindow* p) { return new wxOwnerDrawnComboBox(p, kId); }},
      {"list box", [](wxWindow* p) { return new wxListBox(p, kId); }},
      {"check list box", [](wxWindow* p) { return new wxCheckListBox(p, kId); }},
      {"list control", [](wxWindow* p) {
         auto* list = new wxListCtrl(p, kId, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
         list->AppendColumn("a");
         return list;
       }},
  };
  // The largest number of items, so the last index allowed is one less. The numbers below assume a
  // bound under 99999 and no greater than the count of lines in the refill of 5000 line breaks;
  // raising the constant beyond these means raising them too.
  const int32_t bound = kMaxListItems;
  for (const Factory& f : lists) {
    wxWindow* control = f.make(panel);
    // These are refused outright, not moved to the nearest place that is allowed: the list must
    // still be empty. The bound itself is among them because indexes start at 0.
    for (int32_t index : {99999, bound, 2000000000}) {
      Access().SetItemString(index, "far");
      EXPECT_EQ(Access().GetCount(), 0) << f.name << ": index " << index;
    }
    const bool rows = Access().GetKind() == Kind::KindListCtrl;
    if (rows) {  // a row past the end lands at the end, unpadded
      // Adds all rows but one, so that the write that follows supplies the last. The other
      // controls get there with that single write, since it pads the positions before it.
      for (int32_t i = 0; i < bound - 1; ++i) Access().SetItemString(i, "row");
    }
    Access().SetItemString(bound - 1, "last");
    EXPECT_EQ(Access().GetCount(), bound) << f.name;
    EXPECT_EQ(Access().GetItemString(bound - 1), "last") << f.name;
    Access().SetItemString(bound, "one more");
    EXPECT_EQ(Access().GetCount(), bound) << f.name << ": a full list takes no more";
    Access().SetItemString(-1, "");
    // The text is nothing but line breaks, so a refill would make more items than the bound
    // allows. The lines past it are dropped and the first ones stay.
    Access().SetItemString(-5, VoString(std::string(5000, '\n').c_str()));
    if (!rows) {
      EXPECT_EQ(Access().GetCount(), bound) << f.name << ": a refill keeps its first lines";
    }
    control->Destroy();
  }
}

namespace {

// The popup menu of a GTK drop-down, seen through GTK's own calls (looked up at run time: the
// tests build without GTK headers): how many items it has, and the most it had while rows were
// being added to the drop-down's list.
class PopupMenuWatch {
public:
  // Functions are looked up among the libraries already loaded and cast to prototypes written by
  // hand. The compiler cannot check these against GTK, so their parameters and results must match
  // the C declarations exactly.
  explicit PopupMenuWatch(wxWindow* dropDown) : widget(dropDown->GetHandle()) {
    using GetModel = void* (*)(void*);
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    const auto getModel = reinterpret_cast<GetModel>(dlsym(RTLD_DEFAULT, "gtk_combo_box_get_model"));
    const auto connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    disconnect = reinterpret_cast<Disconnect>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
    unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    // Held, for a refill may give the drop-down a new model and free this one.
    model = reinterpret_cast<Ref>(dlsym(RTLD_DEFAULT, "g_object_ref"))(getModel(widget));
    // GTK keeps the address of this object and passes it to the handler, so the watch must stay
    // where it is, uncopied, until the destructor disconnects it. Flags of 0 put the user data
    // last in the handler's parameters.
    handler = connect(model, "row-inserted", reinterpret_cast<void (*)()>(&RowInserted), this, nullptr, 0);
  }
  ~PopupMenuWatch() {
    // Disconnects first, while the reference held on the model keeps it alive. The tests destroy
    // the control before the watch, so without that reference the model could be gone by now;
    // without the disconnect, a later row would call into a dead object.
    disconnect(model, handler);
    unref(model);
  }
  // Counts the entries of the first menu attached to the drop-down; -1 means no menu is attached,
  // which differs from 0 for an empty one. The widget is a plain pointer without a reference, so
  // this must not be called once the control is destroyed.
  int CountItems() const {
    using MenusOf = Node* (*)(void*);
    using Children = Node* (*)(void*);
    using Length = unsigned (*)(Node*);
    using Free = void (*)(Node*);
    const auto menusOf = reinterpret_cast<MenusOf>(dlsym(RTLD_DEFAULT, "gtk_menu_get_for_attach_widget"));
    const auto children = reinterpret_cast<Children>(dlsym(RTLD_DEFAULT, "gtk_container_get_children"));
    const auto length = reinterpret_cast<Length>(dlsym(RTLD_DEFAULT, "g_list_length"));
    const auto free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_list_free"));
    // This list belongs to GTK and is not freed. The list of children below is a new one that the
    // caller must free, though not the menu items it points to.
    Node* menus = menusOf(widget);
    if (!menus) return -1;
    Node* items = children(menus->data);
    const int count = static_cast<int>(length(items));
    free(items);
    return count;
  }
  // The GTK types of the popup's items, in order ("GtkSeparatorMenuItem" for a drawn line).
  std::vector<std::string> ItemTypes() const {
    using MenusOf = Node* (*)(void*);
    using Children = Node* (*)(void*);
    using TypeName = const char* (*)(void*);
    using Free = void (*)(Node*);
    const auto menusOf = reinterpret_cast<MenusOf>(dlsym(RTLD_DEFAULT, "gtk_menu_get_for_attach_widget"));
    const auto children = reinterpret_cast<Children>(dlsym(RTLD_DEFAULT, "gtk_container_get_children"));
    const auto typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    const auto free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_list_free"));
    // The type names are copied into strings of our own, so the result does not depend on GTK's
    // memory. No menu gives an empty vector.
    std::vector<std::string> types;
    Node* menus = menusOf(widget);
    if (!menus) return types;
    Node* items = children(menus->data);
    for (Node* item = items; item; item = item->next) types.emplace_back(typeName(item->data));
    free(items);
    return types;
  }
  // Stays 0 if the menu was empty or detached at each row added to the watched model, since a
  // count of -1 does not lower it. Rows put into a different model are not seen here, which is why
  // the tests also count the items afterwards.
  int mostWhileFilling = 0;

private:
  // Mirrors the layout of GLib's list node. Nodes are read straight from GTK's memory, so the
  // order and the types of these members must not change.
  struct Node {
    void* data;
    Node* next;
    Node* prev;
  };
  using Disconnect = void (*)(void*, unsigned long);
  using Ref = void* (*)(void*);
  using Unref = void (*)(void*);
  // Follows the signature of the \"row-inserted\" signal: the model, the path, the position and
  // then the user data. It is static because a C library calls it and knows nothing of a hidden
  // object argument.
  static void RowInserted(void*, void*, void*, PopupMenuWatch* watch) {
    watch->mostWhileFilling = std::max(watch->mostWhileFilling, watch->CountItems());
  }
  void* widget;
  void* model = nullptr;
  unsigned long handler = 0;
  Disconnect disconnect = nullptr;
  Unref unref = nullptr;
};

}  // namespace

// The toolkit's own drop-downs, whose popups are GTK menus.
const std::vector<Factory>& DropDowns() {
  static const std::vector<Factory> dropDowns = {
      {"choice", [](wxWindow* p) { return new wxChoice(p, kId); }},
      {"combo box", [](wxWindow* p) { return new wxComboBox(p, kId); }},
  };
  return dropDowns;
}

// A GTK drop-down's popup menu adds an item for each row at a cost growing with its length: a
// refill or padding builds the menu once, after the list is complete, so it takes linear time.
TEST_F(ControlAccess, DropDownPopupsAreBuiltOnceAfterARefill) {
  for (const Factory& f : DropDowns()) {
    wxWindow* control = f.make(panel);
    // Lets the new control finish its pending events before the watch takes its model and connects
    // to it.
    VoPumpEvents();
    PopupMenuWatch watch(control);
    Access().SetItemString(-5, "a\nb\nc\nd");
    // If the menu had been attached while the rows went in, it would have grown with them and the
    // handler would have seen a count above 0.
    EXPECT_EQ(watch.mostWhileFilling, 0) << f.name;
    EXPECT_EQ(watch.CountItems(), 4) << f.name << ": the popup shows the new list";
    // Pads the four rows to nine, numbers 0 to 8, but an empty text adds no item at index 9
    // itself. With a text there would be ten.
    Access().SetItemString(9, "");
    EXPECT_EQ(watch.mostWhileFilling, 0) << f.name << ": padding";
    EXPECT_EQ(watch.CountItems(), 9) << f.name;
    Access().SetItemString(-2, "2");
    EXPECT_EQ(watch.CountItems(), 2) << f.name;
    EXPECT_EQ(ItemsOf(Access()), (std::vector<std::string>{"a", "b"})) << f.name;
    Access().SetItemString(-1, "");
    EXPECT_EQ(watch.CountItems(), 0) << f.name;
    control->Destroy();
  }
}

// A row of dashes alone divides the entries of a drop-down: its popup draws a line there, which
// the user cannot choose. A heading with dashes around its text stays an entry.
TEST_F(ControlAccess, DropDownsDrawARowOfDashesAsALine) {
  for (const Factory& f : DropDowns()) {
    wxWindow* control = f.make(panel);
    VoPumpEvents();
    PopupMenuWatch watch(control);
    // Fills rows 0 to 3. Rows 2 and 3 are the near misses: dashes around a text, and a single
    // dash, both of which must remain ordinary entries.
    Access().SetItemString(-5, "Perceptual\nRelative Colorimetric\n---- Group ----\n-");
    Access().SetItemString(4, "-----------------");
    Access().SetItemString(5, "Blackpoint Compensation");
    const std::vector<std::string> types = watch.ItemTypes();
    // Stops the test here when the count is wrong, because the checks after it speak of particular
    // rows.
    ASSERT_EQ(types.size(), 6u) << f.name;
    for (size_t i = 0; i < types.size(); ++i)
      EXPECT_EQ(types[i] == "GtkSeparatorMenuItem", i == 4) << f.name << " item " << i << ": " << types[i];
    // A row changed later shows what it then holds.
    Access().SetItemString(4, "Saturation");
    EXPECT_EQ(watch.ItemTypes().at(4) == "GtkSeparatorMenuItem", false) << f.name;
    control->Destroy();
  }
}

// A megabyte of TABs would take the toolkit hours to lay out on one line.
TEST_F(ControlAccess, LabelsAndItemsShowAtMostAFewThousandBytes) {
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "0 0\t";
  const VoString text(huge.c_str());
  // The pointer is not kept; the control is reached through the access object and destroyed the
  // same way. A static text does not keep the whole text as an item does: what reads back is the
  // cut one.
  new wxStaticText(panel, kId, "");
  Access().SetString(text);
  EXPECT_EQ(Access().GetString(), ClipLabelText(text));
  EXPECT_EQ(Access().GetString().GetLength(), kMaxLabelBytes);
  Access().GetWindow()->Destroy();
  // The lists with room for their scroll bars, as a page gives them.
  const wxSize room(300, 150);
  auto* box = new wxListBox(panel, kId, wxDefaultPosition, room);
  Access().SetItemString(0, text);
  // Replaces the item with a text that differs in its very last character. Both have the same
  // visible cut, so an update that compared displayed texts would skip it and leave the kept text
  // out of date.
  Access().SetItemString(0, text + "x");
  EXPECT_EQ(box->GetString(0).size(), static_cast<size_t>(kMaxItemBytes)) << "items are measured for the list's size";
  EXPECT_EQ(box->GetString(0).Find("\t"), wxNOT_FOUND) << "an item is one line of plain text";
  EXPECT_EQ(Access().GetItemString(0), text + "x") << "the item keeps the library's text";
  // For display the TAB and the line break become blanks, so the item stays on one line, while the
  // text read back still has both.
  Access().InsertItem(0, "a\tb\nc");
  EXPECT_EQ(VoUtf8(box->GetString(0)), "a b c");
  EXPECT_EQ(Access().GetItemString(0), "a\tb\nc");
  Access().GetWindow()->Destroy();
  auto* list = new wxListCtrl(panel, kId, wxDefaultPosition, room, wxLC_REPORT);
  list->InsertColumn(0, "a");
  Access().SetItemString(0, text);
  // A row of a list control is cut at the limit for labels, not at the one for items used for the
  // list box above.
  EXPECT_EQ(list->GetItemText(0).size(), static_cast<size_t>(kMaxLabelBytes));
  Access().GetWindow()->Destroy();
  new wxTextCtrl(panel, kId, "", wxDefaultPosition, room, wxTE_MULTILINE);
  Access().SetString("short\ttext");
  EXPECT_EQ(Access().GetString(), "short\ttext") << "text fields keep what they get";
  // The limit applies line by line: the long line in the middle is cut, and the short ones around
  // it survive. Cutting the text as a whole would have lost the last line.
  Access().SetString("first\n" + text + "\nlast");
  EXPECT_EQ(Access().GetString(), "first\n" + ClipLabelText(text) + "\nlast") << "but no line of a megabyte";
}

TEST_F(ControlAccess, ItemDataTravelsWithTheItems) {
  new wxChoice(panel, kId, wxDefaultPosition, wxDefaultSize, Items({"a", "b"}));
  Access().SetItemData(1, 77);
  // The list has two items, so this is ignored. Data that was not set reads as 0, and so does the
  // data of the selection while nothing is selected.
  Access().SetItemData(5, 1);
  EXPECT_EQ(Access().GetItemData(1), 77);
  EXPECT_EQ(Access().GetItemData(0), 0);
  EXPECT_EQ(Access().GetSelectionData(), 0);
  Access().Select(1);
  EXPECT_EQ(Access().GetSelectionData(), 77);
}

TEST_F(ControlAccess, ListControlRowsAndSelection) {
  wxListCtrl* list = new wxListCtrl(panel, kId, wxDefaultPosition, wxSize(200, 200), wxLC_REPORT);
  list->AppendColumn("name");
  Access().SetItemString(0, "a");
  Access().SetItemString(1, "b");
  // A list control is not padded as the other lists are: index 7 on two rows adds one row at
  // position 2. The number 7 is stored as the row's data, so the intended index can still be
  // recovered.
  Access().SetItemString(7, "h");
  EXPECT_EQ(Access().GetCount(), 3);
  EXPECT_EQ(Access().GetItemString(2), "h");
  EXPECT_EQ(list->GetItemData(2), 7) << "the row keeps the index the library meant";
  Access().SetItemString(0, "A");
  EXPECT_EQ(Access().GetItemString(0), "A");
  // As in the other lists, an empty text selects the row and leaves its text alone.
  Access().SetItemString(1, "");
  EXPECT_EQ(Access().GetInt(), 1);
  // Row 1 was selected before. The count of one selected row shows that the old selection was
  // taken back and not added to, and -1 below then clears it.
  Access().SetInt(2);
  EXPECT_EQ(Access().GetInt(), 2);
  EXPECT_EQ(list->GetSelectedItemCount(), 1);
  Access().SetInt(-1);
  EXPECT_EQ(list->GetSelectedItemCount(), 0);
  Access().SetItemString(-2, "1");
  EXPECT_EQ(Access().GetCount(), 1);
  Access().SetItemString(-1, "");
  EXPECT_EQ(Access().GetCount(), 0);
}

TEST_F(ControlAccess, RadioBoxAndBookTexts) {
  new wxRadioBox(panel, kId, "box", wxDefaultPosition, wxDefaultSize, Items({"a", "b"}));
  Access().SetItemString(1, "Second");
  EXPECT_EQ(Access().GetItemString(1), "Second");
  Access().SetInt(1);
  EXPECT_EQ(Access().GetInt(), 1);
  // For controls made of items the maximum is the last index, not the count: two buttons give 1,
  // and the two pages of the book below do the same.
  EXPECT_EQ(Access().GetMax(), 1);
  wxWindow* box = Access().GetWindow();
  // The book takes the same id, so the radio box has to go first.
  box->Destroy();

  VowxBook* book = new VowxBook(panel, kId, wxDefaultPosition, wxSize(100, 100));
  book->AddPage(new wxPanel(book), "one");
  book->AddPage(new wxPanel(book), "two");
  Access().SetItemString(1, "Two");
  EXPECT_EQ(VoUtf8(book->GetPageText(1)), "Two");
  Access().SetInt(1);
  EXPECT_EQ(book->GetSelection(), 1);
  EXPECT_EQ(Access().GetCount(), 2);
  EXPECT_EQ(Access().GetMax(), 1);
}

TEST_F(ControlAccess, FittingKeepsTheEndOfATooWideText) {
  // The fixed width and the style without automatic resizing matter: otherwise the control could
  // grow to suit its text, and there would be nothing to shorten.
  wxStaticText* text = new wxStaticText(panel, kId, "", wxDefaultPosition, wxSize(100, -1), wxST_NO_AUTORESIZE);
  const VoString path = "/a/long/way/down/to/the/folder/of/the/profile/Printer.icc";
  Access().SetStringFit(path, 1);
  const VoString shown = Access().GetString();
  EXPECT_LT(shown.GetLength(), path.GetLength());
  // The last four characters shown must occur in the path, which proves that its end was kept. The
  // length is tested first so that the start passed to Mid cannot be negative.
  EXPECT_TRUE(shown.GetLength() >= 4 && path.Find(shown.Mid(shown.GetLength() - 4)) >= 0) << shown.GetCString();
  EXPECT_LE(text->GetTextExtent(wxString::FromUTF8(shown.GetCString())).x, 92);
  // Shortens the same path to one character more than was shown and expects it to exceed the 92
  // pixels that the text had to fit in. Together with the check above this pins the result from
  // both sides.
  const VoString longer = AbbreviateText(path, shown.GetLength() + 1, 1);
  EXPECT_GT(text->GetTextExtent(wxString::FromUTF8(longer.GetCString())).x, 92) << "the longest that fits";
}

TEST_F(ControlAccess, StaticBitmapShowsTheColourSpaceIcon) {
  wxStaticBitmap* bitmap = new wxStaticBitmap(panel, kId, wxBitmap(4, 4));
  // Names of the form \"nCLR\" map to n + 4 for the values checked: 1 gives 5, 3 gives 7 and 8
  // gives 12, while 9 is beyond the range and gives 0. A known name may stand within a longer
  // text, as in \"sRGB IEC61966-2.1\", but case matters, so \"gray\" is not found.
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("GRAY"), 2);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("sRGB IEC61966-2.1"), 3);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("CMYK"), 4);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("1CLR"), 5);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("8CLR"), 12);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("9CLR"), 0);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("Lab D50"), 13);
  EXPECT_EQ(VowxControlAccess::GetColorSpaceIconIndex("gray"), 0);
  // The pictures are those of the program's icon set.
  const std::pair<const char*, int> shownIcons[] = {
      {"Coated RGB", 3}, {"GRAY", 2}, {"CMYK", 4}, {"3CLR", 7}, {"Lab D50", 13}};
  for (const auto& [text, index] : shownIcons) {
    Access().SetString(text);
    ASSERT_TRUE(bitmap->GetBitmap().IsOk()) << text;
    const wxImage shown = bitmap->GetBitmap().ConvertToImage();
    const wxImage icon = IconBitmapsFunc(index).ConvertToImage();
    ASSERT_EQ(shown.GetSize(), icon.GetSize()) << text;
    // Compares a few points inside the picture with no tolerance, after the sizes have been found
    // equal, since the same coordinates are read from both images.
    for (const wxPoint& p : {wxPoint(3, 4), wxPoint(7, 7), wxPoint(12, 9)}) {
      const wxColour want(icon.GetRed(p.x, p.y), icon.GetGreen(p.x, p.y), icon.GetBlue(p.x, p.y));
      EXPECT_TRUE(VoPixelNear(shown, p.x, p.y, want, 0)) << text;
    }
  }
  // An unknown name has to remove the picture; keeping the one from the last loop pass would show
  // the wrong colour space.
  Access().SetString("gray");
  EXPECT_FALSE(bitmap->GetBitmap().IsOk());
}

TEST_F(ControlAccess, SizerFormReachesEveryWindowInside) {
  wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, panel, "group");
  wxBoxSizer* inner = new wxBoxSizer(wxHORIZONTAL);
  wxButton* a = new wxButton(box->GetStaticBox(), wxID_ANY, "a");
  wxButton* b = new wxButton(box->GetStaticBox(), wxID_ANY, "b");
  box->Add(a);
  inner->Add(b);
  box->Add(inner);
  panel->SetSizer(box);
  // Built from a sizer, with no id involved. One button sits directly in it and the other in a
  // nested sizer, so the checks on the second show that changes go down through the levels.
  VowxControlAccess access(box);
  EXPECT_EQ(access.GetString(), "group") << "the static box's label";
  access.Enable(false);
  EXPECT_FALSE(a->IsEnabled());
  EXPECT_FALSE(b->IsEnabled());
  access.SetForegroundColour(*wxRED);
  EXPECT_EQ(b->GetForegroundColour(), *wxRED);
  access.Show(false);
  EXPECT_FALSE(b->IsShown());
  EXPECT_GE(access.GetHeight(), 0);
}

TEST_F(ControlAccess, ForegroundColourWithAFont) {
  wxStaticText* text = new wxStaticText(panel, kId, "t");
  // Starts from a small font of normal weight, so that both the new size and the new weight are
  // real changes.
  text->SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  Access().SetForegroundColour(*wxBLUE, 14, 0, wxFONTWEIGHT_BOLD);
  EXPECT_EQ(text->GetForegroundColour(), *wxBLUE);
  EXPECT_EQ(text->GetFont().GetPointSize(), 14);
  EXPECT_EQ(text->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
  Access().SetToolTip("tip");
  EXPECT_EQ(VoUtf8(text->GetToolTipText()), "tip");
}

TEST_F(ControlAccess, TransparentStaticTextGoesWithItsWindow) {
  wxStaticText* text = new wxStaticText(panel, kId, "see through");
  Access().MakeStaticTextTransparent();
  Access().MakeStaticTextTransparent();  // once is enough: no second handler
  // The pushed handler must be followed directly by the text itself. A second handler would stand
  // between them, and the next one in the chain would not be the text.
  EXPECT_EQ(text->GetEventHandler()->GetNextHandler(), text);

  // The text still gets its own events behind the drawing handler.
  int clicks = 0;
  text->Bind(wxEVT_LEFT_DOWN, [&clicks](wxMouseEvent&) { ++clicks; });
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetEventObject(text);
  // Sends the click in at the head of the handler chain, as the toolkit does with real events.
  // Calling the text's own handler instead would bypass the drawing handler and prove nothing
  // about it.
  text->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(clicks, 1);

  // Destroying it leaves no handler behind (the toolkit asserts on one, the leak check on the
  // other).
  text->Destroy();
  VoPumpEvents();
}

TEST_F(ControlAccess, SelectingPastTheLastItemIsIgnored) {
  const std::vector<Factory> lists = {
      {"list box", [](wxWindow* p) { return new wxListBox(p, kId, wxDefaultPosition, wxDefaultSize, Items({"a", "b"})); }},
      {"choice", [](wxWindow* p) { return new wxChoice(p, kId, wxDefaultPosition, wxDefaultSize, Items({"a", "b"})); }},
      {"radio box", [](wxWindow* p) { return new wxRadioBox(p, kId, "r", wxDefaultPosition, wxDefaultSize, Items({"a", "b"})); }},
      {"owner-drawn combo box", [](wxWindow* p) { return new wxOwnerDrawnComboBox(p, kId, "", wxDefaultPosition, wxDefaultSize, Items({"a", "b"}), wxCB_READONLY); }},
  };
  for (const Factory& f : lists) {
    SCOPED_TRACE(f.name);
    wxWindow* window = f.make(panel);
    // Sets a valid selection first, so an ignored call can be told from one that clears it. Index
    // 2 is the first past the two items, and 7 goes through the other method.
    Access().SetInt(1);
    Access().SetInt(2);
    Access().Select(7);
    EXPECT_EQ(Access().GetInt(), 1);
    window->Destroy();
  }
}

// A frame of ours remembers what it found; the answer must stay the one a search would give.
TEST(FrameControlLookup, ARememberedControlIsCheckedBeforeItIsAnswered) {
  // Uses the program's own frame class instead of the fixture's plain wxFrame, because the
  // remembering under test belongs to that class.
  auto* frame = new VowxFrame(VoTarget(4712), nullptr, wxID_ANY, "lookup");
  auto* first = new wxPanel(frame);
  auto* second = new wxPanel(frame);
  wxWindow* control = new wxButton(first, kId, "a");
  // The first lookup fills the memory; the steps below each make that remembered answer wrong in a
  // different way.
  EXPECT_EQ(VowxControlAccess::Find(frame, kId), control);

  // The control still exists in the same place, so a check of its existence alone would not do:
  // the id has to be compared as well. Giving the id back must make it found again.
  control->SetId(kId + 1);
  EXPECT_EQ(VowxControlAccess::Find(frame, kId), nullptr) << "its id changed";
  control->SetId(kId);
  EXPECT_EQ(VowxControlAccess::Find(frame, kId), control);

  // Deletes the control directly, so a remembered pointer to it would now dangle. The replacement
  // sits under another panel with the same id, and the lookup must come back with that one.
  delete control;
  wxWindow* again = new wxButton(second, kId, "b");
  EXPECT_EQ(VowxControlAccess::Find(frame, kId), again) << "the remembered one is gone";

  auto* other = new wxFrame(nullptr, wxID_ANY, "other");
  // The button is alive and has the right id but now belongs to another window. The answer must
  // therefore also depend on the control still being inside the frame that was asked.
  again->Reparent(other);
  EXPECT_EQ(VowxControlAccess::Find(frame, kId), nullptr) << "it left the frame";
  EXPECT_EQ(VowxControlAccess(frame, kId).GetWindow(), nullptr);
  other->Destroy();
  frame->Destroy();
  VoPumpEvents();
}
