#include "VoDlLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "VoDebug.h"
#include "VoError.h"

namespace {

std::string ProgramFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void* Open(const std::string& path, std::string& error) {
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* text = dlerror();
    error = text ? text : "";
  }
  return module;
}

}  // namespace

VoDlLibrary::~VoDlLibrary() { Unload(); }

void VoDlLibrary::Delete() { delete this; }

void* VoDlLibrary::GetProc(const char* name) {
  if (!module) VO_THROW(ErrLibraryNotLoaded);
  if (!name || !*name) return nullptr;
  dlerror();
  return dlsym(module, name);
}

void VoDlLibrary::Load(const VoFileSpec& file) {
  Unload();
  std::string name = file.GetOSPath().GetCString();
  if (name.empty()) ThrowSystemError(ENOENT, "Couldn't load library: ");
  std::string error;
  if (name.find('/') != std::string::npos) {
    module = Open(name, error);
  } else {
    // The loader searches neither the program folder nor the current directory for a bare
    // name; the program's own libraries sit beside it.
    std::string folder = ProgramFolder();
    if (!folder.empty()) module = Open(folder + "/" + name, error);
    if (!module) module = Open(name, error);
    if (!module) module = Open("./" + name, error);
  }
  if (!module) {
    int number = errno ? errno : ENOENT;
    // The loader's own reason is what tells a missing file from a missing dependency.
    if (!error.empty()) DebugPrint(3, "dlopen: %s", error.c_str());
    ThrowSystemError(number, ("Couldn't load library: " + name).c_str());
  }
  spec = file;
}

void VoDlLibrary::Unload() {
  if (module) dlclose(module);
  module = nullptr;
}
