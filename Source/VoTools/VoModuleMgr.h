// The plug-in module manager: plug-in libraries register named modules, which the program then
// creates by name. Loading and calls happen on the UI thread.
#pragma once

#include <vector>

#include "VoGenericModule.h"
#include "VoString.h"

class VoDataBase;
class VoFileSpec;
class VoLibrary;
class VoStream;

class VoModuleMgr {
public:
  // The process-wide manager, created on first use.
  static VoModuleMgr* Instance();
  // The first manager constructed becomes the instance.
  VoModuleMgr();
  VoModuleMgr(const VoModuleMgr&) = delete;
  VoModuleMgr& operator=(const VoModuleMgr&) = delete;
  // Unloads every library; clears the instance when this is it.
  virtual ~VoModuleMgr();

  // A new instance of the module; ErrModuleNotCreated (message: the name) when it is not
  // registered or its factory gives nothing.
  virtual void* CreateModule(const char* name);
  virtual void DestroyModule(const char* name, void* instance);
  // Lets the library unregister, removes the modules it registered and frees it.
  virtual void UnloadLibrary(VoLibrary* library);
  // Loads a plug-in and lets it register its modules; ErrLibraryNotLoaded when it fails.
  virtual void LoadLibrary(const VoFileSpec& spec);
  // Loads every library of the folder tree to the depth, and the lists of "Plugins" text files
  // there; the failures are reported together once the walk is done (ErrLibraryNotLoaded).
  virtual void LoadFolder(const VoFileSpec& folder, int depth);
  // Loads the library each top-level value names, relative to the folder; single failures
  // are ignored.
  virtual void LoadList(const VoDataBase* list, const VoFileSpec& folder);
  virtual void UnloadAll();
  // Unloads and loads again the library that registered the module.
  virtual void ReloadLibrary(const char* moduleName);
  // The loaded library whose file name without extension is the name; null when none.
  virtual VoLibrary* FindLibrary(const char* name);
  // Modules of the type, or all modules for an empty type.
  virtual int CountModules(const char* type);
  virtual int GetModuleCount();
  // ErrIndex for a bad index.
  virtual void GetModuleInfo(int index, VoString& name, VoString& type);
  virtual void RemoveModule(const char* name);
  // One line per module of the type (all for an empty type): number, name, type and library.
  virtual void ListModules(VoStream* stream, const VoString& type);

  // Index of the module, -1 when none.
  int FindModule(const char* name) const;
  // ErrIndex for a bad index.
  VoString GetModuleType(int index) const;
  // The library that registered the module; null for one registered outside a load.
  VoLibrary* GetModuleLibrary(int index) const;
  // File names of the libraries that failed during the last folder load, joined by ", ".
  const VoString& GetFailedLibraries() const { return failedLibraries; }
  // Passed to each plug-in's InitPlugin; 0 (the default) calls none.
  void SetHostContext(intptr_t context) { hostContext = context; }

  // Runs a registered "Generic Module" once: ErrNotFound when it is not registered,
  // ErrBadArgument when it is of another type.
  static VoString CallGenericModule(const char* name, const char* command, const char* parameter);

  // Registration callbacks handed to the plug-ins.
  static void RegisterCallback(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name,
                               const char* type);
  static void UnregisterCallback(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name,
                                 const char* type);

private:
  struct Module {
    VoModuleCreateFunc create;
    VoModuleDestroyFunc destroy;
    VoString name;
    VoString type;
    int libraryIndex;
  };
  void Register(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name, const char* type);
  void Unregister(const char* name);
  int LibraryIndex(const VoLibrary* library) const;

  std::vector<Module> modules;
  std::vector<VoLibrary*> libraries;  // an unloaded library leaves a null slot
  int loadingIndex = -1;
  int unloadingIndex = -1;
  VoString failedLibraries;
  intptr_t hostContext = 0;
};
