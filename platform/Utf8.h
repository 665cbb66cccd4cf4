#pragma once
// UTF-16 <-> UTF-8 for what the platform keeps on disk (file names, the
// registry file).

#include <optional>
#include <string>
#include <string_view>

namespace qm::platform {

// Appends one code point (below U+110000) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// UTF-16 to UTF-8; nothing when the text holds an unpaired surrogate.
std::optional<std::string> EncodeUtf8(std::u16string_view text);

// The code point that starts at byte i (i < size), moving i past it; nothing
// for a malformed sequence, with i past the bytes that were looked at (at
// least one), so that a lenient reader can skip it and go on.
std::optional<char32_t> NextUtf8CodePoint(std::string_view bytes, std::size_t& i);

// UTF-8 to UTF-16; nothing when the bytes are not well-formed UTF-8.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

}  // namespace qm::platform
