// The look of the task whose page the book shows: the task band of the maker's top banner and the
// task's line colour, or the OEM edition's task texts and pressed task button.
#include "VoLanguage.h"
#include "VoTavikSkin.h"
#include "VowxBannerTopPane.h"
#include "VowxColorPane.h"
#include "VowxControlAccess.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

void VowxTavik3Dlg::ApplySkin() {
  const int page = GetCurrentPage();
  VoLanguage* language = VoLanguage::Instance();
  if (edition == kEditionMaker) {
    const VoBannerSkin& skin = GetBannerSkin(page, IsReprofiling());
    if (auto* banner = dynamic_cast<VowxBannerTopPane*>(FindControl(10200))) {
      banner->SetTaskIcon(skin.icon);
      banner->SetColours(LookupColour(skin.textKey, skin.textDefault), LookupColour(skin.backKey, skin.backDefault));
      const auto title = [&](const char* key) { return *key ? language->GetString(key, VoString()) : VoString(); };
      banner->SetTitles(title(skin.titleKey), title(skin.subtitleKey));
      banner->Refresh(true);
    }
    const int line = GetTaskLineIndex(skin.lineKey);
    if (auto* rule = dynamic_cast<VowxColorPane*>(FindControl(10229)); rule && line >= 0) {
      // A page switch paints everything once at its end.
      if (paintsDeferred)
        rule->SetBorderLater(TaskLineColours[line], -1);
      else
        rule->SetBorder(TaskLineColours[line], -1);
    }
  } else if (edition == kEditionOEM) {
    const VoOEMSkin& skin = GetOEMSkin(page, IsReprofiling());
    const auto text = [&](const char* key) { return *key ? language->GetString(key, key) : VoString(); };
    VowxControlAccess(this, 10226).SetString(text(skin.titleKey));
    VowxControlAccess(this, 10227).SetString(text(skin.detailKey));
    for (int button : kOEMTaskButtonIds) VowxControlAccess(this, button).SetBool(button == skin.button);
  }
}
