#include "cas/install/CasInstall.h"

#include <system_error>
#include <vector>

#include "platform/Files.h"
#include "platform/PathTranslation.h"
#include "platform/Registry.h"

namespace qm::cas {

namespace {

std::u16string RecordedTopDir() {
  const std::optional<platform::RegistryValue> value = platform::ReadRegistryValue(kTopDirKey, kTopDirValue);
  if (value && value->type == platform::RegistryValue::Type::Text && !value->text.empty()) return value->text;
  return {};
}

}  // namespace

std::u16string CasProgramPath(std::u16string_view topDir) {
  std::u16string path = u"\\";
  path += topDir;
  path += u"\\Dravnic\\cas.exe";
  return path;
}

std::optional<std::filesystem::path> InstallCasProgram(const std::filesystem::path& program) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeRealFile(program, bytes)) return std::nullopt;
  std::u16string topDir = RecordedTopDir();
  if (topDir.empty()) {
    topDir = kDefaultTopDir;
    platform::RegistryValue value;
    value.type = platform::RegistryValue::Type::Text;
    value.text = topDir;
    if (!platform::WriteRegistryValue(kTopDirKey, kTopDirValue, value)) return std::nullopt;
  }
  const std::u16string installed = CasProgramPath(topDir);
  const std::optional<std::filesystem::path> real = platform::TranslatePath(installed);
  if (!real) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(real->parent_path(), error);
  if (error) return std::nullopt;
  const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!platform::WriteWholeFile(installed, contents)) return std::nullopt;
  std::filesystem::permissions(*real,
                               std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                   std::filesystem::perms::others_exec,
                               error);
  if (error) return std::nullopt;
  return real;
}

}  // namespace qm::cas
