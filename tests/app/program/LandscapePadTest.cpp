// The landscape key pad at both landscape sizes, as the program shows it in
// the calculator: every key of every layer with its caption and what it
// types, read from the table below (written out here, not taken from the
// pad), checked three ways: the pad's own key records, the captions drawn
// on their keys in the program's shots, and the texts the program's input
// row receives when each key is tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Utf8.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/shell/InProcessApplication.h"
#include "tests/tools/InProcessScreen.h"
#include "tests/tools/ScreenTapSupport.h"
#include "ui/bars/MenuBar.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/text/TextRenderer.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

enum class Act { Insert, Second, Third, Clear, Back, Vars, List, Matrix, Distr };

struct PadKey {
  std::u16string_view caption;
  std::u16string_view text;
  Act act = Act::Insert;
};

constexpr PadKey Key(std::u16string_view caption) { return {caption, caption}; }
constexpr PadKey Key(std::u16string_view caption, std::u16string_view text) { return {caption, text}; }
constexpr PadKey Does(std::u16string_view caption, Act act) { return {caption, u"", act}; }

constexpr int32_t kKeys = 36, kColumns = 9;

// \u0080 exponent mark, \u0085 squared, \u0086 reciprocal, \u0087 square
// root, \u00DB infinity, \u00DC e, \u00DD i, \u00E5 theta, \u00ED pi,
// \u00F2 phi.
const PadKey kLayer0[kKeys] = {
    Does(u"2nd", Act::Second), Does(u"3rd", Act::Third), Key(u"sin", u"sin("), Key(u"("), Key(u"7"), Key(u"8"),
    Key(u"9"), Key(u"/"), Does(u"Clear", Act::Clear),
    Does(u"Vars", Act::Vars), Key(u"x"), Key(u"cos", u"cos("), Key(u")"), Key(u"4"), Key(u"5"), Key(u"6"),
    Key(u"*"), Does(u"", Act::Back),
    Does(u"List", Act::List), Key(u"y"), Key(u"tan", u"tan("), Key(u"^"), Key(u"1"), Key(u"2"), Key(u"3"),
    Key(u"-"), Key(u"\u0087", u"\u0087("),
    Does(u"Matrix", Act::Matrix), Key(u"T"), Key(u"\u00ED"), Key(u"\u00DC^x", u"\u00DC^("), Key(u","), Key(u"0"),
    Key(u"."), Key(u"+"), Key(u"="),
};
const PadKey kLayer1[kKeys] = {
    Does(u"2nd", Act::Second), Does(u"3rd", Act::Third), Key(u"asin", u"asin("), Key(u"{"),
    Key(u"sinh", u"sinh("), Key(u"cosh", u"cosh("), Key(u"tanh", u"tanh("), Key(u"nPr", u"nPr("),
    Does(u"Clear", Act::Clear),
    Does(u"Distr", Act::Distr), Key(u"u"), Key(u"acos", u"acos("), Key(u"}"), Key(u"asinh", u"asinh("),
    Key(u"acosh", u"acosh("), Key(u"atanh", u"atanh("), Key(u"nCr", u"nCr("), Does(u"", Act::Back),
    Key(u"x\u0085", u"\u0085"), Key(u"v"), Key(u"atan", u"atan("), Key(u"log", u"log("), Key(u"abs", u"abs("),
    Key(u"sign", u"sign("), Key(u"iPart", u"iPart("), Key(u"!"), Key(u"\u00DC"),
    Key(u"x\u0086", u"\u0086"), Key(u"\u00DD"), Key(u"atan2", u"atan2("), Key(u"ln", u"ln("),
    Key(u"ceiling", u"ceiling("), Key(u"floor", u"floor("), Key(u"fPart", u"fPart("), Key(u"Ans"), Key(u"\u0080"),
};
const PadKey kLayer2[kKeys] = {
    Does(u"2nd", Act::Second), Does(u"3rd", Act::Third), Key(u"simpl", u"simplify("), Key(u"int", u"int("),
    Key(u"diff", u"diff("), Key(u"limit", u"limit("), Key(u"series", u"series("), Key(u"sum", u"sum("),
    Does(u"Clear", Act::Clear),
    Key(u"\u00E5"), Key(u"expan", u"expand("), Key(u"factor", u"factor("), Key(u"norm", u"normal("),
    Key(u"texp", u"texpand("), Key(u"eval", u"eval("), Key(u"solve", u"solve("), Key(u"desolv", u"desolve("),
    Does(u"", Act::Back),
    Key(u"\u00F2"), Key(u"{{"), Key(u"},{"), Key(u"}}"), Key(u"'"), Key(u"lsolve", u"linsolve("), Key(u"egv"),
    Key(u"egvl"), Key(u"rref", u"rref("),
    Key(u"\u00DB"), Key(u"re", u"re("), Key(u"im", u"im("), Key(u"gcd", u"gcd("), Key(u"lcm", u"lcm("),
    Key(u"iquo", u"iquo("), Key(u"irem", u"irem("), Key(u"quo", u"quo("), Key(u"rem", u"rem("),
};
const PadKey* const kLayers[3] = {kLayer0, kLayer1, kLayer2};

constexpr int32_t kSecond = 0, kThird = 1, kOne = 22;

struct ScreenCase {
  const char* name;
  int32_t width, height;
};

std::string Utf8(std::u16string_view text) { return platform::EncodeUtf8(text).value_or("?"); }

// A device root holding the skin as the program's folder does, so that
// the skin loaded in this process finds the loose landscape images.
fs::path RootWithSkin(const std::string& name) {
  const fs::path root = FreshDirectory(name) / "root";
  CopySkinInto(root);
  return root;
}

// The key pad as the program lays it out on this screen, with the real
// font for drawing captions to compare.
struct RealPad {
  RealPad(int32_t width, int32_t height)
      : root("QUENMORAL_ROOT", RootWithSkin("landscape-pad-skin-" + std::to_string(width)).string()) {
    skin.Load(width, height);
  }
  ~RealPad() { InProcessSkin::ResetGlobals(); }
  Rect KeyRect(int32_t key) const { return gKeyPad->GetKeyRect(key); }
  std::string Tap(int32_t key) const { return "tap " + PointText(Centre(KeyRect(key))) + "\nframes 1\n"; }
  static std::string PointText(const Point& p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

  ScopedEnv root;
  InProcessSkin skin;
};

// The tap that takes the pad to the layer from layer 0.
std::string ToLayer(const RealPad& pad, int32_t layer) {
  return layer == 1 ? pad.Tap(kSecond) : layer == 2 ? pad.Tap(kThird) : "";
}

class LandscapePad : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LandscapePad, EveryKeyHasItsCaptionAndTextAndStandsOnThePad) {
  const ScreenCase& c = GetParam();
  RealPad pad(c.width, c.height);
  ASSERT_NE(gKeyPad, nullptr);
  EXPECT_STREQ(gKeyPad->GetLayout().name, "landscape");
  ASSERT_EQ(gKeyPad->GetKeyCount(), kKeys);
  // The pad spans the screen and stands on the menu bar.
  EXPECT_EQ(gKeyPad->GetWidth(), c.width);
  EXPECT_EQ(gKeyPad->y + gKeyPad->GetHeight(), c.height - MenuBar::GetBarSkin()->GetHeight());
  const Rect padRect{0, gKeyPad->y, c.width, gKeyPad->y + gKeyPad->GetHeight()};
  for (int32_t layer = 0; layer < 3; ++layer) {
    for (int32_t key = 0; key < kKeys; ++key) {
      const PadKey& want = kLayers[layer][key];
      SCOPED_TRACE("layer " + std::to_string(layer) + " key " + std::to_string(key) + " " + Utf8(want.caption));
      EXPECT_EQ(gKeyPad->GetKeyLabel(layer, key), want.caption);
      if (want.act == Act::Insert) {
        EXPECT_EQ(gKeyPad->GetKeyText(layer, key), want.text);
      }
    }
  }
  // Keys in their grid cell, inside the pad (the last row's bottom edge
  // may touch the menu bar's first row, which takes no tap from a key).
  for (int32_t key = 0; key < kKeys; ++key) {
    const Rect r = pad.KeyRect(key);
    EXPECT_GE(r.left, padRect.left) << key;
    EXPECT_LE(r.right, padRect.right) << key;
    EXPECT_GE(r.top, padRect.top) << key;
    EXPECT_LE(r.bottom, padRect.bottom + 1) << key;
    if (key % kColumns > 0) {
      EXPECT_EQ(r.left, pad.KeyRect(key - 1).right) << key;
    }
  }
}

// Where the caption's ink lies in the shot: the caption drawn alone by the
// real renderer must appear exactly, every ink pixel in its colour, at one
// place whose box lies inside the key's rectangle.
bool ShowsCaptionOnKey(KitContext& context, const DecodedImage& shot, const Rect& key, std::u16string_view caption,
                       uint32_t color) {
  TextRenderer* font = gTextRenderer;
  const int32_t w = font->GetTextWidth(caption), h = font->GetLineHeight();
  if (w <= 0) return true;
  KitSurface alone(&context);
  if (KitFailed(alone.CreateSurface(w, h))) return false;
  alone.FillArea(nullptr, 0);
  font->SetTarget(&alone);
  font->SetColor(color);
  font->DrawPlainText(caption, 0, 0);
  font->ResetColor();
  std::vector<std::pair<Point, uint16_t>> ink;
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i)
      if (const uint16_t p = alone.PixelData()[j * w + i]; p != 0) ink.push_back({Point{i, j}, p});
  if (ink.empty()) return false;
  for (int32_t y = key.top; y + h <= key.bottom; ++y)
    for (int32_t x = key.left; x + w <= key.right; ++x) {
      bool all = true;
      for (const auto& [at, pixel] : ink)
        if (shot.pixels[static_cast<size_t>((y + at.y) * shot.width + x + at.x)] != pixel) {
          all = false;
          break;
        }
      if (all) return true;
    }
  return false;
}

// The typed texts the state log recorded, one per change, from the first
// frame with a focused box.
std::vector<std::string> TypedTexts(const fs::path& log) {
  std::istringstream in(ReadText(log));
  std::vector<std::string> typed;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("typed ", 0) != 0) continue;
    const std::string value = line.substr(6);
    if (value == "-" && typed.empty()) continue;
    if (typed.empty() || typed.back() != value) typed.push_back(value);
  }
  return typed;
}

std::vector<std::string> PopupKinds(const fs::path& log) {
  std::istringstream in(ReadText(log));
  std::vector<std::string> kinds;
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("popup ", 0) == 0 && (kinds.empty() || kinds.back() != line.substr(6)))
      kinds.push_back(line.substr(6));
  return kinds;
}

// In the calculator: a shot of each layer, then every inserting key of
// every layer tapped in turn after a "1" (so that no operator takes the
// answer first), each pop-up key opening its pop-up (a tap on the pad
// beside it closes it), backspace on each layer and Clear at the end.
TEST_P(LandscapePad, ThroughTheProgramEveryKeyShowsItsCaptionAndTypesItsText) {
  const ScreenCase& c = GetParam();
  RealPad pad(c.width, c.height);
  std::string script = "frames 2\nshot layer-0.png\n";
  script += pad.Tap(kSecond) + "shot layer-1.png\n" + pad.Tap(kSecond);
  script += pad.Tap(kThird) + "shot layer-2.png\n" + pad.Tap(kThird);

  std::vector<std::string> expected{""};
  std::vector<std::string> what{"start"};
  std::u16string text;
  const auto typed = [&](std::u16string now, const std::string& key) {
    text = std::move(now);
    expected.push_back(Utf8(text));
    what.push_back(key);
  };
  script += pad.Tap(kOne);
  typed(u"1", "layer 0 key 22");
  int32_t popups = 0;
  for (int32_t layer = 0; layer < 3; ++layer) {
    for (int32_t key = 0; key < kKeys; ++key) {
      const PadKey& k = kLayers[layer][key];
      if (k.act == Act::Insert) {
        script += ToLayer(pad, layer) + pad.Tap(key);
        typed(text + std::u16string(k.text), "layer " + std::to_string(layer) + " key " + std::to_string(key));
      } else if (k.act >= Act::Vars) {
        // Closed by a tap on the "7" key's place, which it does not press.
        script += ToLayer(pad, layer) + pad.Tap(key) + pad.Tap(4);
        ++popups;
      }
    }
  }
  for (int32_t layer = 0; layer < 3; ++layer) {
    script += ToLayer(pad, layer) + pad.Tap(17);
    typed(text.substr(0, text.size() - 1), "backspace on layer " + std::to_string(layer));
    // Backspace keeps the layer; the shift key leads back to 0.
    if (layer > 0) script += pad.Tap(layer == 1 ? kSecond : kThird);
  }
  script += pad.Tap(kSecond) + pad.Tap(8) + pad.Tap(kSecond) + "shot cleared.png\n";
  typed(u"", "Clear on layer 1");

  const fs::path dir = FreshDirectory(std::string("landscape-pad-") + c.name);
  const AppRun run = RunProgramIn(dir, QM_OBSERVED_PROGRAM, script,
                                  {{"QUENMORAL_SCREEN", std::to_string(c.width) + "x" + std::to_string(c.height)},
                                   {"QUENMORAL_STATE_LOG", (dir / "states.txt").string()}});
  ASSERT_EQ(run.exit, 0) << run.output;

  const std::vector<std::string> seen = TypedTexts(dir / "states.txt");
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_LT(i, seen.size()) << "nothing typed by " << what[i];
    ASSERT_EQ(seen[i], expected[i]) << what[i];
  }
  EXPECT_EQ(seen.size(), expected.size());
  EXPECT_EQ(popups, 4);
  EXPECT_EQ(PopupKinds(dir / "states.txt"),
            (std::vector<std::string>{"-1", "0", "-1", "1", "-1", "2", "-1", "3", "-1"}));

  // Every caption stands on its key in the program's own drawing: "2nd"
  // in yellow, "3rd" in green, the answer key of layer 1 in yellow.
  for (int32_t layer = 0; layer < 3; ++layer) {
    const std::optional<DecodedImage> shot = ReadShot(run.dir / ("layer-" + std::to_string(layer) + ".png"));
    ASSERT_TRUE(shot) << layer;
    for (int32_t key = 0; key < kKeys; ++key) {
      const PadKey& k = kLayers[layer][key];
      const uint32_t color = key == kSecond || (layer == 1 && key == 34) ? 0x00FFFF : key == kThird ? 0x00FF00 : 0xFFFFFF;
      EXPECT_TRUE(ShowsCaptionOnKey(pad.skin.context, *shot, pad.KeyRect(key), k.caption, color))
          << "layer " << layer << " key " << key << " " << Utf8(k.caption);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LandscapePad,
                         ::testing::Values(ScreenCase{"landscape", 640, 480}, ScreenCase{"small_landscape", 320, 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
