// A dynamic library loaded at run time: the application library and the plug-ins.
#pragma once

#include "VoFileSpec.h"
#include "VoString.h"

class VoLibrary {
public:
  // Loads the file in one step; null when it cannot be loaded (nothing is thrown). A bare
  // file name is looked up in the program folder first, then by the system's search, then in
  // the current directory.
  static VoLibrary* Create(const VoFileSpec& spec);
  static VoLibrary* CreateByName(const VoString& path) { return Create(VoFileSpec(path)); }

  VoLibrary() = default;
  VoLibrary(const VoLibrary&) = delete;
  VoLibrary& operator=(const VoLibrary&) = delete;

  // Destroys the object and frees its library.
  virtual void Delete() = 0;
  // The address of an exported symbol, null when the library has none; ErrLibraryNotLoaded
  // when nothing is loaded.
  virtual void* GetProc(const char* name) = 0;
  virtual ~VoLibrary() = default;

  // The file last loaded successfully; empty before.
  VoFileSpec GetSpec() const { return spec; }

protected:
  VoFileSpec spec;
};
