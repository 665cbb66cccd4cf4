/*
 * Maps the key names and characters of a headless script to virtual-key codes. KeyFromName tries a
 * numeric code first, then a single character through StrokeForCharacter, then the
 * case-insensitive names and digit0 to digit9. StrokeForCharacter returns the key that types a
 * character on a US layout, and whether shift is needed.
 */
#include "platform/headless/KeyNames.h"

#include <charconv>
#include <string>

#include "platform/WindowMessages.h"

namespace qm::platform {

namespace {

struct NamedKey {
  std::string_view name;
  uint32_t key;
};

// Matched after lowercasing, so "Enter" and "ENTER" both work; several aliases share a code.
constexpr NamedKey kNamedKeys[] = {
    {"up", kVkUp},         {"down", kVkDown},       {"left", kVkLeft},         {"right", kVkRight},
    {"enter", kVkReturn},  {"return", kVkReturn},   {"space", kVkSpace},       {"backspace", kVkBack},
    {"delete", kVkDelete}, {"del", kVkDelete},      {"shift", kVkShift},       {"ctrl", kVkControl},
    {"control", kVkControl}, {"caps", kVkCapital},  {"capslock", kVkCapital},  {"f1", kVkHardwareA},
    {"f2", kVkHardwareB},  {"f3", kVkHardwareC},    {"f4", kVkHardwareStart},
};

// The punctuation keys of a US layout: unshifted and shifted character.
struct PunctuationKey {
  char plain;
  char shifted;
  uint32_t key;
};

// Each entry is checked plain first, then shifted.
constexpr PunctuationKey kPunctuation[] = {
    {';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189},  {'.', '>', 190}, {'/', '?', 191},
    {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
};

// Shifted digits 0-9.
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

std::optional<uint32_t> ParseCode(std::string_view text) {
  int base = 10;
  // The prefix is stripped only when something follows it, so "0x" alone stays decimal and fails
  // at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text.size() > 8) return std::nullopt;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Example: "0x41" gives 65, while "0", "256" and "12a" are rejected.
  if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 255) return std::nullopt;
  return value;
}

}  // namespace

std::optional<uint32_t> KeyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A number is always a code, so "key 8" is Backspace; the digit keys have
  // the names digit0 to digit9.
  if (name[0] >= '0' && name[0] <= '9') return ParseCode(name);
  if (name.size() == 1) {
    std::optional<KeyStroke> stroke = StrokeForCharacter(name[0]);
    // Letters work in either case; other characters that need shift, such as "!", give no key.
    if (stroke && (!stroke->shift || (name[0] >= 'A' && name[0] <= 'Z'))) return stroke->key;
    return std::nullopt;
  }
  std::string lower;
  // ASCII letters only are lowercased.
  for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const NamedKey& named : kNamedKeys)
    if (named.name == lower) return named.key;
  if (lower.size() == 6 && lower.starts_with("digit") && lower[5] >= '0' && lower[5] <= '9')
    return static_cast<uint32_t>(lower[5]);
  return std::nullopt;
}

std::optional<KeyStroke> StrokeForCharacter(char c) {
  // A letter's key is its uppercase code; an uppercase letter needs shift.
  if (c >= 'a' && c <= 'z') return KeyStroke{static_cast<uint32_t>(c - 'a' + 'A'), false};
  if (c >= 'A' && c <= 'Z') return KeyStroke{static_cast<uint32_t>(c), true};
  if (c >= '0' && c <= '9') return KeyStroke{static_cast<uint32_t>(c), false};
  if (c == ' ') return KeyStroke{kVkSpace, false};
  if (size_t digit = kShiftedDigits.find(c); digit != std::string_view::npos)
    return KeyStroke{static_cast<uint32_t>('0' + digit), true};
  for (const PunctuationKey& key : kPunctuation) {
    if (c == key.plain) return KeyStroke{key.key, false};
    if (c == key.shifted) return KeyStroke{key.key, true};
  }
  return std::nullopt;
}

}  // namespace qm::platform
