#include "VoLoadLibraries.h"

#include "VoDataBase.h"
#include "VoError.h"
#include "VoModuleMgr.h"

namespace {
constexpr int32_t kTextKind = 1;
}  // namespace

void VoLoadLibraries::OnFile(const VoFileInfo& info) {
  if (!info.isFile) return;
  try {
    if (info.GetKind() != kTextKind) {
      manager->LoadLibrary(info);
    } else if (info.GetNameWithoutExtension() == "Plugins") {
      VoRef<VoDataBase> list;
      list.Attach(new VoDataBase);
      list->ReadFile(info);
      manager->LoadList(list.Get(), VoFileSpec(info.GetFolder()));
    }
  } catch (...) {
    // Whatever one plug-in does wrong, the walk goes on to the next.
  }
}
