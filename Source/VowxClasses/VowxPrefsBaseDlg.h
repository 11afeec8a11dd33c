// VowxPrefsBaseDlg: the base of modal preferences dialogs. All its preferences live under one
// key prefix and go through its own proxy; the concrete dialog builds, translates, loads and
// stores its pages through the abstract operations and calls Init once it is constructed.
#pragma once

#include "VoString.h"
#include "VowxModalDialog.h"
#include "VowxPrefs.h"

class VowxPrefsBaseDlg : public VowxModalDialog {
public:
  VO_DECLARE_CLASS(VowxPrefsBaseDlg, VowxModalDialog)

  // Title: the translation of "Preferences". The prefix is used as given.
  VowxPrefsBaseDlg(VoCommId commId, wxWindow* parent, const VoString& keyPrefix,
                   long style = wxDEFAULT_DIALOG_STYLE);
  ~VowxPrefsBaseDlg() override;

  // CreateControls, TranslateControls, LoadPrefs, then layout and centring.
  virtual void Init();
  // The prefix gets a trailing "/" (an empty prefix stays empty).
  virtual void SetKeyPrefix(const VoString& prefix);
  virtual VoString GetKeyPrefix() const;
  // Prefix + group + "/" (no "/" added to an empty group or one that ends in it).
  virtual VoString GetGroupKey(const VoString& group) const;
  virtual void ApplyPrefs() { StorePrefs(); }
  virtual void ReloadPrefs() { LoadPrefs(); }
  // Empty keys are ignored (and read as empty).
  virtual void SetPref(const VoString& key, const VoString& value);
  virtual VoString GetPref(const VoString& key, const VoString& defaultValue);
  virtual void StorePrefs() = 0;
  virtual void LoadPrefs() = 0;
  virtual void CreateControls() = 0;
  virtual void TranslateControls() = 0;

  // Closing by the close box ends the dialog at once, without asking the library.
  void OnClose(wxCloseEvent& event) override;

protected:
  VoString keyPrefix;
  VowxPrefs prefs;
};
