// The start and end of a GUI benchmark on the program's windows: the toolkit started with the
// program's application object, the data it reads checked, the layouts' flag checks off and a
// second thread alive (BenchOtherThread) as in the program; the fixture's windows destroyed
// before the toolkit ends. Without a display or the data the program says so and measures nothing.
#pragma once

#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "BenchOtherThread.h"
#include "VowxApp.h"

// setUp builds the fixture (false when it could not); tearDown destroys its windows.
inline int RunGuiFixtureBenchmarks(int argc, char** argv, const char* name, const char* dataFile,
                                   const char* dataPackage, const std::function<bool()>& setUp,
                                   const std::function<void()>& tearDown) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new VowxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "%s: no display, skipped\n", name);
    return 0;
  }
  if (!std::filesystem::exists(dataFile)) {
    fprintf(stderr, "%s: %s missing (%s), skipped\n", name, dataFile, dataPackage);
    return 0;
  }
  wxSizerFlags::DisableConsistencyChecks();

  std::optional<BenchOtherThread> other;
  other.emplace();
  const bool ready = setUp();
  if (ready)
    benchmark::RunSpecifiedBenchmarks();
  else
    fprintf(stderr, "%s: the fixture could not be set up\n", name);
  benchmark::Shutdown();
  other.reset();
  tearDown();
  wxTheApp->ProcessPendingEvents();
  wxEntryCleanup();
  return ready ? 0 : 1;
}
