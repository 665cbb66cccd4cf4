#include "platform/DeviceRoot.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/FileStream.h"

namespace qm::platform {

namespace {
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return (value && *value) ? value : nullptr;
}

std::filesystem::path ChooseDeviceRoot() {
  if (const char* root = NonEmptyEnv("QUENMORAL_ROOT")) return root;
  if (const char* data = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(data) / "quenmoral";
  if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/quenmoral";
  return std::filesystem::path(".quenmoral");
}
}  // namespace

std::filesystem::path DeviceRoot() {
  std::filesystem::path root = ChooseDeviceRoot();
  // Opening a root the first time clears what interrupted writes left in it.
  static std::mutex mutex;
  static std::set<std::filesystem::path> opened;
  std::lock_guard<std::mutex> lock(mutex);
  if (opened.insert(root).second) RemoveStaleTemporaries(root);
  return root;
}

}  // namespace qm::platform
