/*
 * A single pass over the calculator's bytes builds giac text in out_. Each byte picks a copier: a
 * quote starts a string, a digit or a dot before a digit starts a number, a name character starts
 * a name, and a lone exponent mark becomes a power of ten. Anything else is punctuation, checked
 * against a stack of open brackets. Any copier that fails makes Run return nothing, and so do
 * brackets still open at the end. The infinity and exponent-mark choices look back at the last
 * non-space character already written to out_.
 */
#include "cas/text/GiacInput.h"

#include <vector>

#include "cas/text/GlyphLetters.h"
#include "math/Glyphs.h"
#include "math/compiler/FunctionTable.h"

namespace qm::cas {

namespace {

// It is called only with an opener taken from openBrackets_, so "{" is the default case.
char ClosingBracketOf(char open) {
  switch (open) {
    case '(': return ')';
    case '[': return ']';
    default: return '}';
  }
}

// The last character written that is not a space, or 0.
char LastSignificant(const std::string& out) {
  for (auto it = out.rbegin(); it != out.rend(); ++it) {
    if (*it != ' ') return *it;
  }
  return 0;
}

// These are characters after which a value has ended, so an exponent mark that follows one needs
// an explicit "*".
bool EndsOperand(char c) {
  return IsNameChar(static_cast<unsigned char>(c)) || c == '.' || c == ')' || c == ']' || c == '}';
}

class GiacInputWriter {
 public:
  explicit GiacInputWriter(std::string_view text) : text_(text) {}

  std::optional<std::string> Run() {
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      bool ok = true;
      if (c == '"') ok = CopyString();
      else if (IsDigitChar(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigitChar(Byte(pos_ + 1)))) CopyNumber();
      else if (IsNameStartChar(c)) CopyName();
      else if (c == kGlyphExponentMark) WriteExponentOperator();
      else ok = CopyPunctuation(c);
      if (!ok) return std::nullopt;
    }
    // For example, "sin(" leaves "(" on the stack and is refused.
    if (!openBrackets_.empty()) return std::nullopt;
    return out_;
  }

 private:
  unsigned char Byte(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

  // Tabs and line breaks read as spaces; any other byte outside printable
  // ASCII makes the statement unreadable, inside strings too: a NUL would end
  // giac's string early, and giac reads bytes above 126 as UTF-8.
  bool AppendPlainByte(unsigned char c) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (c < 32 || c > 126) return false;
    out_.push_back(static_cast<char>(c));
    return true;
  }

  bool CopyString() {
    out_.push_back(text_[pos_++]);
    while (pos_ < text_.size()) {
      const unsigned char c = Byte(pos_++);
      if (!AppendPlainByte(c)) return false;
      // The escaped byte is copied without being read as a closing quote, so \" stays inside the
      // string.
      if (c == '\\' && pos_ < text_.size()) {
        if (!AppendPlainByte(Byte(pos_++))) return false;
      } else if (c == '"') {
        return true;
      }
    }
    // The text ended before the closing quote, so the statement is refused.
    return false;
  }

  void CopyNumber() {
    while (pos_ < text_.size() && (IsDigitChar(Byte(pos_)) || text_[pos_] == '.')) out_.push_back(text_[pos_++]);
    // The exponent mark becomes "e" only when digits follow it, with at most one sign before them.
    // For example, "1.5", mark, "-3" gives "1.5e-3". Otherwise the mark stays for Run, which
    // writes "*10^" because the "5" ends an operand.
    if (pos_ >= text_.size() || Byte(pos_) != kGlyphExponentMark) return;
    std::size_t exponent = pos_ + 1;
    if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
    if (exponent < text_.size() && IsDigitChar(Byte(exponent))) {
      out_.push_back('e');
      ++pos_;
      while (pos_ < text_.size() && (pos_ < exponent || IsDigitChar(Byte(pos_)))) out_.push_back(text_[pos_++]);
    }
  }

  void CopyName() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(Byte(pos_))) ++pos_;
    std::string name;
    AppendGiacName(name, text_.substr(start, pos_ - start));
    const char before = LastSignificant(out_);
    // A "+" or "-" written just before keeps its own sign: "-infinity" stays as it is, while
    // "x<infinity" gets "(+infinity)".
    if (name == "infinity" && before != '+' && before != '-') name = "(+infinity)";
    out_ += name;
  }

  void WriteExponentOperator() {
    ++pos_;
    // For example, "2", mark, "x" gives "2*10^x"; at the start or after "(" it gives "10^x".
    out_ += EndsOperand(LastSignificant(out_)) ? "*10^" : "10^";
  }

  bool CopyPunctuation(unsigned char c) {
    ++pos_;
    if (c == '(' || c == '[' || c == '{') {
      openBrackets_.push_back(static_cast<char>(c));
    } else if (c == ')' || c == ']' || c == '}') {
      // A closer with no opener, or one of the wrong kind such as "(]", is refused.
      if (openBrackets_.empty() || ClosingBracketOf(openBrackets_.back()) != static_cast<char>(c)) return false;
      openBrackets_.pop_back();
    }
    // Punctuation also goes through AppendPlainByte, so a glyph byte that no other copier takes
    // ends the statement.
    return AppendPlainByte(c);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string out_;
  std::vector<char> openBrackets_;
};

}  // namespace

std::optional<std::string> ToGiacInput(std::string_view calculatorText) {
  return GiacInputWriter(calculatorText).Run();
}

}  // namespace qm::cas
