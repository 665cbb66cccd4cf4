/*
 * Turns giac's printed text into text the calculator's font can show. AnswerWriter scans the
 * answer once and chooses by the current byte. Quoted strings are copied to their closing quote,
 * numbers get the calculator's exponent mark, and names lose vector-kind prefixes and may go
 * through AppendStandInAt. Any other byte is cleaned on its own. CleanGiacMessage cleans without
 * that parsing, and CleanCalculatorText cleans text already in the calculator's bytes.
 */
#include "cas/text/AnswerText.h"

#include <array>

#include "cas/text/GlyphLetters.h"
#include "math/Glyphs.h"

namespace qm::cas {

namespace {

// giac's names of vector kinds that it prints in front of "[".
constexpr std::array<std::string_view, 6> kVectorPrefixes = {"list", "set", "matrix", "seq", "poly1", "vector"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// giac's names, as it prints them: ASCII only.
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

// The calculator's font draws ASCII 32-126 and these glyph codes.
bool IsShowableByte(unsigned char c) {
  return (c >= 32 && c <= 126) || (c >= 128 && c <= 135) || c == 140 || c >= 219;
}

// Non-ASCII text from giac is UTF-8: one "?" per character.
std::size_t AppendForeignCharacter(std::string& out, std::string_view text, std::size_t pos) {
  // A lead byte and the continuation bytes after it give a single '?', so "é" (C3 A9) becomes "?".
  out.push_back('?');
  std::size_t next = pos + 1;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return next;
}

std::size_t AppendCleanByte(std::string& out, std::string_view text, std::size_t pos) {
  const auto c = static_cast<unsigned char>(text[pos]);
  // Line breaks and tabs become spaces, so no line break reaches the output.
  if (c == '\n' || c == '\r' || c == '\t') {
    out.push_back(' ');
    return pos + 1;
  }
  if (c >= 128) return AppendForeignCharacter(out, text, pos);
  out.push_back(IsShowableByte(c) ? static_cast<char>(c) : '?');
  return pos + 1;
}

class AnswerWriter {
 public:
  explicit AnswerWriter(std::string_view text) : text_(text) {}

  std::string Run() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // A '.' starts a number only when a digit follows. ".5" is read as a number, while a lone
      // "." is cleaned as a byte.
      if (c == '"') CopyString();
      else if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) CopyNumber();
      else if (IsNameStart(c)) CopyName();
      else pos_ = AppendCleanByte(out_, text_, pos_);
    }
    return out_;
  }

 private:
  void CopyString() {
    out_.push_back(text_[pos_++]);
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      pos_ = AppendCleanByte(out_, text_, pos_);
      // The closing quote is copied before the return. A string without one runs to the end of the
      // text.
      if (c == '"') return;
    }
  }

  void CopyNumber() {
    while (pos_ < text_.size() && (IsDigit(text_[pos_]) || text_[pos_] == '.')) out_.push_back(text_[pos_++]);
    // For "1.5e-07" the digits "1.5" are copied, then the mark, '-' and "7". A trailing "e", or an
    // "e" not followed by digits, is left for the main loop to read as a name.
    if (pos_ + 1 >= text_.size() || (text_[pos_] != 'e' && text_[pos_] != 'E')) return;
    std::size_t digits = pos_ + 1;
    bool negative = false;
    if (text_[digits] == '+' || text_[digits] == '-') negative = text_[digits++] == '-';
    if (digits >= text_.size() || !IsDigit(text_[digits])) return;
    pos_ = digits;
    while (pos_ + 1 < text_.size() && text_[pos_] == '0' && IsDigit(text_[pos_ + 1])) ++pos_;
    out_.push_back(static_cast<char>(kGlyphExponentMark));
    if (negative) out_.push_back('-');
    while (pos_ < text_.size() && IsDigit(text_[pos_])) out_.push_back(text_[pos_++]);
  }

  void CopyName() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    const std::string_view name = text_.substr(start, pos_ - start);
    // A vector kind directly before '[' is dropped, so "list[1,2]" keeps only "[1,2]". "list"
    // anywhere else stays.
    if (pos_ < text_.size() && text_[pos_] == '[') {
      for (std::string_view prefix : kVectorPrefixes) {
        if (name == prefix) return;
      }
    }
    // Only the name "i" on its own is bracketed; "pi" or "i2" go through the loop below.
    if (name == "i") {
      out_ += "(i)";
      return;
    }
    for (std::size_t i = 0; i < name.size();) {
      // A nonzero count from AppendStandInAt is how many letters it consumed. Otherwise the letter
      // is copied as is.
      const std::size_t standIn = AppendStandInAt(out_, name.substr(i));
      if (standIn > 0) i += standIn;
      else out_.push_back(name[i++]);
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string out_;
};

}  // namespace

std::string FromGiacAnswer(std::string_view giacText) { return AnswerWriter(giacText).Run(); }

std::string CleanGiacMessage(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) pos = AppendCleanByte(out, text, pos);
  return out;
}

std::string CleanCalculatorText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Unlike CleanGiacMessage, bytes from 128 up are judged one by one by IsShowableByte rather
    // than read as UTF-8, so the calculator's glyph codes are kept.
    if (IsShowableByte(byte)) out.push_back(c);
    else out.push_back(c == '\n' || c == '\r' || c == '\t' ? ' ' : '?');
  }
  return out;
}

}  // namespace qm::cas
