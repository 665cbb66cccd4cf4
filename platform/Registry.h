#pragma once
// The registry's HKEY_LOCAL_MACHINE, kept as the text file R/registry: one
// value per line, "Key\Path\Value=dword:N" or "Key\Path\Value=sz:TEXT" in
// UTF-8, key and value names compared case-insensitively. Every call reads the
// file afresh; a write replaces it through a temporary file and leaves every
// other line as it was, byte for byte. A file that is missing or cannot be read
// (or is too big to be one) reads as empty; the next write sets it aside as
// "registry.bad" and starts a new file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::platform {

struct RegistryValue {
  enum class Type { Number, Text };
  Type type = Type::Number;
  std::uint32_t number = 0;
  std::u16string text;
};

// A key path ("Software\Velmorant\Quenmoral") can be stored: no NUL, line
// break or "=" (leading and trailing "\" are ignored).
bool IsStorableRegistryKey(std::u16string_view key);

std::optional<RegistryValue> ReadRegistryValue(std::u16string_view key, std::u16string_view name);

// False when the key, the name or the text cannot be stored on one line, the
// name holds a "\", something other than a file stands in the registry file's
// place, or the new file could not be written.
bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

// Some value lies in the key or below it.
bool RegistryKeyExists(std::u16string_view key);

}  // namespace qm::platform
