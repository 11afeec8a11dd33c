// The GUI test harness fails the running test on a complaint of the toolkit's libraries, and on
// nothing else they log.
#include <gtest/gtest-spi.h>

#include "VoGuiTest.h"

extern "C" void g_log(const char* domain, int level, const char* format, ...);

namespace {

constexpr int kCritical = 1 << 3, kWarning = 1 << 4, kMessage = 1 << 5;

TEST(ToolkitComplaints, FailTheRunningTestWithTheMessage) {
  EXPECT_NONFATAL_FAILURE(g_log("Gtk", kCritical, "%s", "gtk_widget_show: assertion 'probe' failed"),
                          "Gtk-CRITICAL: gtk_widget_show: assertion 'probe' failed");
  EXPECT_NONFATAL_FAILURE(g_log("Gdk", kCritical, "%s", "probe"), "Gdk-CRITICAL: probe");
  EXPECT_NONFATAL_FAILURE(g_log("GLib", kCritical, "%s", "probe"), "GLib-CRITICAL: probe");
  EXPECT_NONFATAL_FAILURE(g_log("GLib-GObject", kCritical, "%s", "probe"), "GLib-GObject-CRITICAL: probe");
}

TEST(ToolkitComplaints, OtherDomainsAndLevelsPass) {
  const struct {
    const char* domain;
    int level;
  } quiet[] = {{"Gtk", kMessage}, {"Gtk", kWarning}, {"GLib-GIO", kWarning}, {"Pango", kCritical}};
  for (const auto& entry : quiet) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
      g_log(entry.domain, entry.level, "%s", "probe");
    }
    EXPECT_EQ(failures.size(), 0) << entry.domain << " " << entry.level;
  }
  // The loader of a chooser the tests destroyed unshown, on its tree view already gone.
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
    g_log("Gtk", kCritical, "%s", "gtk_tree_view_get_model: assertion 'GTK_IS_TREE_VIEW (tree_view)' failed");
  }
  EXPECT_EQ(failures.size(), 0);
  EXPECT_NONFATAL_FAILURE(g_log("Gtk", kCritical, "%s", "gtk_tree_view_get_model: assertion 'model' failed"),
                          "assertion 'model' failed");
}

}  // namespace
