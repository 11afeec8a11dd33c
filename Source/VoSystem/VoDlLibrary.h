// VoLibrary on the dynamic loader.
#pragma once

#include "VoLibrary.h"

class VoDlLibrary : public VoLibrary {
public:
  VoDlLibrary() = default;
  ~VoDlLibrary() override;

  // Deletes the object; the module is freed by the destructor.
  void Delete() override;
  void* GetProc(const char* name) override;

  // Replaces a loaded module. Raises ErrSystem "Couldn't load library: <path>" on failure.
  virtual void Load(const VoFileSpec& spec);
  // Frees the module; a second call does nothing.
  virtual void Unload();
  bool IsLoaded() const { return module != nullptr; }

private:
  void* module = nullptr;
};
