#include "platform/PathTranslation.h"

#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

namespace qm::platform {

namespace {
bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
}  // namespace

std::optional<std::filesystem::path> TranslatePath(std::u16string_view path) {
  std::filesystem::path real = DeviceRoot();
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
      if (c == 0 || c > 0xFF) return std::nullopt;
      AppendUtf8(disk, c);
    }
    real /= disk;
    pos = end;
  }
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
    if (c == 0 || c > 0xFF || c == u'\\') return std::nullopt;
  }
  return name;
}

}  // namespace qm::platform
