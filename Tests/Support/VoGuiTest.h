// The GUI test harness: every Tests/<Folder>/Gui*Test.cpp program links it. It supplies main():
// one application (the program's application base, VowxApp, with its tick timer not started:
// tests call VowxApp::OnTick themselves) under the X server of the test run, inside whose event
// loop all GoogleTest cases of the program run; the program exits with their result.
//
// - wx assertions fail the running test (sizer consistency checks are off, as in the program).
// - VoFakeLibrary (VoFakeLibrary.h) stands in for the application library in-process.
// - Modal dialogs are answered with wx/testing.h (wxTEST_DIALOG, wxExpectModal), with
//   VoExpectMessageBox / VoExpectDialog below, or, for the toolkit's file chooser (which cannot
//   be answered without showing it), with SetFileDialogRunner (VowxUIHelpers.h); its folder
//   chooser likewise with SetDirDialogRunner.
// - A request to leave the main loop (message 12) is counted, not obeyed, while tests run.
#pragma once

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/wx.h>

#include <functional>
#include <string>

// Lets the event loop run until nothing is pending (events queued with QueueEvent, CallAfter,
// pending deletions of windows).
void VoPumpEvents();
// Lets the events come until the condition holds (what the X server and a window manager do on
// their own takes its time; a loaded machine gets 30 s); false when it never does.
bool VoPumpEventsUntil(const std::function<bool()>& condition);
// Destroys every top-level window still open and lets the deletions happen.
void VoDestroyTopLevelWindows();

// The text of a wxString as UTF-8, for comparisons in tests.
std::string VoUtf8(const wxString& text);

// What the window draws through its Draw(dc) member, on white, as a picture of the window's size.
template <class Drawable>
wxImage VoRenderDraw(Drawable* window) {
  const wxSize size = window->GetSize();
  wxBitmap target(size.x, size.y, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    window->Draw(dc);
  }
  return target.ConvertToImage();
}

// Whether the pixel at x, y has the colour, each channel within the tolerance; the failure
// message names what the pixel is.
::testing::AssertionResult VoPixelNear(const wxImage& image, int x, int y, const wxColour& want,
                                       int tolerance = 8);

// Answers a message box (wxMessageDialog or the generic one) with a button id and records what
// it showed. Use it with wxTEST_DIALOG: wxTEST_DIALOG(code, VoExpectMessageBox(wxID_YES, &seen)).
struct VoSeenMessageBox {
  int shown = 0;
  std::string message;
  std::string caption;
  long style = 0;
  wxPoint position = wxDefaultPosition;
  wxWindow* parent = nullptr;
};

class VoExpectMessageBox : public wxExpectModalBase<wxMessageDialogBase, VoExpectMessageBox> {
public:
  // during runs while the box is "open" (inside its ShowModal), before it is answered.
  explicit VoExpectMessageBox(int id, VoSeenMessageBox* seen = nullptr,
                              std::function<void()> during = {})
      : id(id), seen(seen), during(std::move(during)) {}

protected:
  int OnInvoked(wxMessageDialogBase* dialog) const override;
  wxString GetDefaultDescription() const override { return "a message box"; }

private:
  int id;
  VoSeenMessageBox* seen;
  std::function<void()> during;
};

// Answers a modal dialog of type T with whatever the function returns (a button id); the
// function may inspect and change the dialog first.
template <class T>
class VoExpectDialog : public wxExpectModalBase<T, VoExpectDialog<T>> {
public:
  explicit VoExpectDialog(std::function<int(T*)> answer) : answer(std::move(answer)) {}

protected:
  int OnInvoked(T* dialog) const override { return answer(dialog); }

private:
  std::function<int(T*)> answer;
};

// Runs code and fails the test when it shows any modal dialog.
#define VO_EXPECT_NO_DIALOG(codeToRun)                        \
  {                                                           \
    wxTestingModalHook voNoDialogHook(__FILE__, __LINE__);    \
    codeToRun;                                                \
    voNoDialogHook.CheckUnmetExpectations();                  \
  }

// How many times code under test asked the application to leave its main loop while the tests
// ran (the harness keeps the loop running until all tests are done).
int VoExitMainLoopRequests();
