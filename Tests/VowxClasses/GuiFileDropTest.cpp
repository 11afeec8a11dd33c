/*
 * Dropped files are checked on their way from the drop target to the library. A drop queues one
 * message per path in the application, each with the id, target, param and value given at
 * installation and the path as its text. Nothing leaves the queue until a tick, which the fixture
 * raises by hand, so a test has to tick before it looks at the recorded calls. While a request is
 * open, a tick leaves the queue waiting.
 */
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxApp.h"
#include "VowxFileDropTarget.h"
#include "VowxMessageIds.h"

namespace {

constexpr int32_t kOpenFile = 6;

class FileDrop : public testing::Test {
protected:
  void SetUp() override {
    library.recordIdle = false;
    frame = new wxFrame(nullptr, wxID_ANY, "drop");
    frame->Show();
  }
  void TearDown() override {
    // Destroying a top-level window only schedules its deletion; pumping the events carries it out
    // before the next test starts.
    frame->Destroy();
    VoPumpEvents();
  }
  void Tick() {
    wxTimerEvent event(VowxApp::Instance()->GetTickTimer());
    VowxApp::Instance()->OnTick(event);
  }
  VowxFileDropTarget* Target() { return dynamic_cast<VowxFileDropTarget*>(frame->GetDropTarget()); }
  static wxArrayString Names(std::initializer_list<const char*> paths) {
    wxArrayString names;
    for (const char* path : paths) names.push_back(wxString::FromUTF8(path));
    return names;
  }

  VoFakeLibrary library;
  wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(FileDrop, EachPathBecomesOneMessageThatTheNextTickSends) {
  InstallFileDropTarget(frame, kOpenFile, VoTarget(0x7001), 5, 9);
  ASSERT_NE(Target(), nullptr);
  // The literal is split after \xBC because the f that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_TRUE(Target()->OnDropFiles(10, 20, Names({"/home/u/Pr\xC3\xBC" "fung.icc", "/tmp/b c/Two.tif"})));
  EXPECT_TRUE(library.calls.empty()) << "nothing is sent at the drop";
  EXPECT_EQ(VowxApp::Instance()->GetPostQueueCount(), 2);

  Tick();
  const std::vector<VoFakeCall> sent = library.Calls(kOpenFile);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "/home/u/Pr\xC3\xBC" "fung.icc");
  EXPECT_EQ(sent[1].text, "/tmp/b c/Two.tif");
  for (const VoFakeCall& call : sent) {
    EXPECT_EQ(call.target, VoTarget(0x7001));
    EXPECT_EQ(call.param, 5);
    EXPECT_EQ(call.value, 9);
  }
}

TEST_F(FileDrop, AnEmptyDropPostsNothingAndASecondInstallReplacesTheFirst) {
  InstallFileDropTarget(frame, kOpenFile, VoTarget(1), 0, 0);
  EXPECT_TRUE(Target()->OnDropFiles(0, 0, wxArrayString()));
  EXPECT_EQ(VowxApp::Instance()->GetPostQueueCount(), 0);

  InstallFileDropTarget(frame, 4711, VoTarget(2), 0, 0);
  EXPECT_EQ(Target()->GetMessageId(), 4711);
  Target()->OnDropFiles(0, 0, Names({"/x"}));
  Tick();
  EXPECT_EQ(library.Count(kOpenFile), 0);
  ASSERT_EQ(library.Count(4711), 1);
  EXPECT_EQ(library.Calls(4711)[0].target, VoTarget(2));
  InstallFileDropTarget(nullptr, kOpenFile, VoTarget(1), 0, 0);
}

TEST_F(FileDrop, ADropDuringARequestWaitsForTheFirstTickAfterIt) {
  InstallFileDropTarget(frame, kOpenFile, VoTarget(3), 0, 0);
  // 99 is a count the callback cannot produce here, so the check for 0 also fails if the callback
  // never ran.
  size_t sentWhileOpen = 99;
  wxTEST_DIALOG(library.Send(MsgInfo, VoCommId(), 0, "Busy"),
                VoExpectMessageBox(wxID_OK, nullptr, [&] {
                  Target()->OnDropFiles(0, 0, Names({"/a", "/b"}));
                  Tick();
                  sentWhileOpen = library.Calls(kOpenFile).size();
                }));
  EXPECT_EQ(sentWhileOpen, 0u);
  Tick();
  ASSERT_EQ(library.Count(kOpenFile), 2);
  EXPECT_EQ(library.Calls(kOpenFile)[1].text, "/b");
}
