// Locales built with localedef into a folder of the test program's own, so that the machine need
// have none installed. Above all the Turkish one, whose character rules lower 'I' to a dotless i,
// so that the C library's case-blind compares (strcasecmp, tolower) take "ICC" for no "icc": the
// program takes the user's LC_CTYPE, and a unit test takes the Turkish one for its own thread only
// (uselocale), so the process's locale and every other thread stay as they were.
#pragma once

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace vo_test {

inline constexpr const char* kTurkish = "tr_TR.UTF-8";

// The folder holding the UTF-8 locale of `source` (such as "tr_TR", giving "tr_TR.UTF-8"), made
// with localedef once per test program and removed when it ends; empty, with the reason, when it
// cannot be made. Whether the C library takes it is for the caller to check.
inline std::filesystem::path MadeLocaleFolder(const std::string& source, std::string* why) {
  namespace fs = std::filesystem;
  struct Made {
    fs::path folder;
    std::string reason;
  };
  static std::map<std::string, Made> made;
  static const struct Remover {
    ~Remover() {
      std::error_code ignored;
      for (const auto& [name, locale] : made) fs::remove_all(locale.folder, ignored);
    }
  } remover;
  const auto [known, fresh] = made.try_emplace(source);
  Made& locale = known->second;
  if (fresh) {
    const std::string name = source + ".UTF-8";
    locale.folder = fs::temp_directory_path() / ("VoLocale-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(locale.folder);
    fs::create_directories(locale.folder);
    const std::string command = "localedef -i " + source + " -f UTF-8 '" + (locale.folder / name).string() + "' > '" +
                                (locale.folder / "localedef.txt").string() + "' 2>&1";
    // localedef reports warnings with a non-zero status while still making the locale.
    const int status = std::system(command.c_str());
    if (!fs::is_directory(locale.folder / name)) {
      std::ifstream log(locale.folder / "localedef.txt");
      locale.reason = "localedef -i " + source + " -f UTF-8 (status " + std::to_string(status) + ") made no " + name +
                      ": " + std::string(std::istreambuf_iterator<char>(log), {});
    }
  }
  *why = locale.reason;
  return locale.reason.empty() ? locale.folder : fs::path();
}

// The calling thread under the Turkish LC_CTYPE while this lives. LOCPATH is named only for the
// moment newlocale reads it: the locale data the process may load later come from where they did.
class TurkishThreadLocale {
public:
  TurkishThreadLocale() {
    const std::filesystem::path folder = MadeLocaleFolder("tr_TR", &reason);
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
