/*
 * Keeps one process-wide parameter store behind a mutex, created by the first access or by
 * InitGlobals, whichever comes first. InitGlobals drops earlier values, and the defaults go only
 * into the first store, so calling it after any other access leaves the store empty.
 */
#include "VoGlobals.h"

#include <mutex>

#include "VoDataBase.h"
#include "VoThreads.h"

namespace {

std::mutex globalsMutex;
VoRef<VoDataBase> globals;
bool defaultsFilled = false;

// Callers hold globalsMutex.
void InitGlobalsLocked() {
  globals.Attach(new VoDataBase());
  if (!defaultsFilled) {
    defaultsFilled = true;
    globals->SetInt("gDensityMode", 1);
    globals->SetInt("gInvColorFlags", 1);
    globals->SetDouble("gInvColorDefaultRho", 0.7, nullptr);
    globals->SetDouble("gInvColorDefaultErrLimit", 0.1, nullptr);
  }
}

// Callers hold globalsMutex while using the reference, since InitGlobals replaces the object.
VoDataBase& Store() {
  if (!globals) InitGlobalsLocked();
  return *globals;
}

}  // namespace

bool GetGlobalBool(const VoString& key, bool defaultValue, bool storeDefault) {
  MutexLock lock(&globalsMutex);
  return Store().GetBool(key, defaultValue, storeDefault);
}

void SetGlobalInt(const VoString& key, int value) {
  MutexLock lock(&globalsMutex);
  Store().SetInt(key, value);
}

void SetGlobalDouble(const VoString& key, double value) {
  MutexLock lock(&globalsMutex);
  Store().SetDouble(key, value, nullptr);
}

void InitGlobals() {
  MutexLock lock(&globalsMutex);
  InitGlobalsLocked();
}
