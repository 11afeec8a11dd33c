// GUI tests with the real stand-in library bound as the program binds it: loaded from the
// program folder with its default scenario, the receiver set, initialised; every window closed
// and the library unloaded after each test.
#pragma once

#include <filesystem>
#include <string>

#include "VoAppLibrary.h"
#include "VoGuiTest.h"
#include "VoStandInTestFolder.h"
#include "VowxUIReceiver.h"

class VoBoundStandInTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-gui");
    LoadAppLibrary(VO_BIN_DIR "/VoAppLib.so");
    ASSERT_TRUE(IsAppLibraryLoaded());
    SetUIReceiver(UIReceiver);
    CallAppInit("Tavik5");
  }
  void TearDown() override {
    VoDestroyTopLevelWindows();
    SetUIReceiver(nullptr);
    CallAppDeInit();
    UnloadAppLibrary();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};
