/*
 * Keeps one process-wide table of entry points, filled from a library's exports or from a table
 * handed in, and passes calls through it in both directions. The callUI slot changes hands:
 * loading puts the library's own export there, and SetUIReceiver replaces it with the program's
 * receiver. Loading and binding both start from an empty table, so a receiver has to be set after
 * them.
 */
#include "VoAppLibrary.h"

#include <cstdio>
#include <cstring>

#include "VoFileLink.h"
#include "VoLibrary.h"
#include "VoString.h"

namespace {

// One library at a time, used on the UI thread only.
struct Binding {
  VoLibrary* library = nullptr;
  bool bound = false;  // a library (or an in-process stand-in) is bound
  VoAppLibraryEntries entries;
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

template <typename F>
F Resolve(VoLibrary* library, const char* name) {
  return reinterpret_cast<F>(library->GetProc(name));
}

}  // namespace

void LoadAppLibrary(const char* path) {
  Binding& b = TheBinding();
  // The old library goes first, so if the new one fails to load, nothing is bound.
  if (b.bound) UnloadAppLibrary();
  VoLibrary* library = VoLibrary::Create(path);
  if (!library) library = VoLibrary::CreateByName(path);  // a failed load is tried once more
  if (!library) return;
  VoAppLibraryEntries& e = b.entries;
  e.appInit = Resolve<VoAppInitFunc>(library, "AppInit");
  e.appDeInit = Resolve<VoAppDeInitFunc>(library, "AppDeInit");
  e.setUICommFunc = Resolve<VoAppSetCommFunc>(library, "SetUICommFunc");
  e.callUI = Resolve<VoAppCallFunc>(library, "CallUI");
  e.setAppCommFunc = Resolve<VoAppSetCommFunc>(library, "SetAppCommFunc");
  e.callApp = Resolve<VoAppCallFunc>(library, "CallApp");
  b.library = library;
  b.bound = true;
}

bool IsAppLibraryLoaded() { return TheBinding().bound; }

void UnloadAppLibrary() {
  Binding& b = TheBinding();
  VoLibrary* library = b.library;
  // The table is emptied before Delete, so a wrapper called while the library goes away finds null
  // entries and yields 0.
  b.library = nullptr;
  b.bound = false;
  b.entries = VoAppLibraryEntries();
  if (library) library->Delete();
}

void BindAppLibraryEntries(const VoAppLibraryEntries& entries) {
  UnloadAppLibrary();
  Binding& b = TheBinding();
  b.entries = entries;
  b.bound = true;
}

int32_t CallAppInit(const char* appName) {
  VoAppInitFunc f = TheBinding().entries.appInit;
  // A result of 0 can come from the library or mean that there is no entry point.
  return f ? f(appName ? appName : "") : 0;
}

void CallAppDeInit() {
  if (VoAppDeInitFunc f = TheBinding().entries.appDeInit) f();
}

int32_t CallAppLibrary(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  VoAppCallFunc f = TheBinding().entries.callApp;
  return f ? f(id, value, text ? text : "", param, target) : 0;
}

int32_t CallUIReceiver(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  VoAppCallFunc f = TheBinding().entries.callUI;
  return f ? f(id, value, text ? text : "", param, target) : 0;
}

void SetUIReceiver(VoAppCallFunc receiver) {
  Binding& b = TheBinding();
  if (!b.entries.setUICommFunc) return;
  b.entries.callUI = receiver;
  // The library gets the fixed wrapper, which reads the slot at each call, so it never holds the
  // receiver's own address.
  b.entries.setUICommFunc(CallUIReceiver);
}

bool IsOEMEditionName(const VoString& internalName) {
  // Matches anywhere in the name: "My Forva Tool" is lowered to "my forva tool" and counts.
  const VoString lower = internalName.ToLower();
  return lower.Find("ravensholt", 0, true) >= 0 || lower.Find("forva", 0, true) >= 0;
}

const char* GetAppLibraryFileName(bool oemEdition) { return oemEdition ? "ForvaApp.so" : "VoAppLib.so"; }

VoString GetAppLibraryTarget(const char* fileName) {
  VoFileLink link(VoString(fileName ? fileName : ""));
  return link.GetTarget().GetPath();
}
