/*
 * Converts between UTF-16 strings and UTF-8 bytes, strictly. EncodeUtf8 joins surrogate pairs into
 * code points and hands each to AppendUtf8. DecodeUtf8 pulls code points with NextUtf8CodePoint
 * and splits those above U+FFFF back into pairs. Both give up at the first bad unit.
 */
#include "platform/Utf8.h"

namespace qm::platform {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::optional<std::string> EncodeUtf8(std::u16string_view text) {
  std::string out;
  // Each UTF-16 unit yields at least one byte.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return std::nullopt;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<char32_t> NextUtf8CodePoint(std::string_view bytes, std::size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(bytes[i]);
  int extra;
  char32_t cp;
  char32_t minimum;
  if (lead < 0x80) {
    extra = 0, cp = lead, minimum = 0;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte, or a lead of F8 and above: only that byte is consumed.
    ++i;
    return std::nullopt;
  }
  std::size_t end = i + 1;
  for (int k = 0; k < extra; ++k, ++end) {
    if (end >= bytes.size() || (static_cast<unsigned char>(bytes[end]) & 0xC0) != 0x80) {
      // i stops on the offending byte, not past it: for E2 41, i ends on 41, which a lenient
      // reader then reads on its own.
      i = end;
      return std::nullopt;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(bytes[end]) & 0x3F);
  }
  i = end;
  // minimum rejects overlong forms (C0 80 yields 0, below 0x80); encoded surrogates and values
  // past U+10FFFF fail too, after i has moved.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return cp;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::optional<char32_t> cp = NextUtf8CodePoint(bytes, i);
    if (!cp) return std::nullopt;
    // For 0x1F600, offset 0xF600 gives D83D, then DE00.
    if (*cp >= 0x10000) {
      const char32_t offset = *cp - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(*cp));
    }
  }
  return out;
}

}  // namespace qm::platform
