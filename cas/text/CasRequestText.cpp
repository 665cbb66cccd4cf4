/*
 * Splits a request file into its set-up statement and the user's expression. It trims whitespace
 * at both ends and cuts at the first semicolon that lies outside string literals and brackets.
 */
#include "cas/text/CasRequestText.h"

namespace qm::cas {

namespace {

std::string_view TrimSpaces(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The first ";" outside strings and brackets, or npos.
std::size_t FirstTopLevelSemicolon(std::string_view text) {
  // A stray closer makes depth negative, and no ";" counts again until the brackets come back to
  // 0.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // A backslash skips the byte after it, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '(': case '[': case '{': ++depth; break;
      case ')': case ']': case '}': --depth; break;
      case ';':
        if (depth == 0) return i;
        break;
      default: break;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<std::string> SplitCasRequest(std::string_view fileBytes) {
  std::string_view text = TrimSpaces(fileBytes);
  std::string_view setup;
  // For example, "angle_radian:=1;f(x;y);" gives the set-up "angle_radian:=1" and leaves
  // "f(x;y);"; the inner ";" is inside brackets and stays.
  const std::size_t split = FirstTopLevelSemicolon(text);
  if (split != std::string_view::npos) {
    setup = TrimSpaces(text.substr(0, split));
    text = text.substr(split + 1);
  }
  text = TrimSpaces(text);
  // Only one ending ";" is dropped, so a user's own ";" before it is kept.
  if (!text.empty() && text.back() == ';') text = TrimSpaces(text.substr(0, text.size() - 1));
  return {std::string(setup), std::string(text)};
}

}  // namespace qm::cas
