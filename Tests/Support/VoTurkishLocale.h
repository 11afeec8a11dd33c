// The Turkish locale, whose character rules lower 'I' to a dotless i, so that the C library's
// case-blind compares (strcasecmp, tolower) take "ICC" for no "icc". The program takes the user's
// LC_CTYPE; a test takes this one for its own thread only (uselocale), so the process's locale and
// every other thread stay as they were. It is built with localedef into a folder of the test
// program's own: the machine need have no Turkish locale installed.
#pragma once

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vo_test {

inline constexpr const char* kTurkish = "tr_TR.UTF-8";

// The folder holding the Turkish locale, made once per test program and removed when it ends;
// empty, with the reason, when it cannot be made.
inline const std::filesystem::path& TurkishLocaleFolder(std::string* why) {
  namespace fs = std::filesystem;
  struct Made {
    fs::path folder;
    std::string reason;
  };
  static const Made made = [] {
    Made result;
    const fs::path folder = fs::temp_directory_path() / ("VoTurkishLocale-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = "localedef -i tr_TR -f UTF-8 '" + (folder / kTurkish).string() + "' > '" +
                                (folder / "localedef.txt").string() + "' 2>&1";
    // localedef reports warnings with a non-zero status while still making the locale: what counts
    // is whether the C library then takes it (TurkishThreadLocale).
    const int status = std::system(command.c_str());
    result.folder = folder;
    if (fs::is_directory(folder / kTurkish)) return result;
    std::ifstream log(folder / "localedef.txt");
    result.reason = "localedef -i tr_TR -f UTF-8 (status " + std::to_string(status) +
                    ") made no Turkish locale: " + std::string(std::istreambuf_iterator<char>(log), {});
    return result;
  }();
  static const struct Remover {
    ~Remover() {
      std::error_code ignored;
      fs::remove_all(made.folder, ignored);
    }
  } remover;
  static const fs::path none;
  *why = made.reason;
  return made.reason.empty() ? made.folder : none;
}

// The calling thread under the Turkish LC_CTYPE while this lives. LOCPATH is named only for the
// moment newlocale reads it: the locale data the process may load later come from where they did.
class TurkishThreadLocale {
public:
  TurkishThreadLocale() {
    const std::filesystem::path& folder = TurkishLocaleFolder(&reason);
    if (folder.empty()) return;
    const char* given = getenv("LOCPATH");
    const std::string before = given ? given : "";
    setenv("LOCPATH", folder.c_str(), 1);
    turkish = newlocale(LC_CTYPE_MASK, kTurkish, static_cast<locale_t>(nullptr));
    if (given)
      setenv("LOCPATH", before.c_str(), 1);
    else
      unsetenv("LOCPATH");
    if (turkish)
      previous = uselocale(turkish);
    else
      reason = std::string("newlocale did not take ") + kTurkish + " from " + folder.string();
  }
  ~TurkishThreadLocale() {
    if (!turkish) return;
    uselocale(previous);
    freelocale(turkish);
  }
  TurkishThreadLocale(const TurkishThreadLocale&) = delete;
  TurkishThreadLocale& operator=(const TurkishThreadLocale&) = delete;

  // Whether the thread is under it now, or why not.
  bool Taken() const { return turkish != nullptr; }
  const std::string& Reason() const { return reason; }

private:
  locale_t turkish = nullptr;
  locale_t previous = LC_GLOBAL_LOCALE;
  std::string reason;
};

}  // namespace vo_test
