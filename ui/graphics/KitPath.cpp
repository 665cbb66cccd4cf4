#include "ui/graphics/KitPath.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "platform/DeviceRoot.h"

namespace qm {

namespace {

constexpr std::u16string_view kProgramFolder = u"\\Program Files\\Quenmoral\\";

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// One component of a device path as UTF-8; false when it cannot be stored.
bool ComponentToUtf8(std::u16string_view component, std::string& out) {
  if (component == u"." || component == u"..") return false;
  out.clear();
  for (char16_t c : component) {
    if (c == 0 || c > 0xFF) return false;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return true;
}

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return false;
  return true;
}

}  // namespace

KitStatus KitResolvePath(std::u16string_view path, std::u16string& absolute) {
  absolute.clear();
  if (path.empty() || path.size() > kKitMaxPath) return kKitInvalidArg;
  const bool rooted = IsSeparator(path[0]);
  const bool drive = path.size() >= 3 && path[1] == u':' && IsSeparator(path[2]) &&
                     ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
  if (rooted) {
    absolute.assign(path);
  } else if (drive) {
    absolute.assign(path.substr(2));
  } else {
    absolute.assign(kProgramFolder);
    absolute.append(path);
  }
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
  std::filesystem::path result = platform::DeviceRoot();
  std::string utf8;
  size_t start = 0;
  while (start <= absolute.size()) {
    size_t end = start;
    while (end < absolute.size() && !IsSeparator(absolute[end])) ++end;
    if (end > start) {
      if (!ComponentToUtf8(std::u16string_view(absolute).substr(start, end - start), utf8)) {
        return kKitFileMissing;
      }
      result /= utf8;
    }
    start = end + 1;
  }
  host = std::move(result);
  return kKitOk;
}

KitStatus KitFindAssetFile(std::u16string_view path, std::filesystem::path& host) {
  std::filesystem::path resolved;
  if (const KitStatus status = KitResolveHostPath(path, resolved); KitFailed(status)) return status;
  std::error_code error;
  if (std::filesystem::is_regular_file(resolved, error)) {
    host = resolved;
    return kKitOk;
  }
  const bool relative = !path.empty() && !IsSeparator(path[0]) &&
                        !(path.size() >= 2 && path[1] == u':');
  if (relative) {
    const std::filesystem::path beside = ExecutableFolder() / resolved.filename();
    bool plainName = true;
    for (char16_t c : path) plainName = plainName && !IsSeparator(c);
    if (plainName && std::filesystem::is_regular_file(beside, error)) {
      host = beside;
      return kKitOk;
    }
  }
  return kKitFileMissing;
}

KitStatus KitReadAssetFile(std::u16string_view path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  std::filesystem::path host;
  if (const KitStatus status = KitFindAssetFile(path, host); KitFailed(status)) return status;
  if (!ReadWholeFile(host, bytes)) return kKitFileMissing;
  return kKitOk;
}

KitStatus KitWriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part-" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return kKitWriteFailed;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return kKitWriteFailed;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return kKitWriteFailed;
  }
  return kKitOk;
}

}  // namespace qm
