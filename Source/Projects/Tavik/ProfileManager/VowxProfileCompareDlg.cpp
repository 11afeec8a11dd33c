#include "VowxProfileCompareDlg.h"

#include <wx/filename.h>
#include <wx/statbmp.h>

#include "VoGamutComparison.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxProfileMgr_wdr.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

VoString Translate(const VoString& key) { return VoLanguage::Instance()->GetString(key, key); }

}  // namespace

VowxProfileCompareDlg::VowxProfileCompareDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, ToWxString(Translate("Gamut Comparison")), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog") {
  // The builder places the icon; without the picture its place stays empty.
  const VoString icon = Translate("VoProfileMgrSmall.png");
  wxBitmap picture;
  if (wxFileName::FileExists(ToWxString(icon))) picture = VoSkinBitmap("VoProfileMgrSmall.png");
  new wxStaticBitmap(this, 10096, picture);
  GamutCompareInfoDialogFunc(this, true, true);
}

void VowxProfileCompareDlg::SetResults(const VoString& text) {
  const VoGamutComparison results = VoGamutComparison::Parse(text);
  const struct {
    int id;
    const char* key;
  } kLabels[] = {{10097, "Rendering"}, {10099, "Sample"},       {10101, "Reference"}, {10103, "Lab-Units"},
                 {10104, "Sample"},    {10105, "Reference"},    {10106, "Sample"},    {10110, "Reference"},
                 {10114, "Intersection"}, {10118, "Union"}};
  for (const auto& label : kLabels) VowxControlAccess(this, label.id).SetString(VoString(), label.key);
  VowxControlAccess(this, 10098).SetString(Translate(results.rendering));
  VowxControlAccess(this, 10100).SetString(results.name1);
  VowxControlAccess(this, 10047).SetString(results.name2);
  for (int id : {10097, 10099, 10101, 10102, 10103, 10104, 10105, 10106, 10110, 10114, 10118}) {
    VowxControlAccess(this, id).SetForegroundColour(*wxBLACK, 0, 0, wxFONTWEIGHT_BOLD);
    // The bold text is wider than the size the label was laid out with, and the toolkit measures
    // the new font only once it has drawn it: the width comes from the text itself.
    if (wxWindow* label = FindWindow(id)) label->SetMinSize(wxSize(label->GetTextExtent(label->GetLabel()).x, -1));
  }
  for (const auto& [id, cell] : results.GetCells()) VowxControlAccess(this, id).SetString(cell);
  const VoString verdict = results.GetVerdictKey();
  VowxControlAccess(this, 10122).SetString(verdict.IsEmpty() ? VoString() : Translate(verdict));
  Fit();
}
