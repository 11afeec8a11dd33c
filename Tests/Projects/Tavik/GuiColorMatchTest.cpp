// The colour-match object on its page: the page's commands become messages to the context, the
// library's messages fill the page, the preview exchange, and the library's freezes of the window.
// A small host (the page layout on a frame) serves most tests; the last ones run in the main window.
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/statbmp.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VoMainWindowFixture.h"
#include "VoSystem.h"
#include "VowxApp.h"
#include "VowxAppImage.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxFileDropTarget.h"
#include "VowxMessageIds.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

// Drives a VowxColorMatchObj from both ends and compares what comes out. Command hands toolkit
// events to its OnCommand, library.Send delivers messages to it, and the checks read the page's
// controls and the calls VoFakeLibrary recorded. Most tests first call SetContext(kHandle), which
// gives the object its comm id and its preview. The record of calls is shared by the steps of a
// test, so library.Clear() comes before a step whose calls are counted. Where the object expects
// an answer, library.onCall gives it from inside the object's own call, so a whole exchange is
// over when that call returns.
constexpr VoCommId kHandle = 0x01003014;
// Message id of an element state: the number sent with it names the element, and the text "1" or
// "0" gives the state.
constexpr int kElementState = 3;
// Window ids of the page's controls. FindWindow and VowxControlAccess find the controls by them,
// so they must agree with the ids the page layout assigns.
constexpr int kLoad = 10628, kPath = 10629, kPreview = 10630, kEmbedded = 10632, kProfile1 = 10635,
              kIntent = 10636, kProfile2 = 10638, kEmbed = 10639, kProgress = 10641, kInfo = 10642,
              kStart = 10643;

// The library's side of 4963: fills the region with one colour, reading its size from the text.
void FillRegion(const VoFakeCall& call, const wxColour& colour) {
  int x0, y0, x1, y1;
  // The address is tested first, so a call without a buffer ends here; a text with fewer than four
  // numbers leaves the buffer untouched.
  if (!call.param || sscanf(call.text.c_str(), "%d %d %d %d", &x0, &y0, &x1, &y1) != 4) return;
  // The message carries the address of the caller's pixel buffer as an integer. The buffer stays
  // the caller's and must hold three bytes for each pixel of the region.
  auto* pixels = reinterpret_cast<unsigned char*>(static_cast<intptr_t>(call.param));
  // The right and bottom edges are exclusive: "0 0 200 100" gives 200 * 100 = 20000 pixels, so
  // 60000 bytes are written.
  const size_t count = static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0);
  for (size_t i = 0; i < count; ++i) {
    // Pixels are packed as red, green, blue with no padding at the end of a row, which is why one
    // running index covers the whole region.
    pixels[3 * i] = colour.Red();
    pixels[3 * i + 1] = colour.Green();
    pixels[3 * i + 2] = colour.Blue();
  }
}

class ColorMatch : public testing::Test {
protected:
  void SetUp() override {
    library.recordIdle = false;
    frame = new wxFrame(nullptr, wxID_ANY, "colour match", wxDefaultPosition, wxSize(640, 760));
    auto* page = new wxPanel(frame, wxID_ANY);
    // The controls become children of the panel, not of the frame; looking them up from the frame
    // still works because FindWindow searches all descendants.
    TavikColorMatchDialogFunc(page, false, true);
    // The main window's localisation gives the intent choice its fifth entry.
    VowxControlAccess(frame, kIntent).SetItemString(4, "Blackpoint Compensation");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    // Gives the controls their real sizes before a test starts. The shortening of the path and the
    // size asked for the preview both depend on them.
    frame->Layout();
    object = new VowxColorMatchObj(frame, 0);
  }
  // The dialog runner goes first because it may refer to locals of a test that has ended. The
  // object is released while its frame still exists. Destroy only schedules the deletion of a
  // top-level window, so the events are pumped to carry it out. Deleting the language instance
  // keeps one test's strings out of the next.
  void TearDown() override {
    SetFileDialogRunner(nullptr);
    object->Release();
    frame->Destroy();
    VoPumpEvents();
    VoLanguage::DeleteInstance();
  }

  VowxControlAccess Control(int id) const { return VowxControlAccess(frame, id); }
  // The command event the toolkit sends for the control, passed on as the main window does.
  void Command(int id) {
    wxWindow* control = frame->FindWindow(id);
    wxEventType type = wxEVT_BUTTON;
    switch (Control(id).GetKind()) {
    case VowxControlAccess::KindChoice: type = wxEVT_CHOICE; break;
    case VowxControlAccess::KindCheckBox: type = wxEVT_CHECKBOX; break;
    case VowxControlAccess::KindFilteredComboBox: type = wxEVT_COMBOBOX; break;
    default: break;
    }
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    // The event carries the control's present selection or check state, so a test sets the control
    // first and calls Command afterwards.
    event.SetInt(Control(id).GetInt());
    object->OnCommand(event);
  }
  // Index -1 empties the list, then each name is sent with its position: {"sRGB", "Adobe RGB"}
  // becomes -1, 0 "sRGB", 1 "Adobe RGB". Names must not be empty, because an empty text selects an
  // entry instead of adding one.
  void FillProfiles(int message, std::initializer_list<const char*> names) {
    library.Send(message, kHandle, -1);
    int index = 0;
    for (const char* name : names) library.Send(message, kHandle, index++, name);
  }
  void ElementState(int element, const char* text) { library.Send(kElementState, kHandle, element, text); }
  // Leaves out the preference calls so that tests can count exactly, and keeps the others in the
  // order they were made. The result is a copy and stays valid after library.Clear().
  std::vector<VoFakeCall> Sent() const {
    std::vector<VoFakeCall> sent;
    for (const VoFakeCall& call : library.calls)
      if (call.id != MsgPreference) sent.push_back(call);
    return sent;
  }
  std::string StartLabel() const { return Control(kStart).GetString().GetCString(); }

  // As a member it exists before SetUp and until after TearDown, so it outlives the object that
  // sends to it.
  VoFakeLibrary library;
  wxFrame* frame = nullptr;
  // TearDown releases this pointer, so a test that releases the object itself must store a new one
  // here.
  VowxColorMatchObj* object = nullptr;
};

} // namespace

TEST_F(ColorMatch, TheContextIsTakenAsA32BitNumberAndTheImageControlsTakeDropsForIt) {
  // The sum is 0x701003014. Its lower 32 bits are 0x01003014, which is kHandle; the 7 above them
  // must be dropped.
  object->SetContext(static_cast<VoCommId>(0x700000000LL) + kHandle);
  EXPECT_EQ(object->GetCommId(), kHandle);
  EXPECT_EQ(object->GetPreview(), frame->FindWindow(kPreview));
  for (int id : {kLoad, kPath, kPreview}) {
    SCOPED_TRACE(id);
    // The cast gives null both for a control without a drop target and for one with a target of
    // another class, so one check covers both.
    auto* target = dynamic_cast<VowxFileDropTarget*>(frame->FindWindow(id)->GetDropTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetMessageId(), MsgColorMatchImage);
    EXPECT_EQ(target->GetTarget(), kHandle);
  }
  EXPECT_EQ(frame->FindWindow(kProfile1)->GetDropTarget(), nullptr);

  // A dropped image reaches the context on the next tick.
  wxArrayString names;
  // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
  // and the "e" of "e.tif" is one.
  names.push_back(wxString::FromUTF8("/home/u/Bilder/Stra\xC3\x9F" "e.tif"));
  dynamic_cast<VowxFileDropTarget*>(frame->FindWindow(kPreview)->GetDropTarget())->OnDropFiles(5, 5, names);
  wxTimerEvent tick(VowxApp::Instance()->GetTickTimer());
  // The tick handler is called by hand, so the test neither waits for the timer nor depends on its
  // interval.
  VowxApp::Instance()->OnTick(tick);
  const std::vector<VoFakeCall> sent = library.Calls(MsgColorMatchImage);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text, "/home/u/Bilder/Stra\xC3\x9F" "e.tif");
  EXPECT_EQ(sent[0].target, kHandle);
  EXPECT_EQ(sent[0].param, 0);

  // Without a main window only the comm id is taken.
  VowxColorMatchObj alone(nullptr, 0);
  alone.SetContext(kHandle);
  EXPECT_EQ(alone.GetCommId(), kHandle);
  EXPECT_EQ(alone.GetPreview(), nullptr);
}

TEST_F(ColorMatch, LoadChoosesAnImageInAFileDialogAndSendsItsPathOnlyOnOK) {
  object->SetContext(kHandle);
  struct Seen {
    std::string message, wildcard, name, folder;
    long style = 0;
    wxWindow* parent = nullptr;
  } seen;
  int answer = wxID_OK;
  // The doubled slash is there on purpose: the path sent to the context must have a single one.
  std::string chosen = "/tmp/Ordner//Bild 1.jpg";
  // Takes the place of showing the modal dialog, which would wait for a user. It copies the
  // dialog's properties out while the dialog exists and adds a path only on OK. The answer and the
  // path are captured by reference, so later steps change them without setting a new runner.
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    seen = {VoUtf8(dialog.GetMessage()), VoUtf8(dialog.GetWildcard()), VoUtf8(dialog.GetName()),
            VoUtf8(dialog.GetDirectory()), dialog.GetWindowStyle(), dialog.GetParent()};
    if (answer == wxID_OK) paths.push_back(wxString::FromUTF8(chosen));
    return answer;
  });

  Command(kLoad);
  // Never in the program's folder: the user's documents or home folder at first.
  EXPECT_EQ(seen.folder, GetChooserStartFolder(""));
  EXPECT_FALSE(seen.folder.empty());
  EXPECT_EQ(seen.message, "Select a file");
  EXPECT_EQ(seen.wildcard, "TIFF, JPEG and PSD files|*.tif;*.tiff;*.jpg;*.jpeg;*.psd");
  EXPECT_EQ(seen.name, "filedlg");
  EXPECT_TRUE(seen.style & wxFD_OPEN);
  EXPECT_EQ(seen.parent, frame);
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, MsgColorMatchImage);
  EXPECT_EQ(sent[0].text, "/tmp/Ordner/Bild 1.jpg");
  EXPECT_EQ(sent[0].target, kHandle);

  library.Clear();
  answer = wxID_CANCEL;
  // The OK before this came from /tmp/Ordner, a folder not expected to exist, so this dialog must
  // fall back to the default start folder.
  Command(kLoad);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(seen.folder, GetChooserStartFolder("")) << "a folder that is gone is not offered";

  // Then where the last image came from.
  const std::string images = (std::filesystem::temp_directory_path() / ("images-" + std::to_string(getpid()))).string();
  // The folder has to exist while the dialogs open, since a missing one is not offered. The
  // process id in its name keeps test runs side by side apart.
  std::filesystem::create_directories(images);
  chosen = images + "/Bild 2.jpg";
  answer = wxID_OK;
  Command(kLoad);
  // The first load makes the folder the last one used; only the second can show that a dialog
  // starts there.
  Command(kLoad);
  EXPECT_EQ(seen.folder, images);
  std::filesystem::remove_all(images);
}

TEST_F(ColorMatch, ChoicesSendTheirSelectionToTheContext) {
  object->SetContext(kHandle);
  // The lists need their entries before the loop, which selects up to index 2 in the first and
  // index 1 in the second.
  FillProfiles(MsgColorMatchProfile1, {"sRGB", "Adobe RGB", "FOGRA39"});
  FillProfiles(MsgColorMatchProfile2, {"None", "ISO Coated v2", "PSO Uncoated"});
  // The number sent is the selection itself except in two rows. Entry 0 of the second profile
  // list, "None", goes out as -1, and entry 4 of the intent, the one SetUp names, goes out as 10.
  struct Case {
    int control;
    int value;  // the selection, or the check state
    int message;
    int64_t param;
  } cases[] = {
      {kProfile1, 0, MsgColorMatchProfile1, 0},  {kProfile1, 2, MsgColorMatchProfile1, 2},
      {kProfile2, 0, MsgColorMatchProfile2, -1}, {kProfile2, 1, MsgColorMatchProfile2, 1},
      {kIntent, 0, MsgColorMatchIntent, 0},      {kIntent, 1, MsgColorMatchIntent, 1},
      {kIntent, 3, MsgColorMatchIntent, 3},      {kIntent, 4, MsgColorMatchIntent, 10},
      {kEmbed, 1, MsgColorMatchEmbed, 1},        {kEmbed, 0, MsgColorMatchEmbed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control << " at " << c.value);
    Control(c.control).SetInt(c.value);
    // Cleared after the control is set and before the event, so the single call counted below
    // comes from Command alone.
    library.Clear();
    Command(c.control);
    const std::vector<VoFakeCall> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, c.message);
    EXPECT_EQ(sent[0].param, c.param);
    EXPECT_EQ(sent[0].target, kHandle);
    EXPECT_EQ(sent[0].value, 0);
    EXPECT_EQ(sent[0].text, "");
  }
  // Controls of the page the object has no use for say nothing.
  library.Clear();
  Command(kProgress);
  Command(kInfo);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ColorMatch, StartOrStopFollowsTheLibrarysElementStates) {
  // The labels differ from the defaults "Stop" and "Start", so finding "Anhalten" proves that the
  // text came from the language table.
  VoLanguage::Instance()->AddStringDB("dCMStop =\n{\n\teng = Anhalten\n}\ndCMStart =\n{\n\teng = Los\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  object->SetContext(kHandle);

  Command(kStart);
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, MsgColorMatchStart);
  EXPECT_EQ(sent[0].text, "");
  EXPECT_FALSE(object->IsRunning()) << "only the library's states change it";

  ElementState(MsgColorMatchStop, "1");
  EXPECT_TRUE(object->IsRunning());
  EXPECT_EQ(StartLabel(), "Anhalten");
  library.Clear();
  // The same button now asks for a stop, because the element state above set the object running.
  Command(kStart);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, MsgColorMatchStop);
  EXPECT_EQ(sent[0].text, "Anhalten") << "the label shown, not its key";
  EXPECT_EQ(sent[0].target, kHandle);
}

TEST_F(ColorMatch, ElementStatesEnableTheControlsAndSetRunning) {
  object->SetContext(kHandle);
  struct Case {
    const char* what;
    // "Stop off" must leave the button's enabled state alone, which only shows when it is tried
    // from both starting values.
    bool startEnabledBefore;
    int element;
    const char* text;
    bool running;
    bool startEnabled;
    const char* label;
  } cases[] = {
      {"start off: disabled, running", true, MsgColorMatchStartState, "0", true, false, "Stop"},
      {"start on: enabled, idle", false, MsgColorMatchStartState, "1", false, true, "Start"},
      {"stop on: enabled, running", false, MsgColorMatchStop, "1", true, true, "Stop"},
      {"stop off keeps a disabled button", false, MsgColorMatchStop, "0", false, false, "Start"},
      {"stop off keeps an enabled button", true, MsgColorMatchStop, "0", false, true, "Start"},
  };
  // The object is not reset between rows, so their order matters: the first "stop off" follows a
  // row that left the object running and so really has to end that state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control(kStart).Enable(c.startEnabledBefore);
    // A label no state produces, so the check below cannot pass on text left from the row before.
    Control(kStart).SetString("?");
    ElementState(c.element, c.text);
    EXPECT_EQ(object->IsRunning(), c.running);
    EXPECT_EQ(Control(kStart).IsEnabled(), c.startEnabled);
    EXPECT_EQ(StartLabel(), c.label);
  }

  for (int element : {MsgColorMatchProfile1, MsgColorMatchProfile2, MsgColorMatchIntent}) {
    const int control = element == MsgColorMatchProfile1 ? kProfile1 : element == MsgColorMatchProfile2 ? kProfile2 : kIntent;
    ElementState(element, "0");
    EXPECT_FALSE(Control(control).IsEnabled()) << element;
    ElementState(element, "1");
    EXPECT_TRUE(Control(control).IsEnabled()) << element;
  }

  // The embed box is checked when enabled only while the library last said to embed.
  ElementState(MsgColorMatchEmbedState, "1");
  EXPECT_TRUE(Control(kEmbed).IsEnabled());
  EXPECT_FALSE(Control(kEmbed).GetBool());
  library.Send(MsgColorMatchEmbed, kHandle, 3);
  EXPECT_TRUE(object->GetEmbed());
  EXPECT_TRUE(Control(kEmbed).GetBool());
  // Disabling the box unticks it but does not forget the library's last word on embedding. That is
  // why enabling it again ticks it without a new embed message.
  ElementState(MsgColorMatchEmbedState, "0");
  EXPECT_FALSE(Control(kEmbed).IsEnabled());
  EXPECT_FALSE(Control(kEmbed).GetBool());
  ElementState(MsgColorMatchEmbedState, "1");
  EXPECT_TRUE(Control(kEmbed).GetBool());
  library.Send(MsgColorMatchEmbed, kHandle, 2);
  EXPECT_FALSE(object->GetEmbed());
  EXPECT_FALSE(Control(kEmbed).GetBool());

  // Elements of other tasks change nothing.
  ElementState(4120, "0");
  EXPECT_TRUE(Control(kStart).IsEnabled());
}

TEST_F(ColorMatch, LibraryMessagesFillThePage) {
  object->SetContext(kHandle);
  const std::string path = "/home/user/Pictures/Holidays/2024/a rather long folder name/with another long folder name "
                           "inside it/and a third one, longer still, to be sure/Beach.tif";
  library.Send(MsgColorMatchImage, kHandle, 0, path);
  const std::string shown = Control(kPath).GetString().GetCString();
  EXPECT_LT(shown.size(), path.size()) << "a path wider than the control is shortened";
  EXPECT_NE(shown.find("..."), std::string::npos);
  // The path is cut in the middle: its first six characters and the file name, nine characters
  // long, both survive.
  EXPECT_EQ(shown.substr(0, 6), "/home/");
  EXPECT_EQ(shown.substr(shown.size() - 9), "Beach.tif");

  library.Send(MsgColorMatchEmbedded, kHandle, 0, "sRGB IEC61966-2.1");
  EXPECT_EQ(Control(kEmbedded).GetString(), "sRGB IEC61966-2.1");

  FillProfiles(MsgColorMatchProfile1, {"sRGB", "Adobe RGB"});
  library.Send(MsgColorMatchProfile1, kHandle, 1, "");  // an empty text selects
  EXPECT_EQ(Control(kProfile1).GetCount(), 2);
  EXPECT_EQ(Control(kProfile1).GetInt(), 1);
  FillProfiles(MsgColorMatchProfile2, {"None", "FOGRA39", "GRACoL"});
  EXPECT_EQ(Control(kProfile2).GetCount(), 3);
  library.Send(MsgColorMatchProfile2, kHandle, -1);
  EXPECT_EQ(Control(kProfile2).GetCount(), 0);

  // The reverse of the mapping used for sending: 10 selects entry 4, and the other numbers are the
  // entry itself.
  for (auto [wire, entry] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 4}}) {
    library.Send(MsgColorMatchIntent, kHandle, wire);
    EXPECT_EQ(Control(kIntent).GetInt(), entry) << wire;
  }
  // The loop above ended on entry 4, so that selection must still stand after a number with no
  // entry.
  library.Send(MsgColorMatchIntent, kHandle, 7);
  EXPECT_EQ(Control(kIntent).GetInt(), 4) << "an unknown intent selects nothing new";

  // Progress is held to the range 0 to 1000: 5000 shows as 1000 and -3 as 0.
  for (auto [param, value] : {std::pair{0, 0}, {500, 500}, {1000, 1000}, {5000, 1000}, {-3, 0}}) {
    library.Send(MsgColorMatchProgress, kHandle, param);
    EXPECT_EQ(Control(kProgress).GetInt(), value) << param;
  }

  library.Send(MsgInfo, kHandle, 0, "Matching \"Beach.tif\"");
  EXPECT_EQ(Control(kInfo).GetString(), "Matching \"Beach.tif\"");
  // Ids the page does not show change nothing.
  for (int id : {12302, 12307, 12308, 12309, 12311})
    library.Send(id, kHandle, 1, "x");
  EXPECT_EQ(Control(kInfo).GetString(), "Matching \"Beach.tif\"");
  EXPECT_EQ(StartLabel(), "Start");
}

TEST_F(ColorMatch, InformationLinesAreShownOnlyWhenAddressedToTheObject) {
  // The application shows an unaddressed one as a message box too.
  wxTEST_DIALOG(library.Send(MsgInfo, 0, 0, "before the context"), VoExpectMessageBox(wxID_OK));
  EXPECT_EQ(Control(kInfo).GetString(), "before the context");
  object->SetContext(kHandle);
  wxTEST_DIALOG(library.Send(MsgInfo, 0, 0, "to everybody"), VoExpectMessageBox(wxID_OK));
  // The same kind of unaddressed line was shown before SetContext. Once the object has a context,
  // only lines sent to that id may replace the text.
  EXPECT_EQ(Control(kInfo).GetString(), "before the context");
  library.Send(MsgInfo, kHandle + 1, 0, "to another context");
  EXPECT_EQ(Control(kInfo).GetString(), "before the context");
  library.Send(MsgInfo, kHandle, 0, "to the colour match");
  EXPECT_EQ(Control(kInfo).GetString(), "to the colour match");
}

TEST_F(ColorMatch, ChangesMadeWhileALibraryMessageIsHandledAreNotSentBack) {
  object->SetContext(kHandle);
  // Another object's handling of a library message raises the page's events.
  struct Echo : VoCommObject {
    // Must be set before any message is delivered, since calling an empty std::function throws.
    std::function<void()> during;
    void HandleMessage(const VoCommMessage&) override { during(); }
  };
  auto* echo = new Echo;
  echo->during = [this] {
    for (int id : {kProfile1, kIntent, kProfile2, kEmbed, kStart, kLoad}) Command(id);
  };
  // Loading would open a dialog before it sent anything, so an unwanted dialog is reported here as
  // a failure in its own right.
  SetFileDialogRunner([](wxFileDialog&, wxArrayString&) {
    ADD_FAILURE() << "no dialog while a message is handled";
    return wxID_CANCEL;
  });
  // Sent to target 0 rather than to kHandle, so that it also reaches the echo object, whose
  // handler then raises six commands in the middle of the delivery.
  library.Send(MsgColorMatchIntent, 0, 2);
  echo->Release();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ColorMatch, ThePreviewIsAskedAtThePreviewWindowsSizeAndShownOnce) {
  object->SetContext(kHandle);
  wxSize answer(200, 100);
  library.onCall = [&](const VoFakeCall& call) {
    // The library answers a request of the window's size with the size it has ready; it
    // does not answer the size the program then announces.
    wxStaticBitmap* preview = object->GetPreview();
    const std::string windowSize = std::to_string(preview->GetSize().x) + " " + std::to_string(preview->GetSize().y);
    // Only a text equal to the window's size is answered. Answering the announcement "200 100" as
    // well would bring another announcement, and the exchange would not end.
    if (call.id == MsgImageSize && call.text == windowSize)
      library.Send(MsgImageSize, kHandle, 0, std::to_string(answer.x) + " " + std::to_string(answer.y));
    if (call.id == MsgImagePixels) FillRegion(call, wxColour(0, 200, 0));
  };

  // Two frame sizes show that the request follows the preview's size at that moment and not one
  // remembered earlier.
  for (wxSize frameSize : {wxSize(640, 760), wxSize(900, 1000)}) {
    frame->SetSize(frameSize);
    frame->Layout();
    library.Clear();
    object->RequestPreview();
    const wxSize previewSize = frame->FindWindow(kPreview)->GetSize();
    SCOPED_TRACE(testing::Message() << "preview " << previewSize.x << " x " << previewSize.y);
    const std::vector<VoFakeCall> sent = Sent();
    // The request, the announcement of the answer's size and the pixels; no second request.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].id, MsgImageSize);
    EXPECT_EQ(sent[0].text, std::to_string(previewSize.x) + " " + std::to_string(previewSize.y));
    EXPECT_EQ(sent[0].target, kHandle);
    EXPECT_EQ(sent[1].id, MsgImageSize);
    EXPECT_EQ(sent[1].text, "200 100");
    EXPECT_EQ(sent[2].id, MsgImagePixels);
    EXPECT_EQ(sent[2].text, "0 0 200 100");
    EXPECT_EQ(sent[2].target, kHandle);
    const wxBitmap shown = object->GetPreview()->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    const wxImage image = shown.ConvertToImage();
    EXPECT_TRUE(VoPixelNear(image, image.GetWidth() / 2, image.GetHeight() / 2, wxColour(0, 200, 0)));
  }

  // The library's own news of a preview is shown and followed by a request of the window's size,
  // whose answer is shown without a further request.
  library.Clear();
  answer = wxSize(50, 40);
  // Nobody asked for this size. The object announces 64 48 and fetches its pixels, then requests
  // the window's size; onCall answers 50 40, which is announced and fetched in turn. A request
  // after that second picture would start the round again, so the list below must end there.
  library.Send(MsgImageSize, kHandle, 0, "64 48");
  std::vector<std::string> texts;
  for (const VoFakeCall& call : Sent()) texts.push_back(std::to_string(call.id) + " " + call.text);
  const wxSize previewSize = object->GetPreview()->GetSize();
  const std::string request = "4962 " + std::to_string(previewSize.x) + " " + std::to_string(previewSize.y);
  EXPECT_EQ(texts, (std::vector<std::string>{"4962 64 48", "4963 0 0 64 48", request, "4962 50 40", "4963 0 0 50 40"}));
  EXPECT_EQ(object->GetPreview()->GetBitmap().GetSize(), wxSize(50, 40));
}

TEST_F(ColorMatch, APreviewSizeOutsideWhatAPictureCanBeClearsThePreview) {
  object->SetContext(kHandle);
  // Size requests get no answer here, so a refused size leaves exactly one request in the record.
  library.onCall = [](const VoFakeCall& call) {
    if (call.id == MsgImagePixels) FillRegion(call, wxColour(0, 0, 250));
  };
  // Each side must lie between 1 and 8192. The list tries both sides just outside that range, the
  // pair -1 -1 that equals wxDefaultSize, numbers too large for an int, a missing number and texts
  // that are not decimal.
  for (const char* text : {"0 10", "10 0", "8193 10", "10 8193", "-5 -5", "-1 -1", "2147483648 10",
                           "99999999999999999999 1", "12", "", "wide high", "0x10 10"}) {
    SCOPED_TRACE(text);
    // A valid size first puts a picture on the page; without it the check that the preview was
    // cleared would prove nothing.
    library.Send(MsgImageSize, kHandle, 0, "30 20");
    ASSERT_TRUE(object->GetPreview()->GetBitmap().IsOk());
    library.Clear();
    library.Send(MsgImageSize, kHandle, 0, text);
    EXPECT_FALSE(object->GetPreview()->GetBitmap().IsOk());
    // No picture is fetched; a preview of the window's size is still asked for.
    EXPECT_EQ(library.Count(MsgImagePixels), 0);
    ASSERT_EQ(library.Count(MsgImageSize), 1);
    EXPECT_NE(library.Calls(MsgImageSize)[0].text, text);
  }
  // The largest side is still a picture.
  library.Clear();
  library.Send(MsgImageSize, kHandle, 0, "8192 1");
  EXPECT_EQ(library.Count(MsgImagePixels), 1);
  // Only the reading is tested at this size, since fetching the picture would need 8192 * 8192 * 3
  // = 201326592 bytes.
  EXPECT_EQ(VowxColorMatchObj::ReadPreviewSize("8192 8192"), wxSize(8192, 8192));
  // Blanks before and between the numbers and text after them are accepted.
  EXPECT_EQ(VowxColorMatchObj::ReadPreviewSize(" 7  9 trailing"), wxSize(7, 9));
}

TEST_F(ColorMatch, WithoutAPreviewNothingIsAsked) {
  // Not bound yet: the object has no preview.
  object->RequestPreview();
  library.Send(MsgImageSize, 0, 0, "20 20");
  EXPECT_EQ(library.Count(MsgImageSize), 0);
  EXPECT_EQ(library.Count(MsgImagePixels), 0);
}

TEST_F(ColorMatch, EachFreezeIsThawedByItsOwnThawAndNoOtherIsEnded) {
  object->SetContext(kHandle);
  auto command = [&](const char* text) { library.Send(MsgTextCommand, kHandle, 0, text); };
  // The object counts the freezes it holds: Freeze, Freeze, Thaw leaves one, so the window stays
  // frozen and the cursor busy. A Thaw at zero does nothing, and a command must match exactly,
  // including case and trailing blanks.
  struct Case {
    const char* what;
    std::vector<const char*> commands;
    bool frozen;
    bool busy;
  } cases[] = {
      {"freeze", {"Freeze"}, true, true},
      {"freeze and thaw", {"Freeze", "Thaw"}, false, false},
      {"two freezes, one thaw", {"Freeze", "Freeze", "Thaw"}, true, true},
      {"two freezes, two thaws", {"Freeze", "Freeze", "Thaw", "Thaw"}, false, false},
      {"a thaw too many", {"Freeze", "Thaw", "Thaw"}, false, false},
      {"other texts", {"freeze", "Freeze ", "Frozen"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* text : c.commands) command(text);
    EXPECT_EQ(frame->IsFrozen(), c.frozen);
    EXPECT_EQ(wxIsBusy(), c.busy);
    while (object->GetHeldFreezes() > 0) command("Thaw");
    // The busy cursor belongs to the whole application, so the test stops here rather than let a
    // leftover state falsify the next row.
    ASSERT_FALSE(frame->IsFrozen());
    ASSERT_FALSE(wxIsBusy());
  }

  // Another's freeze and busy cursor outlast the library's.
  frame->Freeze();
  wxBeginBusyCursor();
  // The frame's own count goes from 1 to 2 and back to 1 with the first Thaw. The object then
  // holds none, so the second Thaw must not take away the freeze made by the test.
  command("Freeze");
  command("Thaw");
  command("Thaw");
  EXPECT_TRUE(frame->IsFrozen());
  EXPECT_TRUE(wxIsBusy());
  frame->Thaw();
  wxEndBusyCursor();

  // An object that goes ends the freezes it holds.
  command("Freeze");
  command("Freeze");
  object->Release();
  // Replaced at once, because TearDown releases whatever this pointer holds.
  object = new VowxColorMatchObj(frame, 0);
  EXPECT_FALSE(frame->IsFrozen());
  EXPECT_FALSE(wxIsBusy());

  // Without a main window the commands are ignored.
  VowxColorMatchObj alone(nullptr, 0);
  alone.HandleMessage(VoCommMessage(MsgTextCommand, 0, 0, "Freeze"));
  EXPECT_EQ(alone.GetHeldFreezes(), 0);
  EXPECT_FALSE(wxIsBusy());
}

// In the main window: the context's answer binds the object to the real page.
class ColorMatchInMainWindow : public VoMainWindowTest {};

TEST_F(ColorMatchInMainWindow, ThePageBindsTheContextAndItsMessagesReachThePageOnce) {
  Open();
  window->ShowPage(TavikPage::ColorMatch, 0);
  VowxColorMatchObj* colorMatch = window->GetColorMatch();
  const VoCommId handle = VoHandleOf(MsgColorMatchTask);
  ASSERT_EQ(colorMatch->GetCommId(), handle);
  EXPECT_EQ(colorMatch->GetPreview(), window->FindWindow(kPreview));
  auto* drop = dynamic_cast<VowxFileDropTarget*>(window->FindWindow(kPath)->GetDropTarget());
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->GetTarget(), handle);

  // The window routes messages to the object besides the broadcast: each is handled once.
  library.Send(MsgTextCommand, 0, 0, "Freeze");
  // A second handling of the same message would make this 2. Target 0 is accepted here although
  // the object has a context, unlike for the information lines.
  EXPECT_EQ(colorMatch->GetHeldFreezes(), 1);
  library.Send(MsgTextCommand, 0, 0, "Thaw");
  EXPECT_FALSE(window->IsFrozen());
  library.Send(MsgColorMatchProfile1, handle, -1);
  library.Send(MsgColorMatchProfile1, handle, 0, "sRGB");
  library.Send(MsgColorMatchProfile1, handle, 1, "FOGRA39");
  EXPECT_EQ(Control(kProfile1).GetCount(), 2);
  library.Send(MsgColorMatchImage, handle, 0, "/tmp/x.tif");
  EXPECT_EQ(Control(kPath).GetString(), "/tmp/x.tif");
  library.Send(kElementState, handle, MsgColorMatchStop, "1");
  EXPECT_TRUE(colorMatch->IsRunning());

  // A second context answer changes nothing.
  library.Send(MsgColorMatchTask, 0, handle + 7);
  EXPECT_EQ(colorMatch->GetCommId(), handle);
}
