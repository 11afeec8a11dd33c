/*
 * Keeps one table of plug-in libraries and one of the modules they registered, tied together by
 * the library's slot index. Loading opens a library, publishes its slot in loadingIndex and calls
 * its RegisterModules; the callbacks come back through the static functions to the instance, which
 * stamps each module with that slot. Unloading runs the other way: the library unregisters, its
 * leftover modules are erased, and its slot becomes null. Modules are created and destroyed by
 * name, with a fresh lookup at each call.
 */
#include "VoModuleMgr.h"

#include <cstring>

#include "VoDebug.h"
#include "VoError.h"
#include "VoLibrary.h"
#include "VoDataBase.h"
#include "VoFileSpec.h"
#include "VoLoadLibraries.h"
#include "VoStream.h"

namespace {

VoModuleMgr* gInstance = nullptr;
bool gNCEPrepared = false;

constexpr int kAnswerSize = 4094;

// Libraries that must stay loaded for the rest of the process, once the manager lets them go.
void KeepForever(VoLibrary* library) {
  // The vector lives on the heap and is not destroyed at exit, so no static destructor touches
  // these libraries.
  static std::vector<VoLibrary*>* kept = new std::vector<VoLibrary*>;
  if (library) kept->push_back(library);
}

std::string FileNameOf(const VoFileSpec& spec) { return spec.GetFileName().GetCString(); }

std::string WithoutExtension(const std::string& fileName) {
  // Cuts at the last dot: "a.1.so" gives "a.1". A name whose last dot comes first, such as ".so",
  // stays whole.
  size_t dot = fileName.rfind('.');
  return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

VoModuleMgr* VoModuleMgr::Instance() {
  // The constructor records the new object in gInstance itself, so the result needs no storing
  // here.
  if (!gInstance) new VoModuleMgr;
  return gInstance;
}

VoModuleMgr::VoModuleMgr() {
  if (!gInstance) gInstance = this;
}

VoModuleMgr::~VoModuleMgr() {
  try {
    // Runs while gInstance is still set: UnregisterCallback goes through Instance(), which would
    // otherwise construct a second manager in the middle of the teardown.
    UnloadAll();
  } catch (...) {
  }
  if (gInstance == this) gInstance = nullptr;
}

void VoModuleMgr::RegisterCallback(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name,
                                   const char* type) {
  Instance()->Register(create, destroy, name, type);
}

void VoModuleMgr::UnregisterCallback(VoModuleCreateFunc, VoModuleDestroyFunc, const char* name, const char*) {
  Instance()->Unregister(name);
}

void VoModuleMgr::Register(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name,
                          const char* type) {
  if (!create || !name || !*name) return;
  // Outside a load loadingIndex is -1, which marks the module as belonging to no library.
  Module entry{create, destroy, name, type ? type : "", loadingIndex};
  int index = FindModule(name);
  // A second registration under a name replaces the entry in place, so the newer library takes
  // over ownership and the module's index stays the same.
  if (index >= 0)
    modules[index] = std::move(entry);
  else
    modules.push_back(std::move(entry));
}

void VoModuleMgr::Unregister(const char* name) {
  int index = FindModule(name);
  if (index < 0) return;
  // A library takes back only what is still its own: a module another library has since
  // registered under the same name stays.
  if (unloadingIndex >= 0 && modules[index].libraryIndex != unloadingIndex) return;
  modules.erase(modules.begin() + index);
}

int VoModuleMgr::FindModule(const char* name) const {
  if (!name) return -1;
  for (size_t i = 0; i < modules.size(); ++i)
    if (modules[i].name == name) return static_cast<int>(i);
  return -1;
}

int VoModuleMgr::LibraryIndex(const VoLibrary* library) const {
  for (size_t i = 0; i < libraries.size(); ++i)
    if (libraries[i] == library) return static_cast<int>(i);
  return -1;
}

void* VoModuleMgr::CreateModule(const char* name) {
  int index = FindModule(name);
  void* instance = index >= 0 && modules[index].create ? modules[index].create(0) : nullptr;
  if (!instance) VO_THROW_MSG(ErrModuleNotCreated, name ? name : "");
  return instance;
}

// Does nothing once the module is no longer registered, so instances have to be destroyed before
// their library is unloaded.
void VoModuleMgr::DestroyModule(const char* name, void* instance) {
  int index = FindModule(name);
  if (index >= 0 && instance && modules[index].destroy) modules[index].destroy(instance);
}

void VoModuleMgr::LoadLibrary(const VoFileSpec& spec) {
  std::string fileName = FileNameOf(spec);
  // This device plug-in needs its vendor library loaded first; it stays for the process.
  if (Contains(fileName, "VoNCEDevice") && !gNCEPrepared) {
    // Set before the attempt, so the vendor library is tried once per process even when it fails
    // to load.
    gNCEPrepared = true;
    KeepForever(VoLibrary::Create(VoFileSpec("NCEDLL.so")));
  }
  VoLibrary* library = VoLibrary::Create(spec);
  if (!library) {
    if (Contains(WithoutExtension(fileName), "VoFD9Device")) {
      DebugPrint(0, "Library not loaded! (%s)", spec.GetOSPath().GetCString());
      throw VoError(ErrLibraryNotLoaded, nullptr, __FILE__, __LINE__, VoErrorNoLog);
    }
    // Recorded before the throw because LoadFolder's walk swallows the exception and builds its
    // final message from this text. The device case above throws earlier and so stays out of that
    // message.
    if (!failedLibraries.IsEmpty()) failedLibraries += ", ";
    failedLibraries += fileName.c_str();
    VO_THROW(ErrLibraryNotLoaded);
  }
  // Reuses the first slot an unload left null, so repeated reloads don't lengthen the table.
  int index = LibraryIndex(nullptr);
  if (index < 0) {
    index = static_cast<int>(libraries.size());
    libraries.push_back(library);
  } else {
    libraries[index] = library;
  }
  // Set before InitPlugin, so modules registered from there also belong to this library. Both
  // exits reset it; otherwise later internal modules would be credited to this plug-in.
  loadingIndex = index;
  try {
    // The context is handed over before registration. Either entry point may be absent, and the
    // library still counts as loaded.
    if (hostContext)
      if (auto init = reinterpret_cast<VoPluginInitFunc>(library->GetProc("InitPlugin"))) init(hostContext);
    if (auto registerModules = reinterpret_cast<VoPluginRegisterFunc>(library->GetProc("RegisterModules")))
      registerModules(&VoModuleMgr::RegisterCallback);
  } catch (...) {
    loadingIndex = -1;
    throw;
  }
  loadingIndex = -1;
}

void VoModuleMgr::UnloadLibrary(VoLibrary* library) {
  if (!library) return;
  int index = LibraryIndex(library);
  if (auto unregister = reinterpret_cast<VoPluginRegisterFunc>(library->GetProc("UnRegisterModules"))) {
    unloadingIndex = index;
    try {
      unregister(&VoModuleMgr::UnregisterCallback);
    } catch (...) {
      unloadingIndex = -1;
      throw;
    }
    unloadingIndex = -1;
  }
  // Catches modules the library did not take back itself; their function pointers lead into its
  // code, so they must go before it is deleted. Walking backwards keeps an erase from shifting
  // entries not yet visited.
  if (index >= 0)
    for (size_t i = modules.size(); i-- > 0;)
      if (modules[i].libraryIndex == index) modules.erase(modules.begin() + i);
  // The slot is cleared, not erased: with slots 0, 1 and 2, unloading 1 must leave modules stamped
  // 2 pointing at the same library.
  for (auto& slot : libraries)
    if (slot == library) slot = nullptr;
  // These device plug-ins must not be unloaded while the process runs.
  std::string fileName = FileNameOf(library->GetSpec());
  if (Contains(fileName, "Voi1ProDevice") || Contains(fileName, "Voi1iODevice"))
    KeepForever(library);
  else
    library->Delete();
}

void VoModuleMgr::LoadFolder(const VoFileSpec& folder, int depth) {
  // Cleared per walk; libraries that fail through a "Plugins" list during it are added too, since
  // LoadList also goes through LoadLibrary.
  failedLibraries = VoString();
  VoLoadLibraries walker(this);
  try {
    walker.Iterate(folder, depth, false);
  } catch (...) {
  }
  if (!failedLibraries.IsEmpty())
    VO_THROW_MSG(ErrLibraryNotLoaded, (VoString("Couldn't load librarie(s): ") + failedLibraries).GetCString());
}

void VoModuleMgr::LoadList(const VoDataBase* list, const VoFileSpec& folder) {
  if (!list) return;
  for (int32_t i = 0; i < list->GetCount(); ++i) {
    VoFileSpec spec;
    spec.SetRelativePath(folder.GetPath(), list->GetValue(i));
    try {
      LoadLibrary(spec);
    } catch (...) {
    }
  }
}

void VoModuleMgr::ListModules(VoStream* stream, const VoString& type) {
  if (!stream) return;
  int32_t listed = 0;
  for (size_t i = 0; i < modules.size(); ++i) {
    const Module& m = modules[i];
    if (!type.IsEmpty() && m.type != type) continue;
    VoString line;
    // The number counts printed lines, not table positions: with a type filter, the first match
    // prints 0 even if it stands at index 5.
    line.Format("%d: %s %s", listed++, m.name.GetCString(), m.type.GetCString());
    VoLibrary* library = GetModuleLibrary(static_cast<int>(i));
    line += library ? VoString(" from ") + library->GetSpec().GetPath() : VoString(" internal");
    line += "\n";
    *stream << line;
  }
}

void VoModuleMgr::UnloadAll() {
  while (!libraries.empty()) {
    // Null slots return at once and are just popped. If a library throws, it and the slots before
    // it stay in the table.
    UnloadLibrary(libraries.back());
    libraries.pop_back();
  }
}

void VoModuleMgr::ReloadLibrary(const char* moduleName) {
  int index = FindModule(moduleName);
  VoLibrary* library = index >= 0 ? GetModuleLibrary(index) : nullptr;
  if (!library) return;
  // Copied first, because unloading may delete the library object that holds it. If loading then
  // fails, the modules stay gone and the error reaches the caller.
  VoFileSpec spec = library->GetSpec();
  UnloadLibrary(library);
  LoadLibrary(spec);
}

VoLibrary* VoModuleMgr::FindLibrary(const char* name) {
  if (!name) return nullptr;
  for (VoLibrary* library : libraries)
    if (library && WithoutExtension(FileNameOf(library->GetSpec())) == name) return library;
  return nullptr;
}

int VoModuleMgr::CountModules(const char* type) {
  if (!type || !*type) return GetModuleCount();
  int count = 0;
  for (const Module& m : modules)
    if (m.type == type) ++count;
  return count;
}

int VoModuleMgr::GetModuleCount() { return static_cast<int>(modules.size()); }

void VoModuleMgr::GetModuleInfo(int index, VoString& name, VoString& type) {
  if (index < 0 || index >= GetModuleCount()) VO_THROW(ErrIndex);
  name = modules[index].name;
  type = modules[index].type;
}

// Drops the table entry alone; the library that registered it stays loaded.
void VoModuleMgr::RemoveModule(const char* name) {
  int index = FindModule(name);
  if (index >= 0) modules.erase(modules.begin() + index);
}

VoString VoModuleMgr::GetModuleType(int index) const {
  if (index < 0 || index >= static_cast<int>(modules.size())) VO_THROW(ErrIndex);
  return modules[index].type;
}

VoLibrary* VoModuleMgr::GetModuleLibrary(int index) const {
  if (index < 0 || index >= static_cast<int>(modules.size())) VO_THROW(ErrIndex);
  int library = modules[index].libraryIndex;
  return library >= 0 && library < static_cast<int>(libraries.size()) ? libraries[library] : nullptr;
}

VoString VoModuleMgr::CallGenericModule(const char* name, const char* command, const char* parameter) {
  VoModuleMgr* mgr = Instance();
  int index = mgr->FindModule(name);
  if (index < 0) VO_THROW_MSG(ErrNotFound, name ? name : "");
  // Checked before creating, because the cast from void* below cannot detect a module of another
  // class.
  if (mgr->modules[index].type != kGenericModuleType) VO_THROW_MSG(ErrBadArgument, name);
  auto* module = static_cast<VoGenericModule*>(mgr->CreateModule(name));
  if (!module) VO_THROW(ErrBadArgument);
  // The module is told 4094 bytes while the buffer has 4095, so index 4094 remains for the
  // terminator written after the call.
  char answer[kAnswerSize + 1] = {};
  try {
    module->Run(command ? command : "", parameter ? parameter : "", answer, kAnswerSize);
  } catch (...) {
    mgr->DestroyModule(name, module);
    throw;
  }
  mgr->DestroyModule(name, module);
  // A plug-in that fills the buffer without a terminator must not make us read past it.
  answer[kAnswerSize] = '\0';
  return VoString(answer);
}
