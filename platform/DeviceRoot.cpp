/*
 * Finds the device root folder from the environment and creates it on demand.
 */
#include "platform/DeviceRoot.h"

#include <cstdlib>

namespace qm::platform {

namespace {
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so the next source is tried.
  return (value && *value) ? value : nullptr;
}
}  // namespace

std::filesystem::path DeviceRoot() {
  if (const char* root = NonEmptyEnv("QUENMORAL_ROOT")) return root;
  if (const char* data = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(data) / "quenmoral";
  if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/quenmoral";
  // Without HOME the root is relative to the current working directory.
  return std::filesystem::path(".quenmoral");
}

bool MakeDeviceRoot() {
  std::error_code error;
  std::filesystem::create_directories(DeviceRoot(), error);
  // create_directories reports no error when the folder already exists, so that case gives true.
  return !error;
}

}  // namespace qm::platform
