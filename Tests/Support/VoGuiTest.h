// The GUI test harness: every Tests/<Folder>/Gui*Test.cpp program links it. It supplies main():
// one wx application under the X server of the test run, inside whose event loop all GoogleTest
// cases of the program run; the program exits with their result.
//
// - wx assertions fail the running test (sizer consistency checks are off, as in the program).
// - VoFakeLibrary (VoFakeLibrary.h) stands in for the application library in-process.
// - Modal dialogs are answered with wx/testing.h (wxTEST_DIALOG, wxExpectModal) or with
//   VoExpectMessageBox below, which also records what the box showed.
#pragma once

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/wx.h>

#include <string>

// Lets the event loop run until nothing is pending (events queued with QueueEvent, CallAfter,
// pending deletions of windows).
void VoPumpEvents();

// The text of a wxString as UTF-8, for comparisons in tests.
std::string VoUtf8(const wxString& text);

// Answers a message box (wxMessageDialog or the generic one) with a button id and records what
// it showed. Use it with wxTEST_DIALOG: wxTEST_DIALOG(code, VoExpectMessageBox(wxID_YES, &seen)).
struct VoSeenMessageBox {
  int shown = 0;
  std::string message;
  std::string caption;
  long style = 0;
  wxPoint position = wxDefaultPosition;
  bool parented = false;
};

class VoExpectMessageBox : public wxExpectModalBase<wxMessageDialogBase, VoExpectMessageBox> {
public:
  explicit VoExpectMessageBox(int id, VoSeenMessageBox* seen = nullptr) : id(id), seen(seen) {}

protected:
  int OnInvoked(wxMessageDialogBase* dialog) const override;
  wxString GetDefaultDescription() const override { return "a message box"; }

private:
  int id;
  VoSeenMessageBox* seen;
};
