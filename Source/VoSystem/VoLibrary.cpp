/*
 * Creates a loader object and turns an exception from its Load into null.
 */
#include "VoLibrary.h"

#include "VoDlLibrary.h"
#include "VoError.h"

VoLibrary* VoLibrary::Create(const VoFileSpec& path) {
  VoDlLibrary* library = new VoDlLibrary;
  try {
    library->Load(path);
    return library;
  } catch (...) {
    library->Delete();
    return nullptr;
  }
}
