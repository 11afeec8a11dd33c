// The binding of the application library: loads it once, keeps its six entry points, and offers
// the call wrappers through which the program reaches the library and the library the program.
// Every wrapper is safe to call without a library: it then does nothing and yields 0.
#pragma once

#include <cstdint>

class VoString;

// Comm id of a message object, or a task handle of the library; 0 addresses everybody.
typedef intptr_t VoCommId;

// The one calling convention in both directions: id, value, text, param, target.
typedef int32_t (*VoAppCallFunc)(int32_t id, int64_t value, const char* text, int64_t param,
                                 VoCommId target);
typedef int32_t (*VoAppInitFunc)(const char* appName);
typedef void (*VoAppDeInitFunc)();
typedef int32_t (*VoAppSetCommFunc)(VoAppCallFunc func);

// The entry points of the bound library, each null when the library does not export it.
struct VoAppLibraryEntries {
  VoAppInitFunc appInit = nullptr;
  VoAppDeInitFunc appDeInit = nullptr;
  VoAppSetCommFunc setUICommFunc = nullptr;
  VoAppCallFunc callUI = nullptr;  // the library's CallUI export, later the program's receiver
  VoAppSetCommFunc setAppCommFunc = nullptr;
  VoAppCallFunc callApp = nullptr;
};

// Loads the library and resolves its exports; on failure the binding stays empty.
void LoadAppLibrary(const char* path);
bool IsAppLibraryLoaded();
// Frees the library and clears every entry point, also when nothing was loaded.
void UnloadAppLibrary();

int32_t CallAppInit(const char* appName);
void CallAppDeInit();
int32_t CallAppLibrary(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target);
// The function the library is given to reach the program: calls the receiver slot.
int32_t CallUIReceiver(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target);
// Stores the receiver (null clears it) and hands CallUIReceiver to the library; nothing at all
// when the library has no SetUICommFunc.
void SetUIReceiver(VoAppCallFunc receiver);

// True when the internal name names the OEM edition ("Ravensholt" or "Forva", any case).
bool IsOEMEditionName(const VoString& internalName);
// The library file of the edition: "VoAppLib.so" or "ForvaApp.so".
const char* GetAppLibraryFileName(bool oemEdition);
// The file to load for a library file name: the first line of "<name>.link" when that file
// exists (relative to the working directory), else the name itself.
VoString GetAppLibraryTarget(const char* fileName);

// Binds the entry points of an in-process library without loading anything (test harnesses).
// The binding then counts as loaded until UnloadAppLibrary. As with a real library,
// SetUIReceiver takes effect only when a setUICommFunc is given.
void BindAppLibraryEntries(const VoAppLibraryEntries& entries);
