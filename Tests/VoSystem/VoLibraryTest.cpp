/*
 * Checks how shared libraries are found, loaded and released. VoLibrary::Create answers null on
 * failure, while Load on a VoDlLibrary throws a VoError, and both ways are covered. A small
 * library beside the test program serves as the module, and the dynamic loader itself is asked
 * whether it is still mapped.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "VoDlLibrary.h"
#include "VoError.h"
#include "VoLibrary.h"

namespace fs = std::filesystem;

namespace {

// The test library sits beside the test program.
const std::string kLibraryPath = (fs::read_symlink("/proc/self/exe").parent_path() / "VoTestLibrary.so").string();

// RTLD_NOLOAD finds only a module that is already mapped, so asking loads nothing. A hit still
// adds a reference, which dlclose must give back, or the module would stay resident because of the
// question.
bool IsResident(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

using AnswerFunc = int (*)();

}  // namespace

TEST(VoLibrary, BareNameIsFoundInTheProgramFolder) {
  VoLibrary* library = VoLibrary::Create("VoTestLibrary.so");
  ASSERT_NE(library, nullptr);
  auto answer = reinterpret_cast<AnswerFunc>(library->GetProc("VoTestAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(library->GetProc("NoSuchExport"), nullptr) << "a missing export is no error";
  EXPECT_EQ(library->GetProc(""), nullptr);
  // The spec keeps the name as it was passed, not the folder where the file was found.
  EXPECT_EQ(library->GetSpec().GetPath(), "VoTestLibrary.so");
  library->Delete();
}

TEST(VoLibrary, CreateAnswersNullForWhatDoesNotLoad) {
  EXPECT_EQ(VoLibrary::Create("/nonexistent/VoMissing.so"), nullptr);
  EXPECT_EQ(VoLibrary::CreateByName("VoMissing.so"), nullptr);
  EXPECT_EQ(VoLibrary::Create(""), nullptr);
  EXPECT_EQ(VoLibrary::Create(VoFileSpec()), nullptr);
  // This file exists but is no library, so the load fails on its content, not on a missing path.
  fs::path junk = fs::temp_directory_path() / "VoJunkLibrary.so";
  { FILE* f = fopen(junk.c_str(), "w"); fputs("not a library", f); fclose(f); }
  EXPECT_EQ(VoLibrary::Create(junk.c_str()), nullptr);
  fs::remove(junk);
}

TEST(VoLibrary, LoadFailureIsASystemErrorNamingTheFile) {
  VoDlLibrary library;
  try {
    library.Load("/nonexistent/VoMissing.so");
    FAIL();
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrSystem);
    EXPECT_NE(std::string(e.GetMessage()).find("Couldn't load library: /nonexistent/VoMissing.so"), std::string::npos)
        << e.GetMessage();
  }
  // A failed load leaves no path behind, and GetProc then throws; null is its answer only for a
  // missing export of a loaded library.
  EXPECT_TRUE(library.GetSpec().GetPath().IsEmpty());
  try {
    library.GetProc("VoTestAnswer");
    FAIL();
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrLibraryNotLoaded);
  }
}

TEST(VoLibrary, BareNameFallsBackToTheCurrentDirectory) {
  fs::path folder = fs::temp_directory_path() / ("VoLibCwd" + std::to_string(getpid()));
  fs::create_directories(folder);
  // The copy has a different name, so the VoTestLibrary.so beside the program can't satisfy the
  // lookup.
  fs::copy_file(kLibraryPath, folder / "VoCwdLibrary.so", fs::copy_options::overwrite_existing);
  fs::path previous = fs::current_path();
  fs::current_path(folder);
  VoLibrary* library = VoLibrary::Create("VoCwdLibrary.so");
  // Restored before the assertion, which leaves the test on failure and would strand later tests
  // in this folder.
  fs::current_path(previous);
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library->GetProc("VoTestAnswer"), nullptr);
  library->Delete();
  fs::remove_all(folder);
}

TEST(VoLibrary, UnloadAndDeleteFreeTheModuleOnce) {
  std::string path = fs::canonical(kLibraryPath).string();
  auto* library = new VoDlLibrary;
  library->Load(path.c_str());
  EXPECT_TRUE(IsResident(path));
  library->Unload();
  EXPECT_FALSE(library->IsLoaded());
  EXPECT_FALSE(IsResident(path));
  // A repeated Unload finds nothing loaded and must do nothing.
  library->Unload();
  EXPECT_THROW(library->GetProc("VoTestAnswer"), VoError);
  library->Delete();

  VoLibrary* created = VoLibrary::Create(path.c_str());
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(IsResident(path));
  created->Delete();
  EXPECT_FALSE(IsResident(path));
}

TEST(VoLibrary, LoadingAgainReplacesTheModule) {
  std::string path = fs::canonical(kLibraryPath).string();
  VoDlLibrary library;
  library.Load(path.c_str());
  // Both names lead to the same library, so the spec's path shows which Load came last.
  library.Load("VoTestLibrary.so");
  EXPECT_EQ(library.GetSpec().GetPath(), "VoTestLibrary.so");
  EXPECT_NE(library.GetProc("VoTestAnswer"), nullptr);
}
