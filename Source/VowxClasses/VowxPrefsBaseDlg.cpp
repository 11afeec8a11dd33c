/*
 * Gives preference dialogs one key prefix and one proxy, through which single values are read and
 * written. A concrete dialog is constructed first and then runs Init, which calls its overrides.
 */
#include "VowxPrefsBaseDlg.h"

#include "VoLanguage.h"
#include "VowxUIHelpers.h"

VowxPrefsBaseDlg::VowxPrefsBaseDlg(VoCommId commId, wxWindow* parent, const VoString& keyPrefix_,
                                   long style)
    : VowxModalDialog(commId, parent, wxID_ANY,
                      ToWxString(VoLanguage::Instance()->GetString("Preferences", "Preferences", false)),
                      wxDefaultPosition, wxDefaultSize, style, "dialog"),
      keyPrefix(keyPrefix_) {}

VowxPrefsBaseDlg::~VowxPrefsBaseDlg() = default;

void VowxPrefsBaseDlg::Init() {
  // The controls must exist before they are translated and loaded, and the layout comes last so
  // that it measures the final captions.
  CreateControls();
  TranslateControls();
  LoadPrefs();
  Layout();
  Centre(wxBOTH);
}

void VowxPrefsBaseDlg::SetKeyPrefix(const VoString& prefix) {
  keyPrefix = prefix;
  // "a/b" has its last slash at 1, not 2, and becomes "a/b/"; "a/" stays.
  if (!keyPrefix.IsEmpty() && keyPrefix.ReverseFindChar('/') != keyPrefix.GetLength() - 1)
    keyPrefix += "/";
}

VoString VowxPrefsBaseDlg::GetKeyPrefix() const { return keyPrefix; }

VoString VowxPrefsBaseDlg::GetGroupKey(const VoString& group) const {
  if (group.IsEmpty() || group.GetAt(group.GetLength() - 1) == '/') return keyPrefix + group;
  return keyPrefix + group + "/";
}

void VowxPrefsBaseDlg::SetPref(const VoString& key, const VoString& value) {
  if (!key.IsEmpty()) prefs.SetString(keyPrefix + key, value);
}

VoString VowxPrefsBaseDlg::GetPref(const VoString& key, const VoString& defaultValue) {
  // An empty key gives an empty string, not defaultValue.
  if (key.IsEmpty()) return VoString();
  return prefs.GetString(keyPrefix + key, defaultValue);
}

void VowxPrefsBaseDlg::OnClose(wxCloseEvent&) { Close(); }
