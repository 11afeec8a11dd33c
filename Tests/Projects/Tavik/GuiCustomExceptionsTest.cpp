// The custom-exceptions dialog: reading the caller's text, editing rows through the fields, New
// and Delete, the entry limit, OK and Cancel, the message that carries the text to the library,
// help, and the banner at its top.
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VoCustomExceptions.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoLayoutCheck.h"
#include "VoSystem.h"
#include "VowxRegExValidator.h"
#include "VowxUIHelpers.h"
#include "VowxTavik3CustomExceptionsDlg.h"
#include "VowxTavik3ToolsTopPane.h"

namespace {

using Dlg = VowxTavik3CustomExceptionsDlg;

std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

void UseStrings(const char* text) {
  VoLanguage::DeleteInstance();
  VoLanguage::Instance()->AddStringDB(text, true);
  VoLanguage::Instance()->ChooseLanguage("eng");
}

class CustomExceptionsDlg : public ::testing::Test {
protected:
  void TearDown() override {
    VoDestroyTopLevelWindows();
    VoLanguage::DeleteInstance();
  }

  Dlg* Open(const char* initial, bool showHelp = true) {
    text = initial;
    dialog = new Dlg(nullptr, &text, showHelp);
    dialog->Show();
    return dialog;
  }

  // "state|name|value" per row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    wxListCtrl* list = dialog->GetList();
    for (int row = 0; row < list->GetItemCount(); ++row)
      rows.push_back(VoUtf8(list->GetItemText(row, 0) + "|" + list->GetItemText(row, 1) + "|" +
                            list->GetItemText(row, 2)));
    return rows;
  }
  std::string Field(int id) const { return VoUtf8(Find<wxTextCtrl>(id)->GetValue()); }
  bool Enabled() const { return Find<wxCheckBox>(Dlg::IdEnabled)->GetValue(); }

  template <class T>
  T* Find(int id) const {
    T* window = dynamic_cast<T*>(dialog->FindWindow(id));
    EXPECT_NE(window, nullptr) << id;
    return window;
  }

  // What a user's actions raise.
  void Click(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->FindWindow(id)->ProcessWindowEvent(event);
  }
  void Type(int id, const char* typed) { Find<wxTextCtrl>(id)->SetValue(wxString::FromUTF8(typed)); }
  void SetEnabled(bool on) {
    wxCheckBox* box = Find<wxCheckBox>(Dlg::IdEnabled);
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, Dlg::IdEnabled);
    event.SetInt(on ? 1 : 0);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
  }
  void ChooseRow(int row) {
    dialog->GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }

  VoFakeLibrary library;
  VoString text;
  Dlg* dialog = nullptr;
};

// n entries "E<i>\t<i> 0 0 0\t1" joined by CR.
VoString ManyEntries(int n) {
  VoString many;
  for (int i = 0; i < n; ++i) {
    VoString line;
    line.Format("%sE%d\t%d 0 0 0\t1", i ? "\r" : "", i, i);
    many += line;
  }
  return many;
}

}  // namespace

TEST_F(CustomExceptionsDlg, ReadsTheTextAndShowsTheFirstRow) {
  UseStrings("dCENameCaption =\n{\n\teng = \"Label:\"\n}\nState =\n{\n\teng = On\n}\n");
  Open("A\t1 2 3 4\t1\r\nB\t0 0 0 0\t0\n\n\t5 6 7 8\t2\nC\tx y\tabc");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"x|A|1 2 3 4", "-|B|0 0 0 0", "x||5 6 7 8", "-|C|x y"}));
  EXPECT_EQ(dialog->GetSelectedRow(), 0);
  EXPECT_EQ(Field(Dlg::IdName), "A");
  EXPECT_EQ(Field(Dlg::IdValue), "1 2 3 4");
  EXPECT_TRUE(Enabled());
  EXPECT_EQ(text, VoString("A\t1 2 3 4\t1\r\nB\t0 0 0 0\t0\n\n\t5 6 7 8\t2\nC\tx y\tabc")) << "read only";

  wxListCtrl* list = dialog->GetList();
  ASSERT_EQ(list->GetColumnCount(), 3);
  const char* headings[] = {"On", "Name", "Value"};
  const int widths[] = {80, 160, 260};
  for (int i = 0; i < 3; ++i) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(i, column);
    EXPECT_EQ(VoUtf8(column.GetText()), headings[i]);
    EXPECT_EQ(list->GetColumnWidth(i), widths[i]);
  }
  EXPECT_EQ(VoUtf8(Find<wxStaticText>(Dlg::IdNameCaption)->GetLabel()), "Label:");
  EXPECT_EQ(VoUtf8(Find<wxStaticText>(Dlg::IdValueCaption)->GetLabel()), "Value:") << "the builder's label stays";
  EXPECT_EQ(VoUtf8(dialog->GetTitle()), "Custom Exceptions");
  EXPECT_TRUE(Find<wxWindow>(wxID_HELP)->IsShown());
  EXPECT_EQ(VoClassName(Find<wxWindow>(Dlg::IdBanner)), "VowxTavik3ToolsTopPane");
  EXPECT_EQ(Find<wxWindow>(Dlg::IdBanner)->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(dialog->GetSize().y, 400);

  // Selecting another row shows it without editing it.
  ChooseRow(1);
  EXPECT_EQ(dialog->GetSelectedRow(), 1);
  EXPECT_EQ(Field(Dlg::IdName), "B");
  EXPECT_FALSE(Enabled());
  ChooseRow(2);
  EXPECT_EQ(Field(Dlg::IdName), "");
  EXPECT_EQ(Rows()[2], "x||5 6 7 8") << "showing an empty name does not name it";
}

TEST_F(CustomExceptionsDlg, FieldsEditTheSelectedRow) {
  Open("A\t1 2 3 4\t1\rB\t0 0 0 0\t0");
  ChooseRow(1);
  Type(Dlg::IdValue, "12 30 0 100");
  EXPECT_EQ(Rows()[1], "-|B|12 30 0 100");
  EXPECT_EQ(Field(Dlg::IdValue), "12 30 0 100");

  // TAB, CR and LF would break the text: they never reach the row.
  Type(Dlg::IdName, "Paper\twhite\r\n");
  EXPECT_EQ(Rows()[1], "-|Paperwhite|12 30 0 100");
  Type(Dlg::IdName, "");
  EXPECT_EQ(Rows()[1], "-|Untitled|12 30 0 100");
  Type(Dlg::IdName, "\t");
  EXPECT_EQ(Rows()[1], "-|Untitled|12 30 0 100");
  SetEnabled(true);
  EXPECT_EQ(Rows()[1], "x|Untitled|12 30 0 100");
  EXPECT_EQ(Rows()[0], "x|A|1 2 3 4");

  Click(wxID_OK);
  EXPECT_EQ(Str(text), "A\t1 2 3 4\t1\rUntitled\t12 30 0 100\t1");
}

namespace {
int gBells = 0;
// A label wrapped into lines, read as one.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}
}  // namespace

// A value is four whole numbers from 0 to 100: what typing cannot make one is refused as it is
// typed, with the bell and the reason under the fields, the field keeping the row's value; one
// not yet whole is not taken, and OK waits until the field shows the row's value. What goes
// back is what the field showed.
TEST_F(CustomExceptionsDlg, AValueOutOfRangeOrNotFourNumbersIsRefusedWithTheReasonAndNothingCutIsSent) {
  VowxRegExValidator::SetBellFunction([] { ++gBells; });
  const auto reason = [this] {
    auto* line = dynamic_cast<wxStaticText*>(dialog->FindWindow(10644));
    return line ? VoUtf8(line->GetLabel()) : std::string("<no reason line>");
  };
  const std::string rule =
      "Not taken: a value is four whole numbers from 0 to 100, one blank between them, such as \"10 40 50 0\".";
  const auto okEnabled = [this] { return dialog->FindWindow(wxID_OK)->IsEnabled(); };
  Open("Skin\t10 40 50 0\t1");
  EXPECT_EQ(reason(), "");

  for (const char* typed : {"150 -5 0 0", "0 0 0 0Q", "100 50 abc 999", "12.7 3 4 5", "1 2 3 4 5", "101"}) {
    const int bells = gBells;
    Type(Dlg::IdValue, typed);
    EXPECT_EQ(Field(Dlg::IdValue), "10 40 50 0") << typed;
    EXPECT_EQ(Rows()[0], "x|Skin|10 40 50 0") << typed;
    EXPECT_EQ(OneLine(reason()), OneLine(rule)) << typed;
    EXPECT_EQ(gBells, bells + 1) << typed;
    EXPECT_TRUE(okEnabled()) << "the field shows the row's value: " << typed;
  }

  // Not yet four numbers: the field keeps them, the row does not take them, OK waits.
  Type(Dlg::IdValue, "10 40");
  EXPECT_EQ(Field(Dlg::IdValue), "10 40");
  EXPECT_EQ(Rows()[0], "x|Skin|10 40 50 0");
  EXPECT_EQ(OneLine(reason()), OneLine(rule));
  EXPECT_FALSE(okEnabled());

  Type(Dlg::IdValue, "100 50 0 100");
  EXPECT_EQ(Rows()[0], "x|Skin|100 50 0 100");
  EXPECT_EQ(reason(), "");
  EXPECT_TRUE(okEnabled());
  Click(wxID_OK);
  EXPECT_EQ(Str(text), "Skin\t100 50 0 100\t1");
  VowxRegExValidator::SetBellFunction(nullptr);
}

// A value the library gave, even one the field would refuse typed, goes back as it came.
TEST_F(CustomExceptionsDlg, TheLibrarysOwnValueGoesBackAsItCame) {
  Open("Odd\t150 -5 0 0\t1");
  EXPECT_EQ(Field(Dlg::IdValue), "150 -5 0 0");
  Type(Dlg::IdName, "Kept");
  EXPECT_EQ(Rows()[0], "x|Kept|150 -5 0 0");
  EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
  Click(wxID_OK);
  EXPECT_EQ(Str(text), "Kept\t150 -5 0 0\t1");
}

// The list shows long names and values cut, as every cell; what the user did not edit goes back
// whole.
TEST_F(CustomExceptionsDlg, LongNamesAndValuesShowReadOnlyAndGoBackWhole) {
  const std::string longName = "N" + std::string(5000, 'n') + "end";
  const std::string longValue = "1 2 3 4" + std::string(5000, ' ') + "tail";
  const std::string initial = longName + "\t" + longValue + "\t1\rB\t0 0 0 0\t0";
  Open(initial.c_str());
  const std::string shownName = VoUtf8(dialog->GetList()->GetItemText(0, 1));
  EXPECT_LE(shownName.size(), size_t(kMaxLabelBytes)) << "the cell is cut";
  EXPECT_EQ(shownName.substr(0, 10), longName.substr(0, 10));
  EXPECT_LE(Field(Dlg::IdName).size(), size_t(kMaxLabelBytes)) << "and so is the field";

  // Editing another row leaves the long one as it was.
  ChooseRow(1);
  Type(Dlg::IdValue, "5 6 7 8");
  Click(wxID_OK);
  EXPECT_EQ(Str(text), longName + "\t" + longValue + "\t1\rB\t5 6 7 8\t0");
  dialog->Destroy();
  VoPumpEvents();

  // Fields showing a cut are read-only: the row goes back whole, with the state set.
  Open(initial.c_str());
  EXPECT_FALSE(Find<wxTextCtrl>(Dlg::IdName)->IsEditable());
  EXPECT_FALSE(Find<wxTextCtrl>(Dlg::IdValue)->IsEditable());
  SetEnabled(false);
  Click(wxID_OK);
  EXPECT_EQ(Str(text), longName + "\t" + longValue + "\t0\rB\t0 0 0 0\t0") << "the value as it came";
  dialog->Destroy();
  VoPumpEvents();

  // A row of short texts is editable again after it.
  Open(initial.c_str());
  ChooseRow(1);
  EXPECT_TRUE(Find<wxTextCtrl>(Dlg::IdName)->IsEditable());
  Type(Dlg::IdName, "Short");
  Click(wxID_OK);
  EXPECT_EQ(Str(text), longName + "\t" + longValue + "\t1\rShort\t0 0 0 0\t0");
}

TEST_F(CustomExceptionsDlg, NewAndDeleteRows) {
  Open("A\t1 2 3 4\t1\rB\t0 0 0 0\t0\rC\t9 9 9 9\t0");
  ChooseRow(1);
  Click(Dlg::IdNew);
  EXPECT_EQ(Rows().back(), "x|Untitled|0 0 0 0");
  EXPECT_EQ(dialog->GetSelectedRow(), 3);
  EXPECT_EQ(Field(Dlg::IdName), "Untitled");
  EXPECT_EQ(Field(Dlg::IdValue), "0 0 0 0");
  EXPECT_TRUE(Enabled());

  // The last row: the one before it takes the selection; another row: the next one moves up.
  Click(Dlg::IdDelete);
  EXPECT_EQ(dialog->GetSelectedRow(), 2);
  EXPECT_EQ(Field(Dlg::IdName), "C");
  ChooseRow(0);
  Click(Dlg::IdDelete);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"-|B|0 0 0 0", "-|C|9 9 9 9"}));
  EXPECT_EQ(dialog->GetSelectedRow(), 0);
  EXPECT_EQ(Field(Dlg::IdName), "B");
  Click(Dlg::IdDelete);
  Click(Dlg::IdDelete);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(dialog->GetSelectedRow(), -1);
  EXPECT_EQ(Field(Dlg::IdName), "C") << "the fields stay as they were";

  // With nothing selected, edits and Delete touch nothing.
  Type(Dlg::IdName, "orphan");
  Click(Dlg::IdDelete);
  EXPECT_TRUE(Rows().empty());
  Click(wxID_OK);
  EXPECT_EQ(Str(text), "");
}

TEST_F(CustomExceptionsDlg, NewStopsAtTheEntriesTheTextCanCarry) {
  const int limit = VoCustomExceptions::kMaxEntries;
  VoString many = ManyEntries(limit + 1);
  Open(many.GetCString());
  ASSERT_EQ(int(Rows().size()), limit);
  EXPECT_FALSE(Find<wxButton>(Dlg::IdNew)->IsEnabled());
  Click(Dlg::IdNew);
  EXPECT_EQ(int(Rows().size()), limit);

  ChooseRow(limit - 1);
  Click(Dlg::IdDelete);
  EXPECT_TRUE(Find<wxButton>(Dlg::IdNew)->IsEnabled());
  Click(Dlg::IdNew);
  EXPECT_EQ(int(Rows().size()), limit);
  EXPECT_FALSE(Find<wxButton>(Dlg::IdNew)->IsEnabled());

  Click(wxID_OK);
  const auto entries = VoCustomExceptions::Read(text);
  ASSERT_EQ(int(entries.size()), limit) << "everything shown is written and reads back";
  EXPECT_EQ(Str(entries.back().name), "Untitled");
}

TEST_F(CustomExceptionsDlg, OkHandsTheTextToTheInkSavingTaskCancelKeepsIt) {
  VoCommObject page(VoTarget(0), false);
  const VoCommId context = VoTarget(8200);
  VoString kept = "A\t1 2 3 4\t1";

  // Cancel: the caller's text stays as it was, whatever was edited.
  wxTEST_DIALOG(EXPECT_FALSE(Dlg::Edit(nullptr, kept, true)), VoExpectDialog<Dlg>([](Dlg* dlg) {
                  wxCommandEvent click(wxEVT_BUTTON, Dlg::IdNew);
                  dlg->ProcessWindowEvent(click);
                  return wxID_CANCEL;
                }));
  EXPECT_EQ(Str(kept), "A\t1 2 3 4\t1");

  wxTEST_DIALOG(EXPECT_TRUE(Dlg::Edit(nullptr, kept, false)), VoExpectDialog<Dlg>([](Dlg* dlg) {
                  EXPECT_FALSE(dlg->FindWindow(wxID_HELP)->IsShown());
                  wxCommandEvent click(wxEVT_BUTTON, Dlg::IdNew);
                  dlg->ProcessWindowEvent(click);
                  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(Dlg::IdName))->SetValue("Spot");
                  dynamic_cast<wxTextCtrl*>(dlg->FindWindow(Dlg::IdValue))->SetValue("5 6 7 8");
                  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                  dlg->ProcessWindowEvent(ok);
                  return wxID_OK;
                }));
  EXPECT_EQ(Str(kept), "A\t1 2 3 4\t1\rSpot\t5 6 7 8\t1");

  page.SendToApp(MakeCustomExceptionsMessage(context, kept));
  page.SendToApp(MakeCustomExceptionsMessage(context, VoString()));
  const auto sent = library.Calls(MsgCustomExceptions);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "A\t1 2 3 4\t1\rSpot\t5 6 7 8\t1");
  EXPECT_EQ(sent[0].target, context);
  EXPECT_EQ(sent[0].param, 1);
  EXPECT_EQ(sent[0].value, 1);
  EXPECT_EQ(sent[1].text, "");
  EXPECT_EQ(sent[1].value, 0) << "an empty list";
}

TEST_F(CustomExceptionsDlg, F1AndHelpButtonOpenTheHelpTopic) {
  std::vector<std::string> opened;
  SetShellOpener([&](const char* target, VoOpenKind) {
    opened.push_back(target);
    return true;
  });
  UseStrings("dCEDialogHelp =\n{\n\teng = \"https://help.example/exceptions\"\n}\n");
  for (bool showHelp : {true, false}) {
    Open("", showHelp);
    wxCommandEvent f1(wxEVT_MENU, wxID_HELP);
    dialog->ProcessWindowEvent(f1);
    if (showHelp) Click(wxID_HELP);
    dialog->Destroy();
    VoPumpEvents();
  }
  SetShellOpener({});
  EXPECT_EQ(opened, std::vector<std::string>(3, "https://help.example/exceptions"));
}

// ---- The banner ----

namespace {

wxImage RenderBanner(VowxTavik3ToolsTopPane& pane, const wxSize& size) {
  wxBitmap target(size.x, size.y, 24);
  {
    wxMemoryDC dc(target);
    pane.Draw(dc, size);
  }
  return target.ConvertToImage();
}

}  // namespace

TEST(ToolsTopPane, PlainBarInTheBannerColourWithoutItsPicture) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "banner");
  auto* pane = new VowxTavik3ToolsTopPane(frame, 10617);
  EXPECT_EQ(pane->GetMinSize().y, 20);
  EXPECT_FALSE(pane->GetBannerImage().IsOk()) << "no Rainbow.png beside the tests";
  const wxImage plain = RenderBanner(*pane, wxSize(120, 20));
  for (int x : {0, 10, 60, 119}) EXPECT_TRUE(VoPixelNear(plain, x, 10, wxColour(0, 43, 71), 2));

  UseStrings("BannerColor1 =\n{\n\teng = \"200 10 20\"\n}\n");
  EXPECT_TRUE(VoPixelNear(RenderBanner(*pane, wxSize(50, 20)), 25, 5, wxColour(200, 10, 20), 2));
  UseStrings("BannerColor1 =\n{\n\teng = \"no colour\"\n}\n");
  EXPECT_TRUE(VoPixelNear(RenderBanner(*pane, wxSize(50, 20)), 25, 5, wxColour(0, 43, 71), 2));
  VoLanguage::DeleteInstance();
  frame->Destroy();
}

TEST(ToolsTopPane, PictureStretchesToTheWidthLessTwentyAndCentresVertically) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);  // as at start-up
  const wxString before = wxGetCwd();
  const wxString folder = wxFileName::CreateTempFileName("vo-banner");
  wxRemoveFile(folder);
  wxMkdir(folder);
  wxSetWorkingDirectory(folder);
  wxImage rainbow(7, 30);
  rainbow.SetRGB(wxRect(0, 0, 7, 30), 255, 255, 0);
  rainbow.SaveFile("Rainbow.png", wxBITMAP_TYPE_PNG);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "banner");
  auto* pane = new VowxTavik3ToolsTopPane(frame, 10617);
  wxSetWorkingDirectory(before);
  wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
  ASSERT_TRUE(pane->GetBannerImage().IsOk());

  const wxColour banner(0, 43, 71), yellow(255, 255, 0);
  // Taller than the pane: clipped at both edges, so it fills the height between x 10 and 189.
  const wxImage wide = RenderBanner(*pane, wxSize(200, 20));
  for (auto [x, want] : {std::pair{9, banner}, {10, yellow}, {100, yellow}, {189, yellow}, {190, banner}}) {
    EXPECT_TRUE(VoPixelNear(wide, x, 0, want, 2)) << x;
    EXPECT_TRUE(VoPixelNear(wide, x, 19, want, 2)) << x;
  }
  // A pane too narrow for the picture is a plain bar.
  for (int width : {20, 15, 1}) {
    const wxImage narrow = RenderBanner(*pane, wxSize(width, 20));
    EXPECT_TRUE(VoPixelNear(narrow, width - 1, 10, banner, 2)) << width;
  }
  frame->Destroy();
  VoPumpEvents();
}
