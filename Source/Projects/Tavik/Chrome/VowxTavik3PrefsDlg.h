// VowxTavik3PrefsDlg: the main window's modal preferences dialog: the start page and the
// informational pop-ups, the custom folder for saved profiles and the preview profiles, and the
// folder, format, sub-title and logo of profile reports. The preferences live in the library and
// are read and written one key at a time (no key prefix); OK stores them and asks the library to
// keep them, Cancel and the close box leave them as they were. Both end the modal loop with
// wxID_CLOSE.
#pragma once

#include "VoString.h"
#include "VowxPrefsBaseDlg.h"
#include "VowxUIHelpers.h"

class VowxTavik3PrefsDlg : public VowxPrefsBaseDlg {
public:
  VO_DECLARE_CLASS(VowxTavik3PrefsDlg, VowxPrefsBaseDlg)

  // The parent's comm id serves the logo preview.
  explicit VowxTavik3PrefsDlg(wxWindow* parent);
  ~VowxTavik3PrefsDlg() override;

  void OnSize(wxSizeEvent& event) override;
  void StorePrefs() override;
  void LoadPrefs() override;
  void CreateControls() override;
  void TranslateControls() override;
  // A static text gets the height its label needs wrapped at its current width.
  virtual void FitWrappedText(wxWindow* window);

  void OnCommand(wxCommandEvent& event);
  // The report logo's preview (or the default logo's when no logo is chosen) in 10684.
  void UpdateLogoPreview();

  // The report folder shown while none is stored, and stored when the field is left empty:
  // "<documents>/<internal name>/Reports/".
  static VoString GetDefaultReportFolder();

private:
  bool IsOEM() const;
  void EnableCustomFolder(bool on);
  void LayOutCustomFolder();
  void ChooseFolder(int fieldId, const char* titleKey);
  void ChooseLogo();
  // The logo path the dialog stands for, which the field may hide behind the notice.
  void SetLogoPath(const VoString& path);
  VoString GetLogoPath();
  void CreateDefaultReportFolder(const VoString& folder, bool shown);
  // The dialog's text fields show a stored text as far as they can and give it back whole
  // unless the user changed it; null for an id that is no such field.
  VowxWholeFieldText* FieldText(int id);
  void ShowText(int id, const VoString& text, bool withEvent = false);
  VoString TextOf(int id);

  wxWindow* owner;
  VowxWholeFieldText customFolderText, reportFolderText, subTitleText, logoPathText;
  // The logo path that the field stood for before it was replaced by the "not found" notice;
  // the notice itself is never stored as a path.
  VoString missingLogoPath;
  bool showsMissingLogo = false;

  wxDECLARE_EVENT_TABLE();
};
