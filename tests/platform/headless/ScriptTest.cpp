// Reading input scripts, key names, screen sizes and the single-instance lock.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ScreenConfig.h"
#include "platform/SingleInstance.h"
#include "platform/WindowMessages.h"
#include "platform/headless/KeyNames.h"
#include "platform/headless/Script.h"
#include "tests/ScratchFolder.h"

namespace qm::platform {
namespace {

using Kind = ScriptAction::Kind;

// Renders the actions compactly, each tagged after '@' with its 1-based source line, so one string
// comparison checks kind, operands and line together. For example, "tap 1 2" gives "D1,2@1
// U1,2@1".
std::string Describe(const std::vector<ScriptAction>& actions) {
  std::string out;
  for (const ScriptAction& a : actions) {
    if (!out.empty()) out += ' ';
    switch (a.kind) {
      case Kind::StylusDown: out += "D" + std::to_string(a.x) + "," + std::to_string(a.y); break;
      case Kind::StylusMove: out += "M" + std::to_string(a.x) + "," + std::to_string(a.y); break;
      case Kind::StylusUp: out += "U" + std::to_string(a.x) + "," + std::to_string(a.y); break;
      case Kind::KeyDown: out += "k" + std::to_string(a.key); break;
      case Kind::KeyUp: out += "^" + std::to_string(a.key); break;
      case Kind::Frames: out += "F" + std::to_string(a.frames); break;
      case Kind::Shot: out += "S:" + a.file; break;
      case Kind::Deactivate: out += "off"; break;
      case Kind::Activate: out += "on"; break;
      case Kind::Close: out += "close"; break;
      // For CapsLock the key field carries the state: nonzero for on, zero for off.
      case Kind::CapsLock: out += a.key ? "caps+" : "caps-"; break;
      case Kind::WantedDown: out += "WD"; break;
      case Kind::WantedUp: out += "WU"; break;
    }
    out += "@" + std::to_string(a.line);
  }
  return out;
}

TEST(Script, VerbsBecomeActions) {
  struct Case {
    const char* text;
    const char* actions;
  } cases[] = {
      {"tap 1 2", "D1,2@1 U1,2@1"},
      {"down 0 0\nmove 479 639\nup 5 6", "D0,0@1 M479,639@2 U5,6@3"},
      {"  # comment\n\n\tpress enter  # trailing comment\n", "k13@3 ^13@3"},
      {"key 0x84\nkeyup 132\nkey F4\nkey up\nkey ;\nkey Z", "k132@1 ^132@2 k196@3 k38@4 k186@5 k90@6"},
      {"type a B+", "k65@1 ^65@1 k32@1 ^32@1 k16@1 k66@1 ^66@1 ^16@1 k16@1 k187@1 ^187@1 ^16@1"},
      {"type #1", "k16@1 k51@1 ^51@1 ^16@1 k49@1 ^49@1"},
      {"frames 0\nframes 12\nshot out/a.png\r\n", "F0@1 F12@2 S:out/a.png@3"},
      {"deactivate\nactivate\nclose", "off@1 on@2 close@3"},
      // A number is a virtual-key code even when it has one digit.
      {"press 8\npress digit8\nkey DIGIT0\nkey 9", "k8@1 ^8@1 k56@2 ^56@2 k48@3 k9@4"},
      {"caps on\ncaps off", "caps+@1 caps-@2"},
      {"tap-allowed\ntap-allowed 2", "WD@1 WU@1 WD@2 WU@2 WD@2 WU@2"},
  };
  // The cases show how the verbs expand. "press" gives a down and an up, while "key" gives only a
  // down. "type" presses 'a' as 65 alone and the space as 32, and wraps "B" and "+" (key 187) each
  // in shift 16 down and up. "tap-allowed 2" repeats its down-up pair twice.
  for (const Case& c : cases) {
    ScriptError error;
    // Stylus points are checked against a 480x640 screen, so valid coordinates run 0..479 and
    // 0..639, as "move 479 639" and the refusal of "move 1 640" show.
    auto actions = ParseScript(c.text, 480, 640, error);
    // ASSERT aborts the test at the first script that fails to parse and prints the parser's
    // reason.
    ASSERT_TRUE(actions) << c.text << ": " << error.reason;
    EXPECT_EQ(Describe(*actions), c.actions) << c.text;
  }
}

TEST(Script, MalformedLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"frames 1\nwiggle", 2, "unknown command \"wiggle\""},
      {"tap 1", 1, "a stylus event takes two whole numbers X Y"},
      {"tap-allowed 0", 1, "\"tap-allowed\" takes a count from 1 to 10000"},
      {"tap-allowed 2 3", 1, "\"tap-allowed\" takes a count from 1 to 10000"},
      {"tap-allowed 10001", 1, "\"tap-allowed\" takes a count from 1 to 10000"},
      {"tap 1 2 3", 1, "a stylus event takes two whole numbers X Y"},
      {"tap -1 2", 1, "the point lies outside the 480x640 screen"},
      {"move 1 640", 1, "the point lies outside the 480x640 screen"},
      {"tap 1.5 2", 1, "a stylus event takes two whole numbers X Y"},
      {"key", 1, "\"key\" takes one key"},
      {"key 00", 1, "a key code runs from 1 to 255, decimal or 0x hex (the digit keys are digit0 to digit9), not \"00\""},
      {"key 0x0", 1, "a key code runs from 1 to 255, decimal or 0x hex (the digit keys are digit0 to digit9), not \"0x0\""},
      {"key 256", 1, "a key code runs from 1 to 255, decimal or 0x hex (the digit keys are digit0 to digit9), not \"256\""},
      {"key 0", 1, "a key code runs from 1 to 255, decimal or 0x hex (the digit keys are digit0 to digit9), not \"0\""},
      {"press digit", 1, "unknown key \"digit\""},
      {"caps", 1, "\"caps\" takes on or off"},
      {"caps yes", 1, "\"caps\" takes on or off"},
      {"press :", 1, "unknown key \":\""},
      {"press f5", 1, "unknown key \"f5\""},
      {"type", 1, "\"type\" needs a text"},
      {"type caf\xc3\xa9", 1, "cannot type the character \"\xc3\xa9\" on a keyboard"},
      {"type \xe2\x88\x9a" "2", 1, "cannot type the character \"\xe2\x88\x9a\" on a keyboard"},
      {"frames", 1, "\"frames\" takes a count from 0 to 1000000"},
      {"frames -1", 1, "\"frames\" takes a count from 0 to 1000000"},
      {"frames 1000001", 1, "\"frames\" takes a count from 0 to 1000000"},
      {"frames 99999999999999999999", 1, "\"frames\" takes a count from 0 to 1000000"},
      {"shot", 1, "\"shot\" takes one file name"},
      {"close now", 1, "\"close\" takes nothing"},
  };
  for (const Case& c : cases) {
    ScriptError error;
    // Every malformed script must fail. The reported line is 1-based and counts blank and comment
    // lines, matching the @ numbers in the previous test.
    EXPECT_FALSE(ParseScript(c.text, 480, 640, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.reason, c.reason) << c.text;
  }
}

TEST(Script, ANulCharacterIsMalformed) {
  static const char kText[] = "frames 1\n\n\nclose\0x";
  ScriptError error;
  EXPECT_FALSE(ParseScript(std::string_view(kText, sizeof kText - 1), 480, 640, error));
  EXPECT_EQ(error.line, 4);
  EXPECT_EQ(error.reason, "the line holds a NUL character");
}

TEST(Script, EveryTypeableCharacterHasAStroke) {
  // Each printable ASCII character from 32 through 126 must map to a keystroke, while tab and
  // newline have none.
  for (char c = 32; c < 127; ++c) EXPECT_TRUE(StrokeForCharacter(c)) << c;
  EXPECT_FALSE(StrokeForCharacter('\t'));
  EXPECT_FALSE(StrokeForCharacter('\n'));
}

TEST(ScreenSizes, OnlyTheHandheldSizes) {
  // Only the four listed sizes parse. An empty string, missing parts, an uppercase X, extra text,
  // a sign or a leading space are all refused.
  for (const char* good : {"480x640", "240x320", "640x480", "320x240"}) EXPECT_TRUE(ParseScreenSize(good)) << good;
  for (const char* bad : {"", "480", "480x", "x640", "800x600", "480X640", "480x640x", "-480x640", " 480x640"})
    EXPECT_FALSE(ParseScreenSize(bad)) << bad;
  // The 240x320 and 320x240 sizes report scale 2, while 640x480 reports scale 1.
  EXPECT_EQ(ParseScreenSize("240x320")->scale, 2);
  EXPECT_EQ(ParseScreenSize("320x240")->scale, 2);
  EXPECT_EQ(ParseScreenSize("640x480")->scale, 1);
}

TEST(SingleInstanceLock, OneHolderPerRootAndName) {
  const test::ScratchFolder scratch("qm-instance");
  ASSERT_FALSE(scratch.Path().empty());
  const std::filesystem::path root = scratch.Path() / "instance-root";
  SingleInstance first, second, other;
  // The lock is held per root and name. A second claimant of the same pair gets OtherRunning,
  // while a different name under the same root is acquired separately.
  EXPECT_EQ(first.Acquire(root, "Prog WndCls"), SingleInstance::Result::Acquired);
  EXPECT_EQ(second.Acquire(root, "Prog WndCls"), SingleInstance::Result::OtherRunning);
  EXPECT_EQ(other.Acquire(root, "Other WndCls"), SingleInstance::Result::Acquired);
  EXPECT_FALSE(first.TakeRaiseRequest());
  // Two raise requests before one take leave a single pending request: the first take returns true
  // and the next returns false.
  EXPECT_TRUE(second.AskToRaise());
  EXPECT_TRUE(second.AskToRaise());
  EXPECT_TRUE(first.TakeRaiseRequest());
  EXPECT_FALSE(first.TakeRaiseRequest());
  // Once released, the same root and name can be acquired by another instance.
  first.Release();
  EXPECT_EQ(second.Acquire(root, "Prog WndCls"), SingleInstance::Result::Acquired);
}

TEST(SingleInstanceLock, DeepRootsStillGetASocket) {
  const test::ScratchFolder scratch("qm-instance");
  ASSERT_FALSE(scratch.Path().empty());
  std::filesystem::path root = scratch.Path() / "deep";
  // Six nested 30-character folders make the root over 180 characters long, and acquiring and
  // raising must still work at that depth.
  for (int i = 0; i < 6; ++i) root /= std::string(30, static_cast<char>('a' + i));
  SingleInstance first, second;
  EXPECT_EQ(first.Acquire(root, "Prog"), SingleInstance::Result::Acquired);
  EXPECT_EQ(second.Acquire(root, "Prog"), SingleInstance::Result::OtherRunning);
  EXPECT_TRUE(second.AskToRaise());
  EXPECT_TRUE(first.TakeRaiseRequest());
}

TEST(StylusPoints, SignedWordsRoundTrip) {
  // The values cover zero, a screen edge and both ends of the signed 16-bit range, so each
  // coordinate must keep its sign through PackPoint and back.
  for (int v : {0, 1, 479, 32767, -1, -32768}) {
    EXPECT_EQ(PointX(PackPoint(v, 7)), v);
    EXPECT_EQ(PointY(PackPoint(7, v)), v);
  }
}

}  // namespace
}  // namespace qm::platform
