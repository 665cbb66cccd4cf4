#include "platform/PathTranslation.h"

#include <iterator>

#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

namespace qm::platform {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// Besides the separators, the characters the handheld refuses in a file name
// (the save dialog's check): a name holding one could not be named again by
// any other part of the system, and "C:" is a drive, not a folder.
constexpr std::u16string_view kReservedNameCharacters = u"\"*:<>?|";

bool IsStorableNameCharacter(char16_t c) {
  return c != 0 && c <= 0xFF && kReservedNameCharacters.find(c) == std::u16string_view::npos;
}

bool LiesWithin(const std::filesystem::path& deviceRoot, const std::filesystem::path& real) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(deviceRoot, error);
  if (error) return false;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(real, error);
  if (error) return false;
  auto r = root.begin(), p = resolved.begin();
  for (; r != root.end(); ++r, ++p) {
    if (r->empty() && std::next(r) == root.end()) break;  // a root given with a trailing "/"
    if (p == resolved.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

bool LiesWithinDeviceRoot(const std::filesystem::path& real) { return LiesWithin(DeviceRoot(), real); }

std::optional<std::filesystem::path> TranslatePath(std::u16string_view path) {
  const std::filesystem::path root = DeviceRoot();
  std::filesystem::path real = root;
  std::size_t pos = 0;
  while (pos < path.size()) {
    if (IsSeparator(path[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::u16string_view component = path.substr(pos, end - pos);
    if (component == u"." || component == u"..") return std::nullopt;
    std::string disk;
    disk.reserve(component.size());
    for (char16_t c : component) {
      if (!IsStorableNameCharacter(c)) return std::nullopt;
      AppendUtf8(disk, c);
    }
    real /= disk;
    pos = end;
  }
  // A link may point anywhere; what it leads to must stay on the device.
  if (!LiesWithin(root, real)) return std::nullopt;
  return real;
}

std::optional<std::filesystem::path> TranslateNarrowPath(std::string_view path) {
  std::u16string wide;
  wide.reserve(path.size());
  for (char c : path) wide.push_back(static_cast<unsigned char>(c));
  return TranslatePath(wide);
}

char16_t FoldNameCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

std::optional<std::u16string> DeviceNameFromDisk(std::string_view diskName) {
  std::optional<std::u16string> name = DecodeUtf8(diskName);
  if (!name || name->empty() || *name == u"." || *name == u"..") return std::nullopt;
  for (char16_t c : *name) {
    if (!IsStorableNameCharacter(c) || c == u'\\' || c == u'/') return std::nullopt;
  }
  return name;
}

}  // namespace qm::platform
