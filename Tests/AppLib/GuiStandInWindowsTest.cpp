// The stand-in library with its default scenario, bound as the program binds it, driving the
// framework's own windows and images: close requests and the image exchange.
#include <wx/listbox.h>
#include <wx/weakref.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "VoBoundStandIn.h"
#include "VowxAppImage.h"
#include "VowxFrame.h"
#include "VowxModalDialog.h"
#include "VowxSearchProfileDialog.h"

namespace fs = std::filesystem;

namespace {

class StandInWindows : public VoBoundStandInTest {
protected:
  // The journal's message lines of these ids, without the time: "Received 4962 <target> ...".
  std::vector<std::string> Journal(std::initializer_list<int> ids) {
    std::vector<std::string> lines;
    for (const std::string& line : StandInJournalLines(folder)) {
      for (int id : ids) {
        for (const char* kind : {"Received\t", "Sent\t"}) {
          if (line.rfind(kind + std::to_string(id) + "\t", 0) == 0) lines.push_back(line);
        }
      }
    }
    return lines;
  }
};

TEST_F(StandInWindows, WindowsWithACommIdCloseWhenTheyAsk) {
  wxWeakRef<VowxSearchProfileDialog> search = new VowxSearchProfileDialog(nullptr, VoCommId(4711));
  search->Show();
  auto* list = wxDynamicCast(search->FindWindow(VowxSearchProfileDialog::IdList), wxListBox);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 3u) << "the scenario's search rows";
  search->wxWindow::Close();
  VoPumpEvents();
  EXPECT_FALSE(search) << "the library's 1101 closed it";

  wxWeakRef<VowxFrame> frame = new VowxFrame(VoCommId(4712), nullptr, wxID_ANY, "Viewer",
                                             wxDefaultPosition, wxSize(300, 200),
                                             wxDEFAULT_FRAME_STYLE, "viewer");
  frame->Show();
  frame->wxWindow::Close();
  VoPumpEvents();
  EXPECT_FALSE(frame);

  VowxModalDialog modal(VoCommId(4713), nullptr, wxID_ANY, "Modal, asking");
  // Should no answer come, the loop still ends and the test fails instead of hanging.
  wxTimer rescue;
  rescue.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (modal.IsModal()) modal.EndModal(wxID_ABORT);
  });
  rescue.StartOnce(10000);
  wxTheApp->CallAfter([&] { modal.wxWindow::Close(); });
  EXPECT_EQ(modal.ShowModal(), wxID_CLOSE);

  std::vector<std::string> expected;
  for (int window : {4711, 4712, 4713}) {
    expected.push_back("Received\t1101\t" + std::to_string(window) + "\t0\t0\t");
    expected.push_back("Sent\t1101\t" + std::to_string(window) + "\t0\t0\t");
  }
  EXPECT_EQ(Journal({1101}), expected);
}

// Shows every image size the library answers, as the colour-match preview does.
class PreviewHolder : public VoCommObject {
public:
  PreviewHolder(VoCommId id, wxStaticBitmap* control) : VoCommObject(id), control(control) {}
  void HandleMessage(const VoCommMessage& message) override {
    int w = -1, h = -1;
    if (message.GetId() != MsgImageSize || message.GetTarget() != GetCommId()) return;
    if (sscanf(message.GetText().GetCString(), "%d %d", &w, &h) != 2) w = h = -1;
    ShowAppImage(control, GetCommId(), wxSize(w, h), wxPoint(0, 0));
  }

private:
  wxStaticBitmap* control;
};

TEST_F(StandInWindows, AnImageRequestShowsTheLibrarysPictureAfterOneRound) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(700, 500));
  auto* control = new wxStaticBitmap(frame, wxID_ANY, wxNullBitmap, wxPoint(0, 0), wxSize(600, 400));
  frame->Show();
  PreviewHolder preview(VoCommId(4344), control);
  preview.SendToApp(VoCommMessage(MsgImageSize, VoCommId(4344), 0, "500 300", 0));

  // Asked, answered with a size inside, announced and fetched; the announcement is not
  // answered again.
  std::vector<std::string> lines = Journal({MsgImageSize, MsgImagePixels});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Received\t4962\t4344\t0\t0\t500 300");
  EXPECT_EQ(lines[1], "Sent\t4962\t4344\t0\t0\t400 300");
  EXPECT_EQ(lines[2], "Received\t4962\t4344\t0\t0\t400 300");
  EXPECT_EQ(lines[3].rfind("Received\t4963\t4344\t", 0), 0u) << lines[3];
  EXPECT_EQ(lines[3].substr(lines[3].rfind('\t') + 1), "0 0 400 300");

  wxImage shown = control->GetBitmap().ConvertToImage();
  ASSERT_EQ(shown.GetSize(), wxSize(400, 300));
  EXPECT_TRUE(VoPixelNear(shown, 5, 5, *wxWHITE)) << "the mark at the top left";
  EXPECT_TRUE(VoPixelNear(shown, 399, 150, wxColour(255, 128, 96)));
  EXPECT_TRUE(VoPixelNear(shown, 200, 299, wxColour(128, 255, 96)));
}

}  // namespace
