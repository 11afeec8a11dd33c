// Which messages of the toolkit's libraries fail a GUI or end-to-end test. A critical from GTK, GDK,
// GLib or GObject says the program used them wrongly (a layout that leaves a widget no room, a call
// on a finished object), even where the screen shows nothing amiss. Their warnings are printed
// only: some come and go with the machine's load, as GTK lays out a window in more or fewer steps. The GUI test
// main sees them as they are logged; the end-to-end tests read them from the program's output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline bool VoIsToolkitComplaint(std::string_view domain, std::string_view level) {
  const bool ours = domain == "Gtk" || domain == "Gdk" || domain == "GLib" || domain == "GLib-GObject";
  return ours && (level == "CRITICAL" || level == "ERROR");
}

// GTK's file chooser goes on loading its folder after it is made. The tests answer a chooser
// without showing it (the program's dialog log, the GUI tests' stand-in chooser), so it is
// destroyed at once, and the loader may then call the chooser's tree view after the view is gone.
// A shown chooser runs the event loop until the load is done; running it inside the library's
// request took windows away under the request. Only those calls on a view already gone pass.
inline bool VoIsUnshownChooserComplaint(std::string_view message) {
  return (message.find("gtk_tree_view_") != std::string_view::npos ||
          message.find("gtk_tree_selection_") != std::string_view::npos) &&
         (message.find("assertion 'GTK_IS_TREE_VIEW (tree_view)' failed") != std::string_view::npos ||
          message.find("assertion 'GTK_IS_TREE_SELECTION (selection)' failed") != std::string_view::npos);
}

// The lines of a program's output that carry such a complaint, as GLib prints them:
// "(Tavik:123): Gtk-CRITICAL **: 12:00:00.000: gtk_...: assertion '...' failed".
inline std::vector<std::string> VoToolkitComplaints(const std::string& output) {
  std::vector<std::string> found;
  for (size_t start = 0; start < output.size();) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string_view line(output.data() + start, end - start);
    start = end + 1;
    const size_t mark = line.find(" **: ");
    if (mark == std::string_view::npos || mark == 0) continue;
    const size_t from = line.rfind(' ', mark - 1);
    const std::string_view tag = line.substr(from == std::string_view::npos ? 0 : from + 1,
                                             mark - (from == std::string_view::npos ? 0 : from + 1));
    const size_t dash = tag.rfind('-');
    if (dash != std::string_view::npos && VoIsToolkitComplaint(tag.substr(0, dash), tag.substr(dash + 1)))
      found.emplace_back(line);
  }
  return found;
}
