#include <gtest/gtest-spi.h>
#include <wx/notebook.h>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxBook.h"
#include "VowxTavik_wdr.h"

namespace {

wxSizer* TwoButtons(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxButton(parent, 10201, "One", wxDefaultPosition, wxSize(200, 40)), 0, wxALL, 5);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(parent, 10203, "Two"), 1, wxGROW | wxALL, 10);
  top->Add(row, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

struct Host {
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(50, 50));
  ~Host() { dialog->Destroy(); }
};

} // namespace

TEST(LayoutContract, SetSizerFalseLeavesTheParentAlone) {
  for (bool fit : {false, true}) {
    Host host;
    const wxSize before = host.dialog->GetSize();
    wxSizer* top = TwoButtons(host.dialog, fit, false);
    EXPECT_EQ(host.dialog->GetSizer(), nullptr);
    EXPECT_EQ(host.dialog->GetSize(), before);
    delete top;
  }
}

TEST(LayoutContract, FitGivesTheParentTheLayoutsMinimumSize) {
  Host host;
  wxSizer* top = TwoButtons(host.dialog, true, true);
  EXPECT_EQ(host.dialog->GetSizer(), top);
  EXPECT_EQ(host.dialog->GetClientSize(), top->GetMinSize());
}

TEST(LayoutContract, TheCheckerReadsClassLabelAndSizerItem) {
  Host host;
  TwoButtons(host.dialog, false, true);
  const VoLayoutItem table[] = {
      {.id = 10201, .kind = "wxButton", .label = "One", .sizer = "V", .proportion = 0, .flags = wxALL,
       .border = 5, .size = {200, 40}},
      {.id = 10203, .kind = "wxButton", .label = "Two", .sizer = "H", .proportion = 1,
       .flags = wxGROW | wxALL, .border = 10},
  };
  VoCheckLayout(host.dialog, table);

  // Each row that differs from the layout in one field fails once, naming what differs.
  const struct {
    VoLayoutItem row;
    const char* says;
  } kWrong[] = {
      {{.id = 10999}, "no window with"},
      {{.id = 10201, .kind = "wxToggleButton"}, "wxToggleButton"},
      {{.id = 10201, .label = "Uno"}, "Uno"},
      {{.id = 10203, .sizer = "V"}, "VoSizerKind"},
      {{.id = 10203, .proportion = 0}, "proportion"},
      {{.id = 10203, .flags = wxGROW}, "sizer flags"},
      {{.id = 10203, .border = 5}, "border"},
      {{.id = 10201, .size = {200, 30}}, "height"},
      {{.id = 10201, .size = {150, -1}}, "width"},
      {{.id = 10201, .style = wxBU_EXACTFIT}, "style bits"},
      {{.id = 10203, .kind = "V", .up = 1}, "VoSizerKind(nested)"},
  };
  for (const auto& wrong : kWrong) {
    const VoLayoutItem rows[] = {wrong.row};
    EXPECT_NONFATAL_FAILURE(VoCheckLayout(host.dialog, rows), wrong.says);
  }
}

TEST(LayoutContract, NestedPagesArePlainUnselectedPanels) {
  Host host;
  auto* book = new VowxBook(host.dialog, 10236);
  wxWindow* first = VoAddLayoutPage(book, "A", TwoButtons);
  VoAddLayoutPage(book, "B", TwoButtons);
  EXPECT_EQ(VoControlText(book), "A|B");
  // A panel as the toolkit knows it (its own kind of page only keeps the keyboard as it is added).
  EXPECT_EQ(VoUtf8(first->GetClassInfo()->GetClassName()), "wxPanel");
  EXPECT_NE(dynamic_cast<wxPanel*>(first), nullptr);
  EXPECT_EQ(first->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxBORDER_MASK), wxTAB_TRAVERSAL | wxBORDER_NONE);
  EXPECT_NE(first->GetSizer(), nullptr);
  EXPECT_EQ(book->GetSelection(), 0);
}

// The toolkit's notebook focuses the first page it is given; pages built while the program idles
// must leave the keyboard in the control the user works in (and a window without it behind).
TEST(LayoutContract, AddingAPageLeavesTheKeyboardWhereItIs) {
  for (auto add : {VoAddLayoutPage, VoAddScrolledLayoutPage}) {
    Host host;
    auto* field = new wxTextCtrl(host.dialog, wxID_ANY);
    auto* book = new wxNotebook(host.dialog, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(field);
    sizer->Add(book, 1, wxGROW);
    host.dialog->SetSizer(sizer);
    host.dialog->SetSize(wxSize(500, 400));
    host.dialog->Show();
    field->SetFocus();
    ASSERT_EQ(wxWindow::FindFocus(), field);
    add(book, "A", TwoButtons);
    add(book, "B", TwoButtons);
    EXPECT_EQ(book->GetSelection(), 0);
    EXPECT_EQ(wxWindow::FindFocus(), field);
    // Chosen by the user, a page takes the keyboard as before.
    book->SetSelection(1);
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus && book->GetPage(1)->IsDescendant(focus));
  }
}

TEST(LayoutContract, APublishedSizerIsForgottenWithItsPage) {
  wxSizer* published = nullptr;
  Host host;
  auto* page = new wxPanel(host.dialog);
  wxSizer* top = TwoButtons(page, false, true);
  VoPublishSizer(published, top, page);
  EXPECT_TRUE(VoPublished(published, "V", {10201, 10203}));

  // A later page publishes its own; destroying the earlier one then changes nothing.
  auto* later = new wxPanel(host.dialog);
  wxSizer* laterTop = TwoButtons(later, false, true);
  VoPublishSizer(published, laterTop, later);
  page->Destroy();
  VoPumpEvents();
  EXPECT_EQ(published, laterTop);
  later->Destroy();
  VoPumpEvents();
  EXPECT_EQ(published, nullptr);
}
