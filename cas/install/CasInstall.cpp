/*
 * Installs the computer-algebra program. InstallCasProgram reads the program's bytes, finds or
 * records TopDir in the registry, translates the handheld path "\<TopDir>\Dravnic\cas.exe" to a
 * real path, and writes the bytes there as an executable. Each step stops at its first failure and
 * puts the reason in CasInstallResult.error. The program is read before the registry is touched,
 * so a file that cannot be read changes nothing.
 */
#include "cas/install/CasInstall.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/DeviceRoot.h"
#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "platform/Registry.h"

namespace qm::cas {

namespace {

// Only a non-empty text value counts as recorded. A missing value, another type or empty text all
// give empty, and the caller replaces that with the default.
std::u16string RecordedTopDir() {
  const std::optional<platform::RegistryValue> value = platform::ReadRegistryValue(kTopDirKey, kTopDirValue);
  if (value && value->type == platform::RegistryValue::Type::Text && !value->text.empty()) return value->text;
  return {};
}

// Used for error messages only. Each UTF-16 unit from 0x80 up becomes one '?', so a character
// outside the basic plane gives two.
std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// The reason of the last failed system call, when it left one.
std::string LastReason() {
  const int error = errno;
  return error != 0 ? std::string(": ") + std::strerror(error) : std::string();
}

CasInstallResult Failed(std::string error) {
  CasInstallResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

std::u16string CasProgramPath(std::u16string_view topDir) {
  // For TopDir "Program Files" this gives "\Program Files\Dravnic\cas.exe".
  std::u16string path = u"\\";
  path += topDir;
  path += u"\\Dravnic\\cas.exe";
  return path;
}

CasInstallResult InstallCasProgram(const std::filesystem::path& program) {
  std::vector<std::uint8_t> bytes;
  // errno is cleared before each call whose failure LastReason reports, so a value left by an
  // earlier call is never shown as the reason.
  errno = 0;
  if (!platform::ReadWholeRealFile(program, bytes)) return Failed("cannot read " + program.string() + LastReason());
  std::u16string topDir = RecordedTopDir();
  if (topDir.empty()) {
    topDir = kDefaultTopDir;
    platform::RegistryValue value;
    value.type = platform::RegistryValue::Type::Text;
    value.text = topDir;
    errno = 0;
    if (!platform::WriteRegistryValue(kTopDirKey, kTopDirValue, value))
      return Failed("cannot record TopDir in the registry file " + (platform::DeviceRoot() / "registry").string() +
                    LastReason());
  }
  const std::u16string installed = CasProgramPath(topDir);
  // A TopDir that does not translate stops the install, possibly after the default was just
  // recorded.
  const std::optional<std::filesystem::path> real = platform::TranslatePath(installed);
  if (!real) return Failed("cannot install under the recorded TopDir \"" + Narrow(topDir) + "\"");
  std::error_code error;
  std::filesystem::create_directories(real->parent_path(), error);
  if (error) return Failed("cannot make the folder " + real->parent_path().string() + ": " + error.message());
  const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  errno = 0;
  // The write goes through the handheld path, while the messages name the translated real path.
  if (!platform::WriteWholeFile(installed, contents)) return Failed("cannot write " + real->string() + LastReason());
  // owner_all plus read and execute for group and others is mode 0755.
  std::filesystem::permissions(*real,
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               error);
  if (error) return Failed("cannot make " + real->string() + " executable: " + error.message());
  CasInstallResult result;
  result.installed = real;
  return result;
}

}  // namespace qm::cas
