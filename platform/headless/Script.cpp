/*
 * Turns the text of an input script into a flat list of ScriptAction values, one source line at a
 * time. ParseScript cuts the text at each '\n', refuses lines holding NUL, and gives every line a
 * fresh LineParser that appends to the one shared list. The first malformed line stops the parse
 * with its number and reason. Inside a line the first word picks the verb; the rest is split into
 * words after a blank-led '#' comment is cut off, except for "type", whose text is taken raw.
 */
#include "platform/headless/Script.h"

#include <charconv>

#include "platform/Utf8.h"
#include "platform/WindowMessages.h"
#include "platform/headless/KeyNames.h"

namespace qm::platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A '#' at the start or after a blank begins a comment.
std::string_view StripComment(std::string_view text) {
  // A '#' inside a word is kept: "tap 5 6#x" keeps the word "6#x", which then fails as a number,
  // while "tap 5 6 #x" drops the comment.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '#' && (i == 0 || IsBlank(text[i - 1]))) return text.substr(0, i);
  return text;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The whole UTF-8 sequence that starts at i, so that a message never cuts a
// character in two.
std::string_view Utf8CharacterAt(std::string_view text, size_t i) {
  size_t end = i;
  NextUtf8CodePoint(text, end);
  return text.substr(i, end - i);
}

bool ParseNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  // The whole word must be a number: "12px" stops early and fails, and a value too large for long
  // long fails with an error code rather than wrapping.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

class LineParser {
public:
  LineParser(int line, int width, int height, std::vector<ScriptAction>& out)
      : line_(line), width_(width), height_(height), out_(out) {}

  // Empty on success, else the reason the line is malformed.
  std::string Parse(std::string_view raw) {
    std::string_view text = Trim(raw);
    if (text.empty() || text.front() == '#') return {};
    size_t verbEnd = 0;
    while (verbEnd < text.size() && !IsBlank(text[verbEnd])) ++verbEnd;
    std::string_view verb = text.substr(0, verbEnd);
    std::string_view rest = text.substr(verbEnd);
    if (verb == "type") return Type(rest);
    std::vector<std::string_view> args = Words(StripComment(rest));

    using Kind = ScriptAction::Kind;
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      int x = 0, y = 0;
      if (std::string error = Point(args, x, y); !error.empty()) return error;
      // "tap" passes both the down and the up test, so it adds StylusDown then StylusUp at the
      // same point, two actions from one line.
      if (verb == "down" || verb == "tap") Add(Kind::StylusDown, x, y);
      if (verb == "move") Add(Kind::StylusMove, x, y);
      if (verb == "up" || verb == "tap") Add(Kind::StylusUp, x, y);
      return {};
    }
    if (verb == "key" || verb == "keyup" || verb == "press") {
      if (args.size() != 1) return "\"" + std::string(verb) + "\" takes one key";
      std::optional<uint32_t> key = KeyFromName(args[0]);
      // A word that starts with a digit but is no valid key code, such as "300", gets this hint,
      // because a bare number always means a code and never the digit key.
      if (!key && args[0][0] >= '0' && args[0][0] <= '9')
        return "a key code runs from 1 to 255, decimal or 0x hex (the digit keys are digit0 to digit9), not \"" +
               std::string(args[0]) + "\"";
      if (!key) return "unknown key \"" + std::string(args[0]) + "\"";
      if (verb != "keyup") AddKey(Kind::KeyDown, *key);
      if (verb != "key") AddKey(Kind::KeyUp, *key);
      return {};
    }
    if (verb == "tap-allowed") {
      long long count = 1;
      // The count is optional and defaults to 1; each tap adds a WantedDown and a WantedUp, so
      // "tap-allowed 3" adds six actions.
      if (args.size() > 1 || (args.size() == 1 && (!ParseNumber(args[0], count) || count < 1 || count > kMaxWantedTaps)))
        return "\"tap-allowed\" takes a count from 1 to " + std::to_string(kMaxWantedTaps);
      for (long long i = 0; i < count; ++i) {
        Add(Kind::WantedDown, 0, 0);
        Add(Kind::WantedUp, 0, 0);
      }
      return {};
    }
    if (verb == "frames") {
      long long count = 0;
      if (args.size() != 1 || !ParseNumber(args[0], count) || count < 0 || count > kMaxScriptFrames)
        return "\"frames\" takes a count from 0 to " + std::to_string(kMaxScriptFrames);
      ScriptAction& action = Add(Kind::Frames, 0, 0);
      action.frames = static_cast<uint32_t>(count);
      return {};
    }
    if (verb == "shot") {
      if (args.size() != 1) return "\"shot\" takes one file name";
      Add(Kind::Shot, 0, 0).file = std::string(args[0]);
      return {};
    }
    if (verb == "caps") {
      if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "\"caps\" takes on or off";
      Add(Kind::CapsLock, 0, 0).key = args[0] == "on" ? 1 : 0;
      return {};
    }
    if (verb == "deactivate" || verb == "activate" || verb == "close") {
      if (!args.empty()) return "\"" + std::string(verb) + "\" takes nothing";
      Add(verb == "close" ? Kind::Close : verb == "activate" ? Kind::Activate : Kind::Deactivate, 0, 0);
      return {};
    }
    return "unknown command \"" + std::string(verb) + "\"";
  }

private:
  std::string Point(const std::vector<std::string_view>& args, int& x, int& y) {
    long long px = 0, py = 0;
    // Coordinates are parsed as long long and range-checked before the narrowing casts below, so a
    // huge X is reported as off screen instead of overflowing int.
    if (args.size() != 2 || !ParseNumber(args[0], px) || !ParseNumber(args[1], py))
      return "a stylus event takes two whole numbers X Y";
    // The right and bottom edges are exclusive: on a 240x320 screen X runs 0 to 239, so "tap 240
    // 0" is refused.
    if (px < 0 || py < 0 || px >= width_ || py >= height_)
      return "the point lies outside the " + std::to_string(width_) + "x" + std::to_string(height_) + " screen";
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return {};
  }

  // The text runs to the end of the line after one blank; it may hold '#'.
  std::string Type(std::string_view rest) {
    // Drops only the one blank that ended the verb; further leading blanks are typed, so "type
    // hi" types a space and then "hi". Trailing blanks were already trimmed by Parse.
    if (!rest.empty()) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == '\r')) rest.remove_suffix(1);
    if (rest.empty()) return "\"type\" needs a text";
    std::vector<KeyStroke> strokes;
    // Every byte is checked before any action is added, so a line with one untypable character
    // adds no partial strokes; the message quotes the whole UTF-8 character.
    for (size_t i = 0; i < rest.size(); ++i) {
      std::optional<KeyStroke> stroke = StrokeForCharacter(rest[i]);
      if (!stroke) return "cannot type the character \"" + std::string(Utf8CharacterAt(rest, i)) + "\" on a keyboard";
      strokes.push_back(*stroke);
    }
    using Kind = ScriptAction::Kind;
    // Shift wraps the single key press, so a shifted character yields four actions and an
    // unshifted one two.
    for (const KeyStroke& stroke : strokes) {
      if (stroke.shift) AddKey(Kind::KeyDown, kVkShift);
      AddKey(Kind::KeyDown, stroke.key);
      AddKey(Kind::KeyUp, stroke.key);
      if (stroke.shift) AddKey(Kind::KeyUp, kVkShift);
    }
    return {};
  }

  // The returned reference points into out_ and is valid only until the next push_back, so callers
  // set their extra field at once.
  ScriptAction& Add(ScriptAction::Kind kind, int x, int y) {
    ScriptAction action;
    action.kind = kind;
    action.line = line_;
    action.x = x;
    action.y = y;
    out_.push_back(action);
    return out_.back();
  }

  void AddKey(ScriptAction::Kind kind, uint32_t key) { Add(kind, 0, 0).key = key; }

  int line_;
  int width_;
  int height_;
  std::vector<ScriptAction>& out_;
};

}  // namespace

std::optional<std::vector<ScriptAction>> ParseScript(std::string_view text, int screenWidth, int screenHeight,
                                                     ScriptError& error) {
  std::vector<ScriptAction> actions;
  int line = 0;
  while (!text.empty()) {
    ++line;
    // Line numbers start at 1; a final '\n' ends the loop without a further empty line, and a last
    // line without '\n' is still parsed.
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (raw.find('\0') != std::string_view::npos) {
      error = {line, "the line holds a NUL character"};
      return std::nullopt;
    }
    LineParser parser(line, screenWidth, screenHeight, actions);
    if (std::string reason = parser.Parse(raw); !reason.empty()) {
      error = {line, reason};
      return std::nullopt;
    }
  }
  return actions;
}

}  // namespace qm::platform
