// The main window's library messages: task contexts, the routing to the task handlers and the
// member objects, the information row and status rows, and the window-level requests.
#include <wx/dcmemory.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

#include <cstring>

#include "VoDebug.h"
#include "VoMainWindowFixture.h"
#include "VowxBannerBottomPane.h"
#include "VowxColorMatchObj.h"
#include "VowxColorSelectControl.h"
#include "VowxColorSpecDlg.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxFileDropTarget.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxSearchProfileDialog.h"
#include "VowxTavik_wdr.h"

namespace {

using W = VowxTavik3Dlg;

// The tests send this handle as the batch object's context and then use it as a message target. It
// differs from the handles the fixture gives the other contexts, so a routing result can be traced
// to the batch alone.
constexpr VoCommId kBatchHandle = 200010;
// MemberDeliveries switches this debug channel on to make the member objects write their " handles
// " lines. Were the objects to write on another channel, the counts would stay empty.
constexpr int kCallUIChannel = 5;

// Fixture for the tests below. It adds a way to reach a known state with the contexts bound, and
// short forms for reading a task's handle and a control's text.
class MainWindowMessages : public VoMainWindowTest {
protected:
  // Every context bound: each task's first page visited once, and the batch context sent.
  void BindAllContexts() {
    // Showing a page is what gets its task a context. The batch context does not come this way, so
    // the next line sends it by hand under a known handle.
    for (int page : {1, 4, 6, 11, 14, 15, 19, 20, 21}) window->ShowPage(page, 0);
    library.Send(MsgBatchTask, 0, kBatchHandle);
    window->ShowPage(0, 0);
    // Binding produces traffic of its own. Both logs are emptied last, after the return to page 0,
    // so that a test sees just the messages it causes itself.
    window->handled.clear();
    library.Clear();
  }
  VoCommId Handle(W::Task task) const { return window->GetTaskHandle(task); }
  std::string Text(int id) const { return Control(id).GetString().GetCString(); }
};

// The member objects note each message they handle on the debug output: counts per class.
struct MemberDeliveries {
  // The channel goes on before the capture starts. googletest allows one stderr capture at a time,
  // so Stop() must run before another object of this type is made.
  MemberDeliveries() {
    SetChannelEnabled(kCallUIChannel, true);
    testing::internal::CaptureStderr();
  }
  // Switches the channel off even if the test leaves early. It does not end the capture; that is
  // done by Stop().
  ~MemberDeliveries() { SetChannelEnabled(kCallUIChannel, false); }
  // Ends the capture and turns the text into counts. Call it once, after the messages under test
  // and before reading counts, which is empty until then.
  void Stop() {
    const std::string out = testing::internal::GetCapturedStderr();
    SetChannelEnabled(kCallUIChannel, false);
    // The class name is what stands between the start of the line and " handles ". Two lines
    // beginning "VowxKBXBatchObj handles " give counts["VowxKBXBatchObj"] == 2. A class that
    // handled nothing has no key at all, rather than a zero.
    for (size_t at = out.find(" handles "); at != std::string::npos; at = out.find(" handles ", at + 1)) {
      // The first line has no newline before it, so rfind finds nothing and the name starts at 0.
      const size_t start = out.rfind('\n', at) == std::string::npos ? 0 : out.rfind('\n', at) + 1;
      ++counts[out.substr(start, at - start)];
    }
  }
  std::map<std::string, int> counts;
};

// Gives the picture of a static bitmap control. An id that is missing or belongs to another kind
// of control gives the null bitmap, which SamePicture treats as equal to "no picture".
wxBitmap Icon(wxWindow* window, int id) {
  auto* icon = dynamic_cast<wxStaticBitmap*>(window->FindWindow(id));
  return icon ? icon->GetBitmap() : wxNullBitmap;
}

// Whether two bitmaps show the same pixels (null and null count as the same).
bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
  // With at least one null bitmap there are no pixels to convert: two nulls are equal, a null and
  // a real picture are not.
  if (!a.IsOk() || !b.IsOk()) return a.IsOk() == b.IsOk();
  const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
  // The sizes are compared first, so memcmp reads the same length from both buffers. wxImage keeps
  // three bytes of RGB per pixel and its alpha apart, so a difference in transparency alone is not
  // noticed.
  return x.GetSize() == y.GetSize() &&
         std::memcmp(x.GetData(), y.GetData(), size_t(x.GetWidth()) * x.GetHeight() * 3) == 0;
}

} // namespace

// Sends each task two contexts in turn. The first must be kept, passed to the drop area and, where
// the task has profile lists, answered with one list update; the second must change nothing.
TEST_F(MainWindowMessages, TaskContextsAreKeptOnceWithListUpdatesAndDropAreas) {
  struct Case {
    int id;
    W::Task task;
    bool updatesLists;
    int dropWindow;
    int dropMessage;
  } cases[] = {
      {MsgDeviceLinkTask, W::DeviceLinkTask, true, 10238, MsgSourceProfile},
      {MsgEditLinkTask, W::EditLinkTask, true, 10399, MsgEditChart},
      {MsgPrinterTask, W::PrinterTask, true, 10443, MsgPrinterMeasurementFile},
      {MsgInkSavingTask, W::InkSavingTask, true, 10605, MsgDestinationProfile},
      {MsgLinearisationTask, W::LinearisationTask, false, 10361, MsgLinearisationData},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    library.Clear();
    // Adding the task's number gives each task a handle of its own, so a context stored under the
    // wrong task shows up as a mismatch.
    library.Send(c.id, 0, 300001 + c.task);
    const VoCommId handle = 300001 + c.task;
    EXPECT_EQ(Handle(c.task), handle);
    const auto updates = library.Calls(MsgUpdateProfileLists);
    EXPECT_EQ(updates.size(), c.updatesLists ? 1u : 0u);
    // The linearisation task sends no update, so there is no first element to look at in its case.
    if (!updates.empty()) {
      EXPECT_EQ(updates[0].target, handle);
    }
    wxWindow* area = window->FindWindow(c.dropWindow);
    ASSERT_NE(area, nullptr);
    auto* drop = dynamic_cast<VowxFileDropTarget*>(area->GetDropTarget());
    ASSERT_NE(drop, nullptr);
    // The drop target carries both the message a dropped file is sent as and the context it is
    // sent to. Both have to be right for a file to reach its task.
    EXPECT_EQ(drop->GetMessageId(), c.dropMessage);
    EXPECT_EQ(drop->GetTarget(), handle);

    library.Clear();
    // 400000 is none of the handles used above. If it replaced the first context, the drop area
    // would go on sending to a handle the window no longer uses.
    library.Send(c.id, 0, 400000);
    EXPECT_EQ(Handle(c.task), handle) << "the first context stays";
    EXPECT_EQ(library.Count(MsgUpdateProfileLists), 0);
  }
  // The channel selections take their task's messages themselves.
  EXPECT_EQ(dynamic_cast<VowxColorSelectControl*>(window->FindWindow(10320))->GetCommId(), Handle(W::DeviceLinkTask));
  EXPECT_EQ(dynamic_cast<VowxColorSelectControl*>(window->FindWindow(10530))->GetCommId(), Handle(W::PrinterTask));
}

// Two rules are checked side by side: the colour-match and optimiser objects hold on to their
// first context, while the batch, updater and profile-manager objects replace theirs.
TEST_F(MainWindowMessages, MemberObjectsTakeTheirContexts) {
  Open();
  library.Send(MsgColorMatchTask, 0, 500001);
  library.Send(MsgColorMatchTask, 0, 500002);
  EXPECT_EQ(window->GetColorMatch()->GetCommId(), 500001) << "the colour-match object keeps its first context";
  const auto updates = library.Calls(MsgUpdateProfileLists);
  // The second context is refused as a handle but still causes an update, and that update is
  // addressed to 500001, the one kept.
  ASSERT_EQ(updates.size(), 2u) << "each answer updates its lists";
  EXPECT_EQ(updates[1].target, 500001);

  library.Send(MsgOptimiserTask, 0, 500003);
  library.Send(MsgOptimiserTask, 0, 500004);
  EXPECT_EQ(window->GetLinkOptimiser()->GetCommId(), 500003);

  // The batch, profile-manager and updater objects take every new context.
  library.Clear();
  library.Send(MsgBatchTask, 0, 500005);
  EXPECT_EQ(window->GetBatch()->GetCommId(), 500005);
  ASSERT_EQ(library.Count(MsgUpdateProfileLists), 1);
  EXPECT_EQ(library.Calls(MsgUpdateProfileLists)[0].target, 500005);
  // Two rounds are needed: the first handle could be taken by an object that keeps what it gets
  // first, the second only by one that replaces it.
  for (VoCommId handle : {500006, 500007}) {
    library.Send(MsgUpdaterTask, 0, handle);
    EXPECT_EQ(window->GetLinkUpdater()->GetCommId(), handle);
    library.Send(MsgProfileMgrTask, 0, handle);
    EXPECT_EQ(window->GetProfileMgr()->GetCommId(), handle);
  }

  // The profile manager's page on request.
  library.Send(MsgProfileMgrTask, 0, 0);
  // A context of 0 is no handle to store here but a request to show the page.
  EXPECT_EQ(Page(), 19);
  // Back to the home page, so that the next checks can tell a page change from a page that was
  // already shown.
  window->ShowPage(0, 0);
  library.Send(MsgProfileSelect, 0, -1, "");
  EXPECT_EQ(Page(), 0) << "no profile named";
  library.Send(MsgProfileSelect, 0, -1, "sRGB.icc");
  EXPECT_EQ(Page(), 19);
}

// Drops a file on each area of the profile manager's page and checks the message, its param and
// its target, first with the handle the object already has and then with a new one.
TEST_F(MainWindowMessages, FilesDroppedOnTheProfileManagerGoToItsContext) {
  Open();
  window->ShowPage(TavikPage::ProfileMgr, 0);
  VowxProfileMgrObj* manager = window->GetProfileMgr();
  ASSERT_EQ(manager->GetCommId(), VoHandleOf(MsgProfileMgrTask));
  wxWindow* panel = manager->GetPanel();
  const struct {
    const char* what;
    wxWindow* area;
    int message;
    int param;
  } areas[] = {
      {"the profile list", manager->GetProfileList(), MsgProfileSelect, -2},
      {"the page", panel, MsgOpenFile, 0},
      {"a sample data box", panel->FindWindow(10075), 11149, 1},
      {"the reference box", panel->FindWindow(10046), 5336, -1},
      {"a colorant table's Load Table button", panel->FindWindow(10146), 5319, -1},
  };
  // The library may give the object a new context at any time.
  for (VoCommId handle : {VoHandleOf(MsgProfileMgrTask), VoCommId(500020)}) {
    // The drop targets were set up before this message. They must follow the new handle, or files
    // dropped later would go to the old context.
    library.Send(MsgProfileMgrTask, 0, handle);
    for (const auto& area : areas) {
      SCOPED_TRACE(area.what);
      ASSERT_NE(area.area, nullptr);
      auto* drop = dynamic_cast<VowxFileDropTarget*>(area.area->GetDropTarget());
      ASSERT_NE(drop, nullptr);
      library.Clear();
      // The name holds a two-byte UTF-8 character, so a conversion through a narrower character
      // set on the way to the library would alter it and fail the text check.
      drop->OnDropFiles(5, 5, wxArrayString(1, wxString::FromUTF8("/home/u/Profile\xC3\xA9.icc")));
      // The application's tick is run by hand between the drop and the count, so the test does not
      // depend on the real timer firing.
      wxTimerEvent tick(VowxApp::Instance()->GetTickTimer());
      VowxApp::Instance()->OnTick(tick);
      // This has to be an ASSERT, since the next line reads the first call of the list.
      ASSERT_EQ(library.Count(area.message), 1);
      const VoFakeCall sent = library.Calls(area.message)[0];
      EXPECT_EQ(sent.target, handle);
      EXPECT_EQ(sent.param, area.param);
      EXPECT_EQ(sent.text, "/home/u/Profile\xC3\xA9.icc");
    }
  }
}

// Plays the library's part in a round trip: choosing an entry asks for its template, the answer
// arrives before that call has returned, and the field's new text is then sent back as an edit.
TEST_F(MainWindowMessages, TheTemplateOfAChosenEntryGoesBackToTheLibraryAsAnEdit) {
  OpenTaskPage<VoRecordingMainWindow>(TavikPage::DLUpdater, TavikPage::DLUpdater);
  const VoCommId updater = VoHandleOf(MsgUpdaterTask);
  // The library answers a chosen entry with its template, inside the call.
  const auto answerContext = library.onCall;
  // The fixture's own handler is kept and run first, so that context requests are still answered
  // while this test adds its replies.
  library.onCall = [&](const VoFakeCall& call) {
    answerContext(call);
    if (call.id == 9183 && call.value == 1 && call.target == updater)
      library.Send(9183, updater, -2, call.text == "Named" ? "Named\t$NAME_named" : "Unknown\t$other", 1);
  };
  // Fills the list with two entries, "Dated" at index 0 and "Named" at index 1. The index is the
  // param expected in the calls below.
  library.Send(9183, updater, -5, "Dated\nNamed", 1);
  auto* entries = dynamic_cast<wxChoice*>(window->GetLinkUpdater()->GetPanel()->FindWindow(10034));
  ASSERT_NE(entries, nullptr);
  const VowxControlAccess field(window->GetLinkUpdater()->GetPanel(), 10033);
  // Entry 1 has to come first. Its answer puts "$NAME_named" in the field; entry 0 is then
  // answered for "Unknown", which is not in the list, so the field must still hold the earlier
  // text.
  for (int entry : {1, 0}) {
    library.Clear();
    entries->SetSelection(entry);
    // SetSelection sends no event in wxWidgets, so the choice event is built and handed to the
    // control by hand.
    wxCommandEvent chosen(wxEVT_CHOICE, 10034);
    chosen.SetEventObject(entries);
    chosen.SetInt(entry);
    chosen.SetString(entries->GetString(entry));
    entries->HandleWindowEvent(chosen);
    EXPECT_EQ(field.GetString().GetCString(), std::string("$NAME_named"));
    if (entry == 1) {
      // Each string is a call's id, param, value and text. The request for entry 1 comes first,
      // then the edit that its answer led to.
      EXPECT_EQ(SentTo(updater), (std::vector<std::string>{"9183 1 1 Named", "9184 6 0 $NAME_named"}));
    } else {
      EXPECT_EQ(SentTo(updater), (std::vector<std::string>{"9183 0 1 Dated"})) << "a name the list lacks";
    }
  }
  // The library's item 6 sets the field silently.
  library.Clear();
  library.Send(9184, updater, 6, "$NAME_v2\tignored");
  // The text from the tab on is dropped. Nothing may be sent back either: the value came from the
  // library, and an echo would report it as a user's edit.
  EXPECT_EQ(field.GetString().GetCString(), std::string("$NAME_v2"));
  EXPECT_TRUE(SentTo(updater).empty());
}

TEST_F(MainWindowMessages, TheWindowAcceptsItsOwnContextsTheBatchAndTheProfileManager) {
  Open();
  BindAllContexts();
  struct Case {
    VoCommId target;
    bool accepted;
  } cases[] = {
      {0, true},
      {Handle(W::DeviceLinkTask), true},
      {Handle(W::LinearisationTask), true},
      {kBatchHandle, true},
      {VoHandleOf(MsgProfileMgrTask), true},
      // These objects take their messages straight from the broadcast.
      {VoHandleOf(MsgColorMatchTask), false},
      {VoHandleOf(MsgUpdaterTask), false},
      {VoHandleOf(MsgOptimiserTask), false},
      {999999, false},
  };
  // IsForMe is asked directly with an arbitrary id, so the answer depends on the target and not on
  // the kind of message.
  for (const Case& c : cases) EXPECT_EQ(window->IsForMe(VoCommMessage(9999, c.target)), c.accepted) << c.target;
}

// Sends one message per case and compares the names of the task handlers that got it. An empty
// string means that no task handler did.
TEST_F(MainWindowMessages, MessagesGoToTheShownTasksHandlerOrByTarget) {
  Open();
  BindAllContexts();
  const VoCommId dl = Handle(W::DeviceLinkTask), icc = Handle(W::PrinterTask), si = Handle(W::InkSavingTask);
  struct Case {
    const char* what;
    int page;
    int id;
    VoCommId target;
    const char* tasks;
  } cases[] = {
      {"every context with lists takes an untargeted list update", 0, MsgUpdateProfileLists, 0, "DL EL ICC SI LIN"},
      {"the linearisation task takes every untargeted message", 0, 9999, 0, "LIN"},
      {"a destination profile for the device link", 19, MsgDestinationProfile, dl, "DL"},
      {"a destination profile for ink saving", 19, MsgDestinationProfile, si, "SI"},
      {"the home page leaves a targeted one to the window base", 0, MsgDestinationProfile, si, ""},
      {"any message of the shown task", 2, 9999, dl, "DL"},
      {"another task's message on a task page goes by target", 1, MsgRefMatchEntry, icc, "ICC"},
      {"by target only the ids a task takes", 6, 9999, dl, ""},
      {"the colour-match page leaves it to the window base", 14, MsgSourceProfile, dl, ""},
      {"the batch page leaves it to the window base", 18, 9999, kBatchHandle, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->ShowPage(c.page, 0);
    // Cleared after the page change, so that messages set off by showing the page are not taken
    // for the one under test.
    window->handled.clear();
    library.Send(c.id, c.target);
    EXPECT_EQ(window->TasksGot(c.id), c.tasks);
  }
  // The window base takes the framework's messages there.
  window->ShowPage(18, 0);
  // The batch page has no task handler, yet a message for the batch handle is not lost: the window
  // base acts on it and sets the title.
  library.Send(MsgSetTitle, kBatchHandle, 0, "Batch running");
  EXPECT_EQ(VoUtf8(window->GetTitle()), "Batch running");
}

// A message can reach a member object by the broadcast and by the window's routing. These cases
// make sure that the two together still deliver it once.
TEST_F(MainWindowMessages, AMemberObjectGetsAMessageOncePerBroadcast) {
  Open();
  BindAllContexts();
  struct Case {
    const char* what;
    int page;
    int id;
    VoCommId target;
    std::map<std::string, int> counts;
  } cases[] = {
      {"an untargeted list update on the home page", 0, MsgUpdateProfileLists, 0,
       {{"VowxColorMatchObj", 1}, {"VowxKBXBatchObj", 1}, {"VowxProfileMgrObj", 1},
        {"VowxDeviceLinkUpdaterObj", 1}, {"VowxOptDeviceLinkObj", 1}}},
      {"the updater's refresh on its page", 20, MsgUpdaterRefresh, VoHandleOf(MsgUpdaterTask),
       {{"VowxDeviceLinkUpdaterObj", 1}}},
      {"the profile manager's list update on its page", 19, MsgUpdateProfileLists, VoHandleOf(MsgProfileMgrTask),
       {{"VowxProfileMgrObj", 1}}},
      {"a batch message on the batch page", 18, 6101, kBatchHandle, {{"VowxKBXBatchObj", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->ShowPage(c.page, 0);
    // Capturing starts after the page is shown, which keeps the page's own messages out of the
    // counts.
    MemberDeliveries deliveries;
    library.Send(c.id, c.target);
    deliveries.Stop();
    // The whole maps are compared, so a second delivery fails, and so does a delivery to an object
    // that should have been left out.
    EXPECT_EQ(deliveries.counts, c.counts);
  }
}

// These messages add to what is shown instead of replacing it, so a double delivery would be
// visible to the user as repeated text.
TEST_F(MainWindowMessages, AppendingMessagesToMemberObjectsAppendOnce) {
  Open();
  BindAllContexts();
  // Untargeted, with their pages shown, as the library sends them: each line and each total is
  // added once, whatever the window's routing hands on besides the broadcast.
  window->ShowPage(TavikPage::DLUpdater, 0);
  const VoCommId updater = 0;
  library.Send(9183, updater, -1, "", 0);
  library.Send(9183, updater, 0, "$NAME: the link's name", 0);
  library.Send(9183, updater, -2, "", 0);
  wxWindow* templates = window->GetBook()->GetPage(TavikPage::DLUpdater)->FindWindow(10034);
  ASSERT_NE(templates, nullptr);
  // The tooltip is the one line sent, ended by a newline. Handling the message twice would put the
  // same line there twice.
  EXPECT_EQ(VoUtf8(templates->GetToolTipText()), "$NAME: the link's name\n");

  window->ShowPage(TavikPage::DLOptimizer, 0);
  const VoCommId optimiser = 0;
  // The first value sets the text to "12" and the second is joined on as " / 90", so the result
  // shows both that the order is kept and that neither part is repeated.
  library.Send(3012, optimiser, 0, "12", 0);
  library.Send(3012, optimiser, 1, "90", 0);
  EXPECT_EQ(VowxControlAccess(window->GetBook()->GetPage(TavikPage::DLOptimizer), 10068).GetString().GetCString(),
            std::string("12 / 90"));
}

// Where a text appears depends on the page, the target and the value together. For example,
// MsgBlackGenerationView sends a device-link text on page 2 to 10340, but an edit-link text on
// page 4 to the information row.
TEST_F(MainWindowMessages, MessagesOfAKindShowWhereTheirTaskShowsThem) {
  Open();
  BindAllContexts();
  const VoCommId dl = Handle(W::DeviceLinkTask);
  struct Case {
    const char* what;
    int page;
    VoCommId target;
    int value;
    const char* text;
    int where;  // the text control that shows it; 10231 is the information row, 0 nowhere
  } cases[] = {
      {"untargeted", 0, 0, 0, "general", 10231},
      {"a device-link info text", 2, dl, 0, "DLInfoTextIncompleteProfileSelection", 10247},
      {"the device-link save status", 2, dl, MsgBlackGenerationView, "chart state", 10340},
      {"another device-link text", 3, dl, 0, "device link", 10231},
      {"a device-link text off its pages", 6, dl, 0, "hidden", 0},
      {"a missing profile on the profile manager", 19, dl, 0, "No matching source profile found!", 10231},
      {"other device-link texts on the profile manager", 19, dl, 0, "hidden", 0},
      {"edit link has no save status", 4, Handle(W::EditLinkTask), MsgBlackGenerationView, "edit", 10231},
      {"the printer's save status", 7, Handle(W::PrinterTask), MsgBlackGenerationView, "printer chart", 10566},
      {"the ink-saving status", 12, Handle(W::InkSavingTask), MsgInkSavingPreview, "ink chart", 10603},
      {"the linearisation status", 16, Handle(W::LinearisationTask), MsgLinearisationGraphScript, "curve", 10389},
      {"another target the window takes", 7, kBatchHandle, 0, "batch", 10231},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->ShowPage(c.page, 0);
    // A known text is put in the row first. If it is still there after the message, the text went
    // to another control or was not shown at all.
    window->SetInfoText("before", 0, true);
    // Kind 999: the application shows message boxes for the kinds 1000 to 1002 as well.
    library.Send(MsgMessageOfKind, c.target, 999, c.text, c.value);
    if (c.where == 10231) {
      EXPECT_EQ(InfoText(window), c.text);
      EXPECT_EQ(window->GetLastStatusKind(), 999);
    } else {
      EXPECT_EQ(InfoText(window), "before");
      // For a case with 0 there is no control to read; the unchanged information row is the whole
      // check.
      if (c.where) {
        EXPECT_EQ(Text(c.where), c.text);
      }
    }
  }
  // The device link clears its info field on request.
  window->ShowPage(1, 0);
  library.Send(MsgMessageOfKind, dl, 1001, "DLInfoTextReprofilerDLCombi");
  EXPECT_EQ(Text(10247), "DLInfoTextReprofilerDLCombi");
  // This text is a command and not a message to show: it empties the field and hides the icon
  // beside it.
  library.Send(MsgMessageOfKind, dl, 1001, "%DELETE_DEVICELINK_INFO%");
  EXPECT_EQ(Text(10247), "");
  EXPECT_FALSE(Control(10246).IsShown());
}

// Checks which picture goes with which kind, and that the row remembers the kind of the last text
// that was not empty.
TEST_F(MainWindowMessages, TheInformationRowShowsTheIconOfItsKind) {
  Open();
  window->ShowPage(0, 0);
  struct Case {
    int kind;
    int picture;  // of TavikBitmapsFunc; -1 none
  } cases[] = {{999, 8}, {1000, 3}, {1001, 4}, {1002, 2}, {5, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    window->SetInfoText("text", c.kind, true);
    EXPECT_TRUE(Control(10230).IsShown());
    EXPECT_TRUE(SamePicture(Icon(window, 10230), c.picture < 0 ? wxNullBitmap : TavikBitmapsFunc(c.picture)));
    EXPECT_EQ(window->GetLastStatusKind(), c.kind);
  }
  window->SetInfoText("", 1002, true);
  EXPECT_FALSE(Control(10230).IsShown());
  EXPECT_EQ(window->GetLastStatusKind(), 0) << "an empty text remembers no kind";

  // Library information, kept for the next page (the application shows it as a box too).
  wxTEST_DIALOG(library.Send(MsgInfo, 0, 0, "Profile saved."), VoExpectMessageBox(wxID_OK));
  EXPECT_EQ(InfoText(window), "Profile saved.");
  EXPECT_EQ(window->GetLastStatusKind(), 1000);
  library.Send(MsgBatchJob, 0, 0, "Coated link");
  // An added job gets a prefix and a picture of its own, although its kind is 1000, the same as
  // for library information.
  EXPECT_EQ(InfoText(window), "Added job: Coated link");
  EXPECT_TRUE(SamePicture(Icon(window, 10230), TavikBitmapsFunc(6)));
  EXPECT_EQ(window->GetLastStatusKind(), 1000);
  // The kind stays 1000 while the picture must go back from 6 to 3. A row that renewed its icon
  // only on a change of kind would keep the wrong one.
  wxTEST_DIALOG(library.Send(MsgInfo, 0, 0, "Profile saved."), VoExpectMessageBox(wxID_OK));
  EXPECT_TRUE(SamePicture(Icon(window, 10230), TavikBitmapsFunc(3))) << "success after an added job";
}

// Runs the three status setters through one table by member pointer. The rows do not share their
// pictures: kind 1001 gives picture 6 in the page status but 4 in the 3D status.
TEST_F(MainWindowMessages, StatusRowsShowTheirKindsOnTheirPages) {
  Open();
  struct Case {
    const char* what;
    int page;
    void (W::*set)(const VoString&, int);
    const char* text;
    int kind;
    int iconId;
    int textId;
    int picture;
  } cases[] = {
      {"page status busy", 1, &W::SetPageStatus, "working", 999, 10246, 10247, 8},
      {"page status alert", 1, &W::SetPageStatus, "look", 1001, 10246, 10247, 6},
      {"page status of the edit-link page", 4, &W::SetPageStatus, "edit", 1000, 10420, 10421, 6},
      {"page status of the linearisation settings", 16, &W::SetPageStatus, "curve", 1000, 0, 10389, -1},
      {"chart status busy", 2, &W::SetChartStatus, "drawing", 999, 10339, 10340, 8},
      {"chart status alert", 7, &W::SetChartStatus, "limits", 1002, 10565, 10566, 4},
      {"chart status of another kind", 12, &W::SetChartStatus, "note", 7, 10602, 10603, 0},
      {"3D status", 7, &W::Set3DStatus, "gamut", 1001, 10568, 10569, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->ShowPage(c.page, 0);
    (window->*c.set)(c.text, c.kind);
    EXPECT_EQ(Text(c.textId), c.text);
    // The linearisation settings page has a status text without an icon, so the icon checks do not
    // apply to it.
    if (!c.iconId) continue;
    EXPECT_TRUE(Control(c.iconId).IsShown());
    EXPECT_TRUE(SamePicture(Icon(window, c.iconId), c.picture < 0 ? wxNullBitmap : TavikBitmapsFunc(c.picture)));
    (window->*c.set)("", c.kind);
    EXPECT_FALSE(Control(c.iconId).IsShown()) << "an empty text hides the icon";
  }
  // The chart status belongs to pages 2, 7 and 12 only.
  window->ShowPage(6, 0);
  window->SetChartStatus("nowhere", 1000);
  // The loop left 10340 empty when it hid that row's icon, so any text here would come from the
  // call just made.
  EXPECT_EQ(Text(10340), "");
}

TEST_F(MainWindowMessages, TheBatchResultGoesToTheBottomBannerOnce) {
  Open();
  VowxBannerBottomPane* banner = window->GetBottomBanner();
  // The words in double braces are placeholders that the window replaces before the banner shows
  // the text.
  library.Send(MsgBatchResultText, 0, -1, "{{PROFILE}} 3: {{SUCCESS}}, 1 {{FAILED}}");
  EXPECT_EQ(std::string(banner->GetCentreText().GetCString()), "Profile 3: Success, 1 Failed");
  // The banner is changed behind the window's back. Only then can a repeat that is ignored be told
  // from one that sets the same text again.
  banner->SetCentreText("changed since");
  library.Send(MsgBatchResultText, 0, -1, "{{PROFILE}} 3: {{SUCCESS}}, 1 {{FAILED}}");
  EXPECT_EQ(std::string(banner->GetCentreText().GetCString()), "changed since") << "a repeat is ignored";
  // The same message with param 0 in place of -1 is not a batch result and must leave the banner
  // alone.
  library.Send(MsgBatchResultText, 0, 0, "not a result");
  EXPECT_EQ(std::string(banner->GetCentreText().GetCString()), "changed since");
}

TEST_F(MainWindowMessages, ABatchResultOfSeveralLinesShowsOnTheBannersOneLine) {
  Open();
  VowxBannerBottomPane* banner = window->GetBottomBanner();
  library.Send(MsgBatchResultText, 0, -1, "{{PROFILE}} sRGB to Coated offset\r\n\nDevice link: {{SUCCESS}}\n");
  // The run of line breaks in the middle becomes a single " - ", and the one at the end disappears
  // instead of leaving a separator behind.
  EXPECT_EQ(std::string(banner->GetCentreText().GetCString()), "Profile sRGB to Coated offset - Device link: Success");
  wxBitmap bitmap(800, VowxBannerBottomPane::kHeight, 24);
  wxMemoryDC dc(bitmap);
  // Drawing into a memory bitmap of the bar's height lays the text out without a window on screen;
  // the rectangle is read afterwards.
  banner->Draw(dc, bitmap.GetSize());
  EXPECT_GE(banner->GetCentreRect().y, 0);
  EXPECT_LE(banner->GetCentreRect().GetBottom(), VowxBannerBottomPane::kHeight) << "inside the bar";
}

TEST_F(MainWindowMessages, TheLibraryEnablesTaskCommandsAndSuppliesToolsEntries) {
  Open(true);
  // Both states are sent in this order, so the commands are seen to go off and to come on again.
  for (const char* state : {"0", "1"}) {
    for (int task : {MsgEditLinkTask, MsgPrinterTask, MsgDeviceLinkTask, MsgInkSavingTask})
      library.Send(MsgElementState, 0, task, state);
    for (int command : {10210, 10203, 10208, 10212}) EXPECT_EQ(Control(command).IsEnabled(), *state == '1') << command;
  }

  // The menu belongs to the bar once appended, and the bar to the window once set, so the test
  // deletes neither.
  auto* bar = new wxMenuBar;
  auto* tools = new wxMenu;
  tools->Append(5051, "Import Configuration...");
  bar->Append(tools, "Tools");
  window->SetMenuBar(bar);
  library.Send(MsgElementState, 0, MsgOpenGlobals, "1");
  library.Send(MsgElementState, 0, MsgOpenGlobals, "1");
  library.Send(MsgElementState, 0, MsgOptimiserTask, "1");
  // The four items are the import entry, the separator and the two new entries. The repeated
  // message for the globals adds neither a second entry nor a second separator.
  ASSERT_EQ(tools->GetMenuItemCount(), 4u) << "one separator, then each entry once";
  EXPECT_TRUE(tools->FindItemByPosition(1)->IsSeparator());
  EXPECT_EQ(VoUtf8(tools->FindItemByPosition(2)->GetItemLabelText()), "Globals...");
  EXPECT_EQ(VoUtf8(tools->FindItemByPosition(3)->GetItemLabelText()), "Optimize DeviceLink-Profile...");
  // A state of 0 disables the entry but leaves it in the menu, and the other added entry is not
  // affected.
  library.Send(MsgElementState, 0, MsgOpenGlobals, "0");
  EXPECT_FALSE(bar->IsEnabled(MsgOpenGlobals));
  EXPECT_TRUE(bar->IsEnabled(MsgOptimiserTask));
}

TEST_F(MainWindowMessages, ALanguageChangeSwitchesTheLanguageAndSaysSo) {
  // The language is fixed before the window opens, so the messages below start from a known one
  // whatever the machine is set to.
  VoLanguage::Instance()->ChooseLanguage("eng");
  Open();
  ShowOnScreen();
  ASSERT_TRUE(window->IsWindowComplete());
  const int english = VoLanguage::Instance()->GetLanguageIndex();
  // Naming the current language, or sending a text without a setting, must neither change the
  // language nor bother the user with a box.
  VO_EXPECT_NO_DIALOG({
    library.Send(MsgLanguageChanged, 0, 0, "Language=eng");
    library.Send(MsgLanguageChanged, 0, 0, "no setting");
  });
  EXPECT_EQ(VoLanguage::Instance()->GetLanguageIndex(), english);

  VoSeenMessageBox seen;
  wxTEST_DIALOG(library.Send(MsgLanguageChanged, 0, 0, "Language=ger,Germany"), VoExpectMessageBox(wxID_OK, &seen));
  EXPECT_NE(VoLanguage::Instance()->GetLanguageIndex(), english);
  EXPECT_EQ(seen.caption, "Info");
  // The expected name is looked up from the language now in force, so the message is checked
  // against the switch that really took place.
  const std::string name = VoLanguage::GetLanguageName(VoLanguage::Instance()->GetLanguageIndex()).GetCString();
  EXPECT_EQ(seen.message,
            "The language has been set to " + name + ". The change will take affect after the next program start.");
}

TEST_F(MainWindowMessages, EachProfileSearchOpensItsOwnDialog) {
  Open();
  library.Send(MsgOpenProfileSearch, 0, 600001);
  VowxSearchProfileDialog* first = window->GetSearchDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetCommId(), 600001);
  EXPECT_TRUE(first->IsShown());
  library.Send(MsgOpenProfileSearch, 0, 600002);
  VowxSearchProfileDialog* second = window->GetSearchDialog();
  // GetSearchDialog gives the dialog opened last, so the earlier one can be reached only through
  // the pointer kept above.
  ASSERT_NE(second, first);
  EXPECT_EQ(second->GetCommId(), 600002);
  EXPECT_TRUE(first->IsShown()) << "the earlier dialog stays open";
}

TEST_F(MainWindowMessages, TheInformationRowFitsItsTextsToTheWidthItHasNow) {
  Open();
  ShowOnScreen();
  wxWindow* label = window->FindWindow(10231);
  ASSERT_NE(label, nullptr);
  // A row of 200 wide letters is meant to be too long for the label; the ASSERT below confirms
  // that it was shortened, without which the later comparison would prove nothing.
  const std::string text(200, 'w');
  window->SetInfoText(text.c_str(), 1001, true);
  const std::string shortened = VoUtf8(label->GetLabel());
  ASSERT_LT(shortened.size(), text.size());
  // A text shown before is fitted anew into a wider label.
  window->SetInfoText("Updating", 999, false);
  // Doubling the width between two showings of the same text reveals a shortened form kept from
  // the first time, which would come out no longer than before.
  label->SetSize(label->GetSize().x * 2, label->GetSize().y);
  window->SetInfoText(text.c_str(), 1001, true);
  EXPECT_GT(VoUtf8(label->GetLabel()).size(), shortened.size());
  // The label may show a shortened text, but the row still gives back the full one.
  EXPECT_EQ(InfoText(window), text);
}

// On a page of no task the window hands the messages of its tasks' handles to the frame: a close
// addressed to a task context must not close the main window.
TEST_F(MainWindowMessages, ACloseAddressedToATaskLeavesTheWindowOpen) {
  Open();
  BindAllContexts();
  // The weak reference turns null when the window is destroyed, so the test can ask about it
  // without touching a deleted object.
  wxWeakRef<wxWindow> alive(window);
  for (int id : {MsgClose, MsgCloseRequest}) {
    for (W::Task task : {W::DeviceLinkTask, W::PrinterTask}) library.Send(id, Handle(task));
    library.Send(id, kBatchHandle);
  }
  // wxWidgets puts off deleting a top-level window until events are processed. Without this step a
  // wrongly closed window would still look alive.
  VoPumpEvents();
  ASSERT_TRUE(alive);
  // Also catches a window that is still there but already queued for deletion.
  EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(window));
}

// 5900: the chooser opens as the main window's child; only OK answers the request's param, with
// the condition chosen; a list that does not read opens nothing and answers nothing.
TEST_F(MainWindowMessages, TheMeasurementConditionChooserAnswersOnlyOk) {
  Open();
  // One group with two conditions. The second spans two lines, a name and a spec, which the dialog
  // joins into the label "M1 (10)".
  const std::string list = "0 = \n{\n\t0 = \"Name = M0\"\n\t1 = \"Name = M1\nSpec = 10\"\n}\n";
  const struct {
    int result;
    std::vector<std::string> answers;
  } kCases[] = {{wxID_OK, {"Name = M1\nSpec = 10"}}, {wxID_CANCEL, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.result);
    library.Clear();
    std::string title;
    wxTEST_DIALOG(library.Send(MsgChooseMeasurementCondition, 0, 4711, list),
                  VoExpectDialog<VowxColorSpecDlg>([&](VowxColorSpecDlg* dialog) {
                    EXPECT_EQ(dialog->GetParent(), window);
                    title = VoUtf8(dialog->GetTitle());
                    // The second condition, chosen as a click does.
                    auto* second = wxDynamicCast(wxWindow::FindWindowByLabel("M1 (10)", dialog), wxRadioButton);
                    EXPECT_NE(second, nullptr);
                    // EXPECT lets the test go on after a failure, so the pointer is checked again
                    // before use.
                    if (second) second->SetValue(true);
                    return c.result;
                  }));
    EXPECT_EQ(title, "Import CxF");
    std::vector<std::string> answers;
    // Collects the replies alone, since other calls may be in the log. Each must go to 4711, the
    // param of the request, and OK sends back both lines of the chosen condition unchanged.
    for (const VoFakeCall& call : library.calls) {
      if (call.id != MsgReply) continue;
      EXPECT_EQ(call.target, VoTarget(4711));
      answers.push_back(call.text);
    }
    EXPECT_EQ(answers, c.answers);
  }
  library.Clear();
  // This text has no group of conditions to choose from, so there is no dialog and no reply
  // either.
  VO_EXPECT_NO_DIALOG(library.Send(MsgChooseMeasurementCondition, 0, 4711, "key=value"));
  for (const VoFakeCall& call : library.calls) EXPECT_NE(call.id, MsgReply);
}
