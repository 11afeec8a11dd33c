/*
 * Loads real plug-in libraries through VoModuleMgr and checks which modules it then knows, which
 * library owns them and which errors it raises. The fixture makes one manager per test, and that
 * manager has to be the instance, because the static calls RegisterCallback and CallGenericModule
 * reach it without being given one. A typical test registers or loads, looks up names and owners,
 * then unloads and looks again. The instance is shared by the whole process, so a test that left
 * its manager behind would make the next fixture fail its first assertion.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "VoBuffer.h"
#include "VoDataBase.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoLibrary.h"
#include "VoModuleMgr.h"

namespace fs = std::filesystem;

namespace {

// Taken from the running executable, so the tests find the plug-ins from any working directory.
const fs::path kPlugins = fs::read_symlink("/proc/self/exe").parent_path() / "plugins";
const std::string kPluginA = (kPlugins / "VoTestPluginA.so").string();
const std::string kPluginB = (kPlugins / "VoTestPluginB.so").string();
const std::string kThrowingPlugin = (kPlugins / "VoThrowingPlugin.so").string();

// The 5 lets a test tell that an instance came from this factory. DestroyInternal has to cast back
// to int, since deleting a void pointer is undefined.
void* CreateInternal(intptr_t) { return new int(5); }
void DestroyInternal(void* p) { delete static_cast<int*>(p); }

// Asks the plug-in itself for its count of living instances. -1 means the library has no such
// export, which keeps that case apart from a true count of 0.
int LiveInstances(VoLibrary* library) {
  auto live = reinterpret_cast<int (*)()>(library->GetProc("VoTestPluginLive"));
  return live ? live() : -1;
}

// Returns 0 when the action throws nothing. Only VoError is caught, so an exception of another
// type leaves this helper and fails the test.
int ErrorCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const VoError& e) {
    return e.code;
  }
  return 0;
}

class ModuleMgr : public ::testing::Test {
protected:
  void SetUp() override {
    mgr = new VoModuleMgr;
    ASSERT_EQ(VoModuleMgr::Instance(), mgr);
  }
  void TearDown() override { delete mgr; }
  // Gives "none" for an unknown module, "internal" for one without a library, and otherwise the
  // library's file name without folder and extension, such as "VoTestPluginA".
  std::string OwnerOf(const char* module) {
    int index = mgr->FindModule(module);
    if (index < 0) return "none";
    VoLibrary* library = mgr->GetModuleLibrary(index);
    return library ? fs::path(library->GetSpec().GetPath().GetCString()).stem().string() : "internal";
  }
  VoModuleMgr* mgr = nullptr;
};

}  // namespace

TEST_F(ModuleMgr, LoadingRegistersAndUnloadingRemovesOnlyTheLibrarysModules) {
  // Registered while no library is being loaded, so the module has no owner. It takes index 0,
  // which puts the plug-in's "Echo" at index 1 below.
  VoModuleMgr::RegisterCallback(CreateInternal, DestroyInternal, "Internal", "Counter");
  mgr->LoadLibrary(kPluginA.c_str());
  EXPECT_EQ(mgr->GetModuleCount(), 4) << "entries without factory or name are ignored";
  // Internal, CounterA and Nothing are the three of type Counter. Echo is the one generic module,
  // and an empty type counts all four.
  EXPECT_EQ(mgr->CountModules("Counter"), 3);
  EXPECT_EQ(mgr->CountModules(""), 4);
  EXPECT_EQ(mgr->CountModules(kGenericModuleType), 1);
  EXPECT_EQ(OwnerOf("Internal"), "internal");
  EXPECT_EQ(OwnerOf("Echo"), "VoTestPluginA");
  EXPECT_EQ(mgr->FindModule("NoFactory"), -1);
  VoString name, type;
  mgr->GetModuleInfo(1, name, type);
  EXPECT_STREQ(name.GetCString(), "Echo");
  EXPECT_STREQ(type.GetCString(), kGenericModuleType);
  // With four modules the last index is 3, so 4 is the first one out of range.
  EXPECT_EQ(ErrorCodeOf([&] { mgr->GetModuleInfo(4, name, type); }), ErrIndex);

  // Libraries are found by file name without the extension; the full "VoTestPluginA.so" finds
  // nothing.
  VoLibrary* library = mgr->FindLibrary("VoTestPluginA");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(mgr->FindLibrary("VoTestPluginA.so"), nullptr);
  void* instance = mgr->CreateModule("CounterA");
  EXPECT_EQ(LiveInstances(library), 1);
  mgr->DestroyModule("CounterA", instance);
  EXPECT_EQ(LiveInstances(library), 0);

  mgr->UnloadLibrary(library);
  // The plug-in's three modules are gone and the internal one is left, still usable below.
  EXPECT_EQ(mgr->GetModuleCount(), 1);
  EXPECT_EQ(OwnerOf("Internal"), "internal");
  EXPECT_EQ(mgr->FindLibrary("VoTestPluginA"), nullptr);
  mgr->UnloadLibrary(nullptr);

  void* internal = mgr->CreateModule("Internal");
  EXPECT_EQ(*static_cast<int*>(internal), 5);
  mgr->DestroyModule("Internal", internal);
  mgr->RemoveModule("Internal");
  EXPECT_EQ(mgr->GetModuleCount(), 0);
}

TEST_F(ModuleMgr, ASameNamedModuleMovesToTheNewLibraryAndStaysWhenTheOldOneUnloads) {
  mgr->LoadLibrary(kPluginA.c_str());
  mgr->LoadLibrary(kPluginB.c_str());
  // Both plug-ins bring a module named "Echo", and the one loaded last owns the name. The answer
  // below proves it: library letter, command and parameter, joined by colons.
  EXPECT_EQ(OwnerOf("Echo"), "VoTestPluginB");
  EXPECT_STREQ(VoModuleMgr::CallGenericModule("Echo", "5", "").GetCString(), "B:5:");

  // A's unregistration names "Echo" too; B's module must survive it.
  mgr->UnloadLibrary(mgr->FindLibrary("VoTestPluginA"));
  EXPECT_EQ(OwnerOf("Echo"), "VoTestPluginB");
  EXPECT_EQ(OwnerOf("CounterA"), "none");
  EXPECT_EQ(OwnerOf("CounterB"), "VoTestPluginB");
  EXPECT_STREQ(VoModuleMgr::CallGenericModule("Echo", "8", "x").GetCString(), "B:8:x");

  // The free slot is reused.
  mgr->LoadLibrary(kPluginA.c_str());
  // Loading A again takes "Echo" back from B, by the same rule that gave it to B before.
  EXPECT_EQ(OwnerOf("Echo"), "VoTestPluginA");
  mgr->UnloadAll();
  EXPECT_EQ(mgr->GetModuleCount(), 0);
}

TEST_F(ModuleMgr, GenericModuleCallsAndTheirErrors) {
  mgr->LoadLibrary(kPluginA.c_str());
  VoLibrary* library = mgr->FindLibrary("VoTestPluginA");
  EXPECT_STREQ(VoModuleMgr::CallGenericModule("Echo", "6", "param").GetCString(), "A:6:param");
  // Null command and parameter reach the module as empty text, which leaves just the letter and
  // the two colons.
  EXPECT_STREQ(VoModuleMgr::CallGenericModule("Echo", nullptr, nullptr).GetCString(), "A::");
  EXPECT_EQ(LiveInstances(library), 0) << "each call destroys its instance";

  std::string full = VoModuleMgr::CallGenericModule("Echo", "fill", "").GetCString();
  EXPECT_EQ(full, std::string(4094, 'x')) << "an unterminated answer is cut at the buffer's end";

  EXPECT_EQ(ErrorCodeOf([] { VoModuleMgr::CallGenericModule("Missing", "5", ""); }), ErrNotFound);
  // CounterA exists but is not of the generic type, hence a bad argument and not ErrNotFound. The
  // type is checked before anything is created, as the count of 0 shows.
  EXPECT_EQ(ErrorCodeOf([] { VoModuleMgr::CallGenericModule("CounterA", "5", ""); }), ErrBadArgument);
  EXPECT_EQ(LiveInstances(library), 0) << "a module of another type is not created";
  // "Nothing" is a registered module that yields no instance. It fails with the same code as a
  // name that was never registered.
  EXPECT_EQ(ErrorCodeOf([&] { mgr->CreateModule("Nothing"); }), ErrModuleNotCreated);
  EXPECT_EQ(ErrorCodeOf([&] { mgr->CreateModule("Missing"); }), ErrModuleNotCreated);
  EXPECT_STREQ(VoError::GetLast().GetMessage(), "Missing");
  mgr->DestroyModule("Missing", library);  // nothing to call
}

TEST_F(ModuleMgr, FailedLoadsAreCollectedExceptTheQuietDevice) {
  EXPECT_EQ(ErrorCodeOf([&] { mgr->LoadLibrary("/nonexistent/VoBad.so"); }), ErrLibraryNotLoaded);
  EXPECT_EQ(ErrorCodeOf([&] { mgr->LoadLibrary("/nonexistent/VoWorse.so"); }), ErrLibraryNotLoaded);
  // Failures are listed by file name without the folder, in the order they happened.
  EXPECT_STREQ(mgr->GetFailedLibraries().GetCString(), "VoBad.so, VoWorse.so");

  // The capture has to start before the load, because the message is written to stderr during it.
  // This device still throws like the others, but its name does not join the list.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ErrorCodeOf([&] { mgr->LoadLibrary("/nonexistent/VoFD9Device.so"); }), ErrLibraryNotLoaded);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Library not loaded! (/nonexistent/VoFD9Device.so)"), std::string::npos) << out;
  EXPECT_STREQ(mgr->GetFailedLibraries().GetCString(), "VoBad.so, VoWorse.so");
}

TEST_F(ModuleMgr, ReloadAndHostContext) {
  // Set before loading, since the plug-in is handed the context while it loads.
  mgr->SetHostContext(77);
  mgr->LoadLibrary(kPluginA.c_str());
  auto context = reinterpret_cast<intptr_t (*)()>(mgr->FindLibrary("VoTestPluginA")->GetProc("VoTestPluginContext"));
  EXPECT_EQ(context(), 77);
  // Takes the name of a module, not of a library, and reloads the library that owns it. The count
  // of 3 shows that its modules are neither lost nor doubled.
  mgr->ReloadLibrary("CounterA");
  EXPECT_EQ(OwnerOf("CounterA"), "VoTestPluginA");
  EXPECT_EQ(mgr->GetModuleCount(), 3);
  mgr->ReloadLibrary("Missing");  // nothing to reload
  mgr->SetHostContext(0);
  mgr->ReloadLibrary("Echo");
  // The function is looked up again because the address fetched before the reload may no longer be
  // valid.
  context = reinterpret_cast<intptr_t (*)()>(mgr->FindLibrary("VoTestPluginA")->GetProc("VoTestPluginContext"));
  EXPECT_EQ(context(), 0) << "no context, no InitPlugin call";
}

// Uses no fixture, because the fixture would already have made a manager and the callback could
// not be the one to create it.
TEST(ModuleMgrInstance, CallbacksCreateTheInstanceAndItsDestructorClearsIt) {
  VoModuleMgr::RegisterCallback(CreateInternal, DestroyInternal, "Early", "Counter");
  VoModuleMgr* mgr = VoModuleMgr::Instance();
  EXPECT_EQ(mgr->FindModule("Early"), 0);
  VoModuleMgr second;
  EXPECT_EQ(VoModuleMgr::Instance(), mgr) << "only the first manager is the instance";
  // The second manager is still alive here but does not step in: Instance() makes a new, empty
  // one. It is deleted at the end so that no instance is left for the tests that follow.
  delete mgr;
  VoModuleMgr* fresh = VoModuleMgr::Instance();
  EXPECT_EQ(fresh->GetModuleCount(), 0);
  delete fresh;
}

TEST_F(ModuleMgr, FolderLoadGoesOnPastFailuresAndReadsPluginLists) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  fs::path root = fs::temp_directory_path() / ("VoPluginFolder" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "plugins" / "deeper");
  fs::create_directories(root / "libs");
  fs::copy_file(kPluginA, root / "plugins" / "VoTestPluginA.so");
  fs::copy_file(kPluginB, root / "libs" / "VoTestPluginB.so");
  // If the scan went deeper than one level, B could be loaded from here. The later check that B's
  // folder is "libs" rules that out.
  fs::copy_file(kPluginB, root / "plugins" / "deeper" / "VoTestPluginB.so");  // below the depth
  { std::ofstream(root / "plugins" / "VoBroken.so") << "not a library"; }
  { std::ofstream(root / "plugins" / "notes.txt") << "Key = Value\n"; }
  // A plug-in that throws something other than our errors, in the folder and in the list.
  fs::copy_file(kThrowingPlugin, root / "plugins" / "VoThrowingPlugin.so");
  fs::copy_file(kThrowingPlugin, root / "libs" / "VoThrowingPlugin.so");
  VoRef<VoDataBase> list;
  list.Attach(new VoDataBase);
  // List entries are relative to the folder holding the list, so "../libs" leads from "plugins" to
  // its sibling.
  list->SetString("Throwing", "../libs/VoThrowingPlugin.so");
  list->SetString("B", "../libs/VoTestPluginB.so");
  list->SetString("Missing", "../libs/VoNowhere.so");
  { std::ofstream(root / "plugins" / "Plugins.txt") << list->GetText().GetCString(); }

  std::string message;
  // The error comes after the folder and the list have been worked through, so the good libraries
  // are loaded although the call throws. The throwing plug-in is met twice and appears in the
  // message neither time.
  try {
    mgr->LoadFolder(VoFileSpec((root / "plugins").c_str()), 1);
    ADD_FAILURE();
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrLibraryNotLoaded);
    message = e.GetMessage();
  }
  // A missing list entry does not stop the list, and is reported with the folder's failures.
  EXPECT_EQ(message, "Couldn't load librarie(s): VoBroken.so, VoNowhere.so");
  EXPECT_NE(mgr->FindLibrary("VoTestPluginA"), nullptr);
  VoLibrary* b = mgr->FindLibrary("VoTestPluginB");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(fs::path(b->GetSpec().GetPath().GetCString()).parent_path().filename(), "libs");
  EXPECT_EQ(OwnerOf("CounterB"), "VoTestPluginB");

  // A clean folder raises nothing and forgets the earlier failures.
  mgr->UnloadAll();
  // The throwing plug-in stays in both places, and the load below still raises nothing.
  fs::remove(root / "plugins" / "VoBroken.so");
  list->Remove("Missing");
  { std::ofstream(root / "plugins" / "Plugins.txt") << list->GetText().GetCString(); }
  mgr->LoadFolder(VoFileSpec((root / "plugins").c_str()), 1);
  EXPECT_TRUE(mgr->GetFailedLibraries().IsEmpty());
  mgr->UnloadAll();
  fs::remove_all(root);
}

TEST_F(ModuleMgr, ListsModulesOfAType) {
  VoModuleMgr::RegisterCallback(CreateInternal, DestroyInternal, "Internal", "Counter");
  mgr->LoadLibrary(kPluginA.c_str());
  VoRef<VoBuffer> out;
  out.Attach(new VoBuffer);
  mgr->ListModules(out.Get(), "Counter");
  // The leading number counts the lines listed, not the module's index: Nothing is 2 here, but 3
  // in the unfiltered list below, where Echo comes before it.
  std::string expected = "0: Internal Counter internal\n1: CounterA Counter from " + kPluginA +
                         "\n2: Nothing Counter from " + kPluginA + "\n";
  EXPECT_EQ(std::string(out->ToString().GetCString()), expected);
  out->Reset();
  mgr->ListModules(out.Get(), "");
  EXPECT_EQ(std::string(out->ToString().GetCString()).rfind("0: Internal", 0), 0u);
  EXPECT_NE(std::string(out->ToString().GetCString()).find("\n3: Nothing Counter from "), std::string::npos);
  mgr->ListModules(nullptr, "");
}

TEST_F(ModuleMgr, SomeDeviceLibrariesStayLoadedAfterUnloading) {
  fs::path folder = fs::temp_directory_path() / ("VoKept" + std::to_string(getpid()));
  fs::create_directories(folder);
  // A plain copy of plug-in A, so only the file name can make the manager keep it loaded.
  fs::path kept = folder / "Voi1ProDevice.so";
  fs::copy_file(kPluginA, kept, fs::copy_options::overwrite_existing);
  mgr->LoadLibrary(VoFileSpec(kept.c_str()));
  EXPECT_NE(mgr->FindModule("Echo"), -1);
  mgr->UnloadAll();
  EXPECT_EQ(mgr->GetModuleCount(), 0);
  EXPECT_EQ(mgr->FindLibrary("Voi1ProDevice"), nullptr) << "forgotten by the manager";
  // RTLD_NOLOAD never loads anything; it gives a handle only if the library is already in the
  // process. That handle counts as a reference, hence the dlclose.
  void* handle = dlopen(kept.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(handle, nullptr) << "but still loaded";
  if (handle) dlclose(handle);
  fs::remove_all(folder);
}
