#pragma once
// Where tests write: a fresh temporary folder of their own, removed when the
// test is done, or the test program's work folder in the build for runs that
// are kept to be looked at. Never the folder the program was started from,
// which may be the source tree.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace qm::test {

class ScratchFolder {
public:
  // A new, empty folder named after prefix in the system's temporary folder;
  // Path() is empty when it could not be made.
  explicit ScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

// The test program's own work folder in the build; a program built outside
// the test folders gets a temporary one of its own (kept).
inline const std::filesystem::path& TestWorkDirectory() {
#ifdef QM_TEST_WORK_DIR
  static const std::filesystem::path dir(QM_TEST_WORK_DIR);
#else
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-test-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                                : std::filesystem::temp_directory_path();
  }();
#endif
  return dir;
}

}  // namespace qm::test
