/*
 * Holds a registry key as its path and passes that path, with a value name, to the platform's read
 * and write calls on each access. Open only checks that the path can be stored. Every Set and Get
 * returns kRegistryInvalidHandle until Open has succeeded.
 */
#include "ui/files/RegistryKey.h"

#include "platform/Registry.h"

namespace qm {

bool RegistryKey::Open(std::u16string_view path) {
  Close();
  if (!platform::IsStorableRegistryKey(path)) return false;
  path_ = std::u16string(path);
  return true;
}

void RegistryKey::Close() { path_.reset(); }

long RegistryKey::SetNumber(std::u16string_view name, std::uint32_t number) {
  if (!path_) return kRegistryInvalidHandle;
  platform::RegistryValue value;
  value.number = number;
  return platform::WriteRegistryValue(*path_, name, value) ? kRegistrySuccess : kRegistryWriteFault;
}

long RegistryKey::SetFlag(std::u16string_view name, bool flag) { return SetNumber(name, flag ? 1 : 0); }

long RegistryKey::GetNumber(std::u16string_view name, std::uint32_t& out) const {
  if (!path_) return kRegistryInvalidHandle;
  const std::optional<platform::RegistryValue> value = platform::ReadRegistryValue(*path_, name);
  if (!value) return kRegistryNotFound;
  if (value->type == platform::RegistryValue::Type::Number) {
    out = value->number;
    return kRegistrySuccess;
  }
  // A text is its UTF-16 units and a terminating zero, two bytes each.
  if (value->text.size() > 1) return kRegistryMoreData;
  // Example: a text of one unit gives that unit as the number; an empty text clears the low 16
  // bits of out and keeps the high ones.
  const std::uint32_t unit = value->text.empty() ? 0 : value->text[0];
  out = value->text.empty() ? (out & 0xFFFF0000u) : unit;
  return kRegistrySuccess;
}

long RegistryKey::GetFlag(std::u16string_view name, bool& out) const {
  std::uint32_t number = 0;
  const long status = GetNumber(name, number);
  // Only 1 reads as true; on any failure status the flag is left as it was.
  if (status == kRegistrySuccess) out = number == 1;
  return status;
}

}  // namespace qm
