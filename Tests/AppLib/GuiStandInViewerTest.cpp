// The profile viewer on real profiles: the stand-in library, bound as the program binds it,
// reads the profiles of the system's colour folder and fills the real viewer window.
#include <wx/listctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VoBoundStandIn.h"
#include "VowxApp.h"
#include "VowxBook.h"
#include "VowxFileDropTarget.h"
#include "VowxGraphPane.h"
#include "VowxViewICCDialog.h"
#include "VowxViewICC_wdr.h"
#include "wxVoViewICCGraphPanel.h"
#include "wxVoViewICCHeaderPanel.h"
#include "wxVoViewICCHexDumpPanel.h"
#include "wxVoViewICCTextDumpPanel.h"

namespace fs = std::filesystem;

namespace {

// The row counts, tag sizes and byte offsets expected below belong to the exact profiles installed
// here.
const fs::path kProfiles = "/usr/share/color/icc";

// Opens a viewer for each 4985, as the main window does.
class ViewerHost : public VoCommObject {
public:
  ViewerHost() : VoCommObject(0, true) {}
  void HandleMessage(const VoCommMessage& message) override {
    if (message.GetId() != VowxViewICCDialog::kMsgOpen) return;
    // The 64-bit parameter carries the new viewer's handle; the library's later messages for that
    // viewer are targeted at it.
    auto* viewer = new VowxViewICCDialog(nullptr, static_cast<VoCommId>(message.GetParam64()));
    viewer->Show();
    viewers.push_back(viewer);
  }
  void Open(const fs::path& path) {
    // Callers look at viewers as soon as this returns, so they rely on the library answering
    // within the send.
    SendToApp(VoCommMessage(VowxViewICCDialog::kMsgOpenFile, 0, 0, path.c_str()));
  }
  // A weak reference turns null when its viewer is destroyed but keeps its place, so size() counts
  // the viewers ever opened, not those still open.
  std::vector<wxWeakRef<VowxViewICCDialog>> viewers;
};

class StandInViewer : public VoBoundStandInTest {
protected:
  VowxViewICCDialog* OpenSRGB() {
    host.Open(kProfiles / "sRGB.icc");
    return host.viewers.empty() ? nullptr : host.viewers.back().get();
  }
  static wxListCtrl* List(VowxViewICCDialog* viewer) {
    return wxDynamicCast(viewer->FindWindow(IdViewICCTagList), wxListCtrl);
  }
  // Selects the tag row as a click does; the library answers inside the selection event.
  static void SelectRow(VowxViewICCDialog* viewer, long row) {
    // Clearing all rows first leaves one row selected and makes the target row change state even
    // if it was selected before; without a change there would be no selection event to ask the
    // library.
    wxListCtrl* list = List(viewer);
    for (long other = 0; other < list->GetItemCount(); ++other)
      list->SetItemState(other, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
  static long FindRow(VowxViewICCDialog* viewer, const char* signature) {
    wxListCtrl* list = List(viewer);
    // Starts at 1 because row 0 stands for the profile header; column 1 holds the tag signature.
    // Gives -1 when the profile has no such tag.
    for (long row = 1; row < list->GetItemCount(); ++row)
      if (list->GetItemText(row, 1) == signature) return row;
    return -1;
  }
  // Picks the choice's second item, the chosen tag as a hex dump, as the user does.
  static void ChooseHexDump(VowxViewICCDialog* viewer) {
    auto* choice = wxDynamicCast(viewer->FindWindow(IdViewICCChoice), wxChoice);
    // SetSelection() sends no event, so the choice event is built and processed by hand.
    choice->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, IdViewICCChoice);
    chosen.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(chosen);
  }
  static wxVoViewICCPanel* ShownPanel(VowxViewICCDialog* viewer) {
    VowxBook* book = viewer->GetBook();
    // A negative selection means the book shows no page. The cast relies on the book holding only
    // viewer panels.
    return book->GetSelection() < 0 ? nullptr
                                    : static_cast<wxVoViewICCPanel*>(book->GetPage(book->GetSelection()));
  }
  // What the panel's field shows once the main loop has put in all of a long text.
  static std::string PanelText(wxWindow* panel) {
    VoPumpEvents();
    // A null panel, or one without the text field, yields a marker text, so a comparison fails
    // readably instead of crashing.
    auto* text = wxDynamicCast(panel ? panel->FindWindow(IdViewICCText) : nullptr, wxTextCtrl);
    return text ? VoUtf8(text->GetValue()) : std::string("(no text panel)");
  }

  ViewerHost host;
};

TEST_F(StandInViewer, TheSRGBProfileShowsItsTagsHeaderDescriptionAndRedCurve) {
  VowxViewICCDialog* viewer = OpenSRGB();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(VoUtf8(viewer->GetTitle()), "sRGB.icc");
  ASSERT_EQ(List(viewer)->GetItemCount(), 13) << "the header row and the 12 tags";
  // Row 2 is the second tag, as row 0 is the header; column 1 gives the signature and column 5 the
  // description.
  EXPECT_EQ(VoUtf8(List(viewer)->GetItemText(2, 1)), "desc");
  EXPECT_EQ(VoUtf8(List(viewer)->GetItemText(2, 5)), "sRGB");
  EXPECT_NE(VoUtf8(static_cast<wxTextCtrl*>(viewer->FindWindow(IdViewICCStatus))->GetValue())
                .find("12 tags"),
            std::string::npos);
  auto* choice = wxDynamicCast(viewer->FindWindow(IdViewICCChoice), wxChoice);
  ASSERT_EQ(choice->GetCount(), 2u);
  EXPECT_EQ(choice->GetSelection(), 0);

  wxVoViewICCPanel* header = ShownPanel(viewer);
  ASSERT_NE(wxDynamicCast(header, wxVoViewICCHeaderPanel), nullptr);
  EXPECT_NE(PanelText(header).find("Device class: mntr\n"), std::string::npos) << PanelText(header);

  SelectRow(viewer, FindRow(viewer, "desc"));
  wxVoViewICCPanel* text = ShownPanel(viewer);
  ASSERT_NE(wxDynamicCast(text, wxVoViewICCTextDumpPanel), nullptr);
  EXPECT_EQ(PanelText(text), "sRGB");

  SelectRow(viewer, FindRow(viewer, "rTRC"));
  auto* graph = wxDynamicCast(ShownPanel(viewer), wxVoViewICCGraphPanel);
  ASSERT_NE(graph, nullptr);
  // Gives the chart a real size, and the pump lets the layout and pending events settle before it
  // is rendered.
  viewer->SetSize(800, 700);
  viewer->Layout();
  VoPumpEvents();
  const wxImage chart = graph->GetChart()->RenderBitmap().ConvertToImage();
  ASSERT_TRUE(chart.IsOk());
  // The sRGB curve runs below the grey diagonal: at x = 0.5 it stands at 0.21.
  const int w = chart.GetWidth(), h = chart.GetHeight();
  // Stays 0 if the column holds no red pixel, which the height check below then rejects.
  int red = 0;
  for (int y = 0; y < h; ++y) {
    // wxImage data is three bytes per pixel, row after row from the top; w / 2 picks the column at
    // x = 0.5.
    const unsigned char* p = chart.GetData() + 3 * (y * w + w / 2);
    // Rows count downwards, so h - 1 - y turns one into a height above the bottom: with h = 500,
    // row 392 gives 107, which is 0.214 * 500. The lowest red pixel wins.
    if (p[0] > 150 && p[1] < 80 && p[2] < 80) red = h - 1 - y;
  }
  // The tolerance of a twentieth of the height leaves room for the line's width, yet stays far
  // from the diagonal at 0.5 * h.
  EXPECT_NEAR(red, 0.214 * h, 0.05 * h) << "the red curve's height in the middle of " << w << "x" << h;

  SelectRow(viewer, 0);
  // Compares pointers: the book must bring back the very panel it showed first, not build a second
  // one.
  EXPECT_EQ(ShownPanel(viewer), header) << "the header row shows the header again";

  // The choice's second item shows the chosen tag as a hex dump.
  SelectRow(viewer, FindRow(viewer, "rTRC"));
  ChooseHexDump(viewer);
  wxVoViewICCPanel* hex = ShownPanel(viewer);
  ASSERT_NE(wxDynamicCast(hex, wxVoViewICCHexDumpPanel), nullptr);
  // 57 characters cover the offset with its two spaces (10) and sixteen two-digit bytes with
  // fifteen spaces between them (47).
  EXPECT_EQ(PanelText(hex).substr(0, 57), "00000000  63 75 72 76 00 00 00 00 00 00 04 00 00 00 00 05");
}

// The largest tag of a real printer profile shows whole as a hex dump, down to its last byte.
TEST_F(StandInViewer, ATagOfTwoHundredKilobytesShowsItsWholeHexDump) {
  host.Open(kProfiles / "ITULab.icc");
  ASSERT_FALSE(host.viewers.empty());
  VowxViewICCDialog* viewer = host.viewers.back().get();
  const long row = FindRow(viewer, "A2B0");
  ASSERT_GT(row, 0);
  ASSERT_EQ(VoUtf8(List(viewer)->GetItemText(row, 3)), "215698");
  SelectRow(viewer, row);
  ChooseHexDump(viewer);
  wxVoViewICCPanel* hex = ShownPanel(viewer);
  ASSERT_NE(wxDynamicCast(hex, wxVoViewICCHexDumpPanel), nullptr);
  const std::string dump = PanelText(hex);
  // One line per sixteen bytes, rounded up: 13,481 full lines hold 215,696 bytes and one more
  // holds the last two, 13,482 in all.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), (215698 + 15) / 16);
  // 215,698 bytes: the last line holds the two bytes from offset 0x34A90.
  const size_t last = dump.rfind('\n', dump.size() - 2) + 1;
  EXPECT_EQ(dump.substr(last, 10), "00034A90  ");
  // Offset and spaces 10, sixteen three-character byte columns 48 (padded on this short line), a
  // gap of 1, two characters for the two bytes and the line break: 62.
  EXPECT_EQ(dump.size() - last, 10 + 48 + 1 + 2 + 1u);
  EXPECT_EQ(dump.find("more bytes"), std::string::npos);
}

// The viewer's Commit brings back the text of the panel shown, with the user's edit: all of a
// real tag's dump, not what a field once cut.
TEST_F(StandInViewer, CommitBringsBackTheWholeDumpWithTheEdit) {
  host.Open(kProfiles / "ITULab.icc");
  ASSERT_FALSE(host.viewers.empty());
  VowxViewICCDialog* viewer = host.viewers.back().get();
  SelectRow(viewer, FindRow(viewer, "A2B0"));
  ChooseHexDump(viewer);
  wxVoViewICCPanel* hex = ShownPanel(viewer);
  // Taken before the edit: PanelText() pumps events until the whole dump is in the field, so the
  // insertion point set next is the dump's real end.
  const std::string dump = PanelText(hex);
  auto* field = wxDynamicCast(hex->FindWindow(IdViewICCText), wxTextCtrl);
  ASSERT_NE(field, nullptr);
  field->SetInsertionPointEnd();
  field->WriteText("Z");
  auto* commit = viewer->FindWindow(IdViewICCCommit);
  wxCommandEvent click(wxEVT_BUTTON, IdViewICCCommit);
  click.SetEventObject(commit);
  commit->GetEventHandler()->ProcessEvent(click);
  VoPumpEvents();
  // A journal line gives the direction, message id, target handle and two numbers before the text,
  // all tab-separated; matching this prefix keeps only what this panel sent back.
  const std::string back = "Received\t4989\t" + std::to_string(hex->GetCommId()) + "\t0\t0\t";
  std::vector<std::string> commits;
  for (const std::string& line : StandInJournalLines(folder))
    if (line.rfind(back, 0) == 0) commits.push_back(line.substr(back.size()));
  ASSERT_EQ(commits.size(), 1u);
  // The commit is longer than the dump by the one typed letter and by one character per line
  // break, since a break takes two characters in the journal.
  EXPECT_EQ(commits[0].size(), dump.size() + 1 + std::count(dump.begin(), dump.end(), '\n'))
      << "the journal writes each line break as \\n";
  EXPECT_EQ(commits[0].substr(commits[0].size() - 5), "..\\nZ") << "the last line, then the edit";
}

TEST_F(StandInViewer, DamagedCopiesShowAnErrorAndOpenNoViewer) {
  std::ifstream in((kProfiles / "sRGB.icc").string(), std::ios::binary);
  const std::vector<char> good((std::istreambuf_iterator<char>(in)), {});
  // The patches below write at fixed offsets and one expected message names this size, so a
  // different sRGB.icc stops the test here.
  ASSERT_EQ(good.size(), 6922u);
  auto write = [&](const char* name, std::vector<char> bytes) {
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // its path is used.
    std::ofstream((folder / name).string(), std::ios::binary).write(bytes.data(), bytes.size());
    return folder / name;
  };
  // Takes a literal of four characters plus its terminator as an array, so zero bytes inside it
  // survive; only the four are copied.
  auto patched = [&](size_t offset, const char (&value)[5]) {
    std::vector<char> bytes = good;
    std::memcpy(&bytes[offset], value, 4);
    return bytes;
  };
  // The tag count at 128 becomes 0x10000 = 65536. The eighth 12-byte entry starts at 132 + 84 =
  // 216; its offset field, at 220, becomes 0x1A00 = 6656, leaving just 266 of the 6922 bytes for
  // that tag.
  const struct {
    fs::path file;
    const char* reason;
  } kCases[] = {
      {write("truncated.icc", std::vector<char>(good.begin(), good.begin() + 2000)),
       "its header gives 6922 bytes, the file holds 2000"},
      {write("tags.icc", patched(128, "\x00\x01\x00\x00")), "its table of 65536 tags runs past its end"},
      {write("offset.icc", patched(132 + 7 * 12 + 4, "\x00\x00\x1A\x00")),
       "its tag \"rTRC\" lies past its end"},
      {write("measurements.icc", patched(36, "CGAT")), "it is not an ICC profile"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file.string());
    VoSeenMessageBox seen;
    // The hook answers the modal message box with OK, so the test doesn't block, and fails if no
    // box appears.
    wxTEST_DIALOG(host.Open(c.file), VoExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.shown, 1);
    EXPECT_NE(seen.message.find(c.file.filename().string()), std::string::npos) << seen.message;
    EXPECT_NE(seen.message.find(c.reason), std::string::npos) << seen.message;
    EXPECT_NE(seen.style & wxICON_ERROR, 0);
    EXPECT_TRUE(host.viewers.empty());
  }
  EXPECT_NE(OpenSRGB(), nullptr) << "the library goes on working";
}

TEST_F(StandInViewer, AProfileDroppedOnAViewerOpensAnotherAndAClosedViewerIsForgotten) {
  VowxViewICCDialog* first = OpenSRGB();
  ASSERT_NE(first, nullptr);
  auto* target = dynamic_cast<VowxFileDropTarget*>(first->GetDropTarget());
  ASSERT_NE(target, nullptr);
  wxArrayString files;
  files.push_back((kProfiles / "Gray.icc").string());
  target->OnDropFiles(5, 5, files);
  // Runs one application tick by hand, so the drop is dealt with before the viewers are counted,
  // without waiting for the timer.
  wxTimerEvent tick(VowxApp::Instance()->GetTickTimer());
  VowxApp::Instance()->OnTick(tick);
  ASSERT_EQ(host.viewers.size(), 2u);
  VowxViewICCDialog* gray = host.viewers[1];
  EXPECT_NE(gray->GetCommId(), first->GetCommId());
  EXPECT_EQ(VoUtf8(gray->GetTitle()), "Gray.icc");
  EXPECT_EQ(List(gray)->GetItemCount(), 6);
  EXPECT_EQ(List(first)->GetItemCount(), 13) << "the first viewer keeps its profile";

  // Kept before closing, because gray is a plain pointer and must not be used once the window is
  // destroyed.
  const VoCommId closed = gray->GetCommId();
  gray->wxWindow::Close();
  VoPumpEvents();
  // The pump lets the close request be answered and the window be deleted; the weak reference then
  // reads null.
  EXPECT_FALSE(host.viewers[1]) << "the library agreed to the close";
  SelectRow(first, 2);
  EXPECT_EQ(PanelText(ShownPanel(first)), "sRGB");
  // Requests for the closed viewer find nothing to show.
  host.SendToApp(VoCommMessage(MsgViewerTagSelected, closed, 1));
  // The closed viewer's null entry still counts, so 2 means the request opened no third viewer.
  EXPECT_EQ(host.viewers.size(), 2u);
}

}  // namespace
