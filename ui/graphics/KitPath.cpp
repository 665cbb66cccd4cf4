/*
 * Turns kit paths into absolute device paths and then into host files through the platform's path
 * translation, looks up program assets by name, and reads and writes whole files through platform
 * helpers. Rooted and drive-letter paths keep their own root; anything else is joined to the
 * program folder.
 */
#include "ui/graphics/KitPath.h"

#include <system_error>

#include "platform/Files.h"
#include "platform/PathTranslation.h"

namespace qm {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

}  // namespace

KitStatus KitResolvePath(std::u16string_view path, std::u16string& absolute) {
  absolute.clear();
  if (path.empty() || path.size() > kKitMaxPath) return kKitInvalidArg;
  const bool rooted = IsSeparator(path[0]);
  // A drive letter is dropped and the rest kept, so C:\Data\a.png becomes \Data\a.png.
  const bool drive = path.size() >= 3 && path[1] == u':' && IsSeparator(path[2]) &&
                     ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
  if (rooted) {
    absolute.assign(path);
  } else if (drive) {
    absolute.assign(path.substr(2));
  } else {
    absolute.assign(platform::kProgramFolder);
    absolute.append(path);
  }
  // Checked again because joining the program folder can push a name that passed the first check
  // past the limit.
  if (absolute.size() > kKitMaxPath) {
    absolute.clear();
    return kKitInvalidArg;
  }
  return kKitOk;
}

KitStatus KitResolveHostPath(std::u16string_view path, std::filesystem::path& host) {
  host.clear();
  std::u16string absolute;
  if (const KitStatus status = KitResolvePath(path, absolute); KitFailed(status)) return status;
  const std::optional<std::filesystem::path> real = platform::TranslatePath(absolute);
  // A path the translation rejects reports as a missing file, not as a bad argument.
  if (!real) return kKitFileMissing;
  host = *real;
  return kKitOk;
}

KitStatus KitFindAssetFile(std::u16string_view path, std::filesystem::path& host) {
  host.clear();
  if (path.empty() || path.size() > kKitMaxPath) return kKitInvalidArg;
  bool relative = !IsSeparator(path[0]);
  std::string narrow;
  for (char16_t c : path) {
    // A colon or a character above U+00FF sends the path through full resolution, so the one-byte
    // narrow form is used only for names whose characters all fit a byte.
    if (c == u':' || c > 0xFF) relative = false;
    narrow.push_back(static_cast<char>(c));
  }
  // A name relative to the program's folder ("manifold",
  // "Landscape\\MainMenu.png") is one of the program's assets, which may
  // also lie beside the executable or in the install's data folder.
  if (relative) {
    const std::optional<std::filesystem::path> found = platform::FindAsset(narrow);
    if (!found) return kKitFileMissing;
    host = *found;
    return kKitOk;
  }
  std::filesystem::path resolved;
  if (const KitStatus status = KitResolveHostPath(path, resolved); KitFailed(status)) return status;
  std::error_code error;
  // A folder, or a path that cannot be checked, counts as missing; the error code keeps the check
  // from throwing.
  if (!std::filesystem::is_regular_file(resolved, error)) return kKitFileMissing;
  host = resolved;
  return kKitOk;
}

KitStatus KitReadAssetFile(std::u16string_view path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::filesystem::path host;
  if (const KitStatus status = KitFindAssetFile(path, host); KitFailed(status)) return status;
  if (!platform::ReadWholeRealFile(host, bytes)) return kKitFileMissing;
  return kKitOk;
}

KitStatus KitWriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return platform::WriteWholeRealFile(path, view) ? kKitOk : kKitWriteFailed;
}

}  // namespace qm
