#pragma once
// One key of the registry's HKEY_LOCAL_MACHINE, holding numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Registry status codes as the callers compare them.
inline constexpr long kRegistrySuccess = 0;
inline constexpr long kRegistryNotFound = 2;
inline constexpr long kRegistryInvalidHandle = 6;
inline constexpr long kRegistryWriteFault = 29;
inline constexpr long kRegistryMoreData = 234;

class RegistryKey {
 public:
  // Opens the key, creating it when missing; false only for a path the
  // registry cannot hold. A key held before is closed.
  bool Open(std::u16string_view path);
  void Close();
  bool IsOpen() const { return path_.has_value(); }

  long SetNumber(std::u16string_view name, std::uint32_t number);
  long SetFlag(std::u16string_view name, bool flag);
  // On success out := the value, whatever its type: a text value gives the
  // bytes of its UTF-16 text and terminator when they fit in 4 bytes (the
  // other bytes of out are kept), else kRegistryMoreData. Otherwise out is
  // unchanged.
  long GetNumber(std::u16string_view name, std::uint32_t& out) const;
  // On success out := (number == 1).
  long GetFlag(std::u16string_view name, bool& out) const;

 private:
  std::optional<std::u16string> path_;
};

}  // namespace qm
