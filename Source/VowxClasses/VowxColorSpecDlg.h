// VowxColorSpecDlg: the modal dialog in which the user picks the measurement condition under
// which the library reads an imported measurement file. The library asks with 5900; its text, in data-base text form, holds one entry keyed by the file
// format ("0" for CxF) whose children are the conditions keyed "0", "1", ... in display
// order, each a data-base text with "Name", "Illu", "Spec" and "Model".
#pragma once

#include <wx/wx.h>

#include "VoArray.h"
#include "VoCommObject.h"
#include "VoDataBase.h"
#include "VoString.h"

// The group box around the choices and the OK button 10000; returns the top sizer.
wxSizer* ColorSpecDialogFunc(wxWindow* parent, bool fit, bool setSizer);

class VowxColorSpecDlg : public wxDialog {
public:
  static constexpr int kMsgChooseMeasurementCondition = 5900;
  enum Ids : int { IdOK = 10000 };

  // Throws VoError (7 when the text holds no entry, the reader's error when it does not read)
  // before any window exists.
  VowxColorSpecDlg(wxWindow* parent, wxWindowID id, const VoString& specifications, int withAll);
  ~VowxColorSpecDlg() override;

  // The checked condition's text; "all" when none is checked (the choice of all of them, or no
  // choices at all).
  VoString GetSelectedSpec() const;
  void OnCommand(wxCommandEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void AddSpecButtons();

  // The request 5900 as the main window runs it: the dialog centred on parent, modal; OK answers
  // with 1006 to the request's param through sender, anything else answers nothing.
  static void AnswerRequest(wxWindow* parent, const VoCommMessage& request,
                            const VoCommObject& sender);

private:
  struct Input {
    VoString format;
    VoRef<VoDataBase> specifications;
  };
  static Input ReadInput(const VoString& text);
  VowxColorSpecDlg(wxWindow* parent, wxWindowID id, const Input& input, int withAll);

  VoRef<VoDataBase> specifications;
  VoArray<wxRadioButton*> buttons;
  int withAll = 0;
  wxStaticBoxSizer* box = nullptr;

  wxDECLARE_EVENT_TABLE();
};
