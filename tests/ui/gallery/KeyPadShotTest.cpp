// The gallery's key-pad screen end to end in every layout: the standard
// pad in both skins, the wide pad (small skin on 480 x 640) and the
// landscape pad in both skins (640 x 480 and 320 x 240), in each of their
// layers, typing through scripted taps,
// the pop-ups with and without variables, and a pop-up left open when the
// pad is hidden. Checked in the shots against the skin's own images and
// the font's own drawing.
#include <gtest/gtest.h>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/KeyPadLayout.h"

namespace qm::test {
namespace {

using namespace gallery::keypad;

// 480 wide without the VGA skin is the small skin on a 480 x 640 screen.
const GallerySkinCase kPadSkins[] = {
    {"240x320", 240, 320, false}, {"480x640", 480, 640, true}, {"480x640", 480, 640, false},
    {"640x480", 640, 480, true},  {"320x240", 320, 240, false}};

// The keys each layout's checks use.
struct PadKeys {
  int32_t second, third, plus, seven, clear, back, vars, list, matrix;
};
constexpr PadKeys kStandardKeys{0, 7, 40, 16, 5, 6, 14, 21, 28};
constexpr PadKeys kWideKeys{0, -1, 75, 30, 12, 13, 28, 42, 56};
constexpr PadKeys kLandscapeKeys{0, 1, 34, 4, 8, 17, 9, 18, 27};

class KeyPadShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    const bool vga = GetParam().vga;
    if (Landscape() && vga) {
      const std::filesystem::path app = std::filesystem::path(QM_BINARY_DIR) / "app";
      padImage = Loose(app / "Landscape" / "CalculatorButtonPad.png");
      litImage = Loose(app / "ButtonPadCircuits.png");
    } else {
      padImage = Pixels(Image(Wide()        ? u"/CalculatorButtonPad480.bmp"
                              : Landscape() ? u"/CalculatorButtonPad320.bmp"
                                            : u"/CalculatorButtonPad.bmp",
                              u"/vga/CalculatorButtonPad.png", 1));
      litImage = Pixels(Image(u"/ButtonPadCircuits.bmp", u"/vga/ButtonPadCircuits.png", 1));
    }
    const Sprite& icons = Image(u"/MenuSystemIconList.bmp", u"/vga/MenuSystemIconList.png", 4);
    rowHeight = icons.GetHeight() + 6 - (vga ? 0 : 4);
    barHeight = vga ? 36 : 18;
    columns = Wide() ? 14 : Landscape() ? 9 : 7;
    rows = Landscape() ? 4 : 6;
    padY = GetParam().height - barHeight - padImage.height;
    keyWidth = (padImage.width - (Landscape() ? (vga ? 42 : 21) : vga ? 12 : 6)) / columns;
    keyHeight = (padImage.height - (vga ? 8 : 1)) / rows;
  }

  bool Wide() const { return GetParam().width == 480 && !GetParam().vga; }
  const PadKeys& Keys() const { return Wide() ? kWideKeys : Landscape() ? kLandscapeKeys : kStandardKeys; }
  bool Landscape() const { return GetParam().width > GetParam().height; }
  int32_t U(int32_t v) const { return v * Unit(); }

  AppRun RunPad(const std::string& name, const std::string& script) {
    std::map<std::string, std::optional<std::string>> env{{"QUENMORAL_SCREEN", std::string(GetParam().screen)}};
    if (Wide()) env.emplace("QUENMORAL_LARGE_GRAPHICS", "0");
    const std::string skin = Wide()        ? "wide"
                             : Landscape() ? (GetParam().vga ? "landscape" : "small-landscape")
                             : GetParam().vga ? "vga"
                                              : "small";
    return RunScripted(QM_GALLERY_APP, "keypad-" + name + "-" + skin, script, env, {"keypad"});
  }

  // The pad's key rectangles, as the layout rules put them.
  Rect KeyRect(int32_t key) const {
    const int32_t margin = Wide() ? 10 : Landscape() ? (GetParam().vga ? 20 : 10) : 6;
    const int32_t left = (key % columns) * keyWidth + margin;
    const int32_t top = padY + (key / columns) * keyHeight + 3;
    return Rect{left, top, left + keyWidth, top + keyHeight + 1};
  }
  std::string Tap(int32_t key) const {
    const Rect r = KeyRect(key);
    return "tap " + Point2((r.left + r.right) / 2, (r.top + r.bottom) / 2) + "\n";
  }
  // The label's place on its key.
  Point LabelOrigin(int32_t key, std::u16string_view label) const {
    const Rect r = KeyRect(key);
    int32_t x = r.left + keyWidth / 2 - font_->GetTextWidth(label) / 2;
    int32_t y = r.top + keyHeight / 2 - font_->GetLineHeight() / 2;
    if (Wide()) {
      y += 2;
      if ((key / 7) % 2 == 1) x += 2;
    } else if (GetParam().vga) {
      x += Landscape() ? 0 : 4;
      y += 8;
    } else {
      y += 2;
    }
    return Point{x, y - 1};
  }
  // Every ink pixel of the label, in its colour, where the pad draws it.
  bool ShowsLabel(const DecodedImage& shot, int32_t key, std::u16string_view label, uint32_t color = 0xFFFFFF) {
    const Point at = LabelOrigin(key, label);
    const int32_t w = font_->GetTextWidth(label), h = font_->GetLineHeight();
    KitSurface expected(&context_);
    if (w <= 0 || KitFailed(expected.CreateSurface(w, h))) return false;
    expected.FillArea(nullptr, 0);
    font_->SetTarget(&expected);
    font_->SetColor(color);
    font_->DrawPlainText(label, 0, 0);
    font_->SetTarget(nullptr);
    int32_t ink = 0;
    for (int32_t j = 0; j < h; ++j) {
      for (int32_t i = 0; i < w; ++i) {
        const uint16_t want = expected.PixelData()[j * w + i];
        if (want == 0) continue;
        ++ink;
        if (At(shot, at.x + i, at.y + j) != want) return false;
      }
    }
    return ink > 0;
  }
  // Where the highlight goes on a key.
  Point HighlightAt(int32_t key) const {
    const int32_t c = key % columns, r = key / columns;
    if (GetParam().vga) return Point{c * (litImage.width - 16), r * (litImage.height + 9) + padY + 10};
    // The small highlight: 5 left of the key, on its top.
    const Rect rect = KeyRect(key);
    return Point{rect.left - 5 + (Wide() && (key / 7) % 2 == 1 ? 2 : 0), rect.top};
  }
  bool ShowsHighlightOn(const DecodedImage& shot, int32_t key) const {
    const Point at = HighlightAt(key);
    return ImageShare(shot, at.x, at.y, litImage) >= 0.6;
  }
  bool ShowsPad(const DecodedImage& shot) const { return ImageShare(shot, 0, padY, padImage) >= 0.75; }
  bool ShowsEcho(const DecodedImage& shot, const std::u16string& text) {
    return ShowsText(shot, U(kEchoX), U(kEchoY), EchoText(text));
  }
  // The centre of pop-up row i.
  std::string TapRow(int32_t i) const {
    return "tap " + Point2(U(100), Spacing() + rowHeight * i + rowHeight / 2) + "\n";
  }
  // The program bar's height, where the pop-up starts.
  int32_t Spacing() const { return GetParam().vga ? 36 : 18; }
  std::string TapAdd() const { return "tap " + Point2(U(kAddX) + U(20), U(kAddY) + U(8)) + "\n"; }

  static DecodedImage Pixels(const Sprite& image) {
    DecodedImage out;
    const KitSurface* surface = image.GetSurface();
    if (surface == nullptr) return out;
    out.width = surface->GetWidth();
    out.height = surface->GetHeight();
    out.pixels.assign(surface->PixelData(), surface->PixelData() + out.width * out.height);
    return out;
  }
  static DecodedImage Loose(const std::filesystem::path& file) {
    std::optional<DecodedImage> image = ReadShot(file);
    EXPECT_TRUE(image) << file;
    return image ? *image : DecodedImage{};
  }

  DecodedImage padImage, litImage;
  int32_t rowHeight = 0, barHeight = 0, columns = 0, rows = 0, padY = 0, keyWidth = 0, keyHeight = 0;
};

// Labels to find in each layer's shot, by layout.
struct LabelProbe {
  int32_t layer, key;
  std::u16string_view label;
  uint32_t color = 0xFFFFFF;
};
constexpr uint32_t kYellow = 0x00FFFF, kGreen = 0x00FF00;
const LabelProbe kStandardLabels[] = {
    {0, 0, u"2nd", kYellow}, {0, 7, u"3rd", kGreen}, {0, 2, u"sin"},   {0, 5, u"Clear"},
    {0, 14, u"Vars"},        {1, 2, u"sinh"},        {1, 14, u"atan2"}, {1, 40, u"Ans", kYellow},
    {2, 2, u"simpl"},        {2, 31, u"egvl"},       {2, 40, u"quo"},
};
// The wide pad's key 7 is an ordinary key, so its label stays white.
const LabelProbe kWideLabels[] = {
    {0, 0, u"2nd", kYellow}, {0, 7, u"}}"},      {0, 9, u"sinh"},  {0, 12, u"Clear"}, {0, 28, u"Vars"},
    {0, 82, u"Ans"},         {1, 1, u"limit"},   {1, 15, u"expan"}, {1, 48, u"rref"},
};
const LabelProbe kLandscapeLabels[] = {
    {0, 0, u"2nd", kYellow}, {0, 1, u"3rd", kGreen}, {0, 2, u"sin"},   {0, 8, u"Clear"}, {0, 9, u"Vars"},
    {0, 23, u"2"},           {0, 35, u"="},          {1, 2, u"asin"},  {1, 9, u"Distr"}, {1, 34, u"Ans", kYellow},
    {2, 2, u"simpl"},        {2, 35, u"rem"},
};

TEST_P(KeyPadShot, EveryLayerOfTheLayout) {
  const PadKeys& k = Keys();
  const std::span<const LabelProbe> labels = Wide() ? std::span<const LabelProbe>(kWideLabels)
                                             : Landscape() ? std::span<const LabelProbe>(kLandscapeLabels)
                                                           : std::span<const LabelProbe>(kStandardLabels);
  const int32_t layers = Wide() ? 2 : 3;
  std::string script = "frames 1\nshot l0.png\n";
  if (layers > 1) script += Tap(k.second) + "frames 1\nshot l1.png\n" + Tap(k.second);
  if (layers > 2) script += Tap(k.third) + "frames 1\nshot l2.png\n";
  const AppRun run = RunPad("layers", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  std::vector<DecodedImage> shots;
  for (int32_t layer = 0; layer < layers; ++layer) {
    shots.push_back(Shot(run, ("l" + std::to_string(layer) + ".png").c_str()));
    const DecodedImage& shot = shots.back();
    ASSERT_EQ(shot.width, Width());
    EXPECT_TRUE(ShowsPad(shot)) << layer;
    EXPECT_TRUE(ShowsText(shot, U(kStatusX), U(kStatusY), StatusText(layer, 0))) << layer;
    // The highlight marks the shift key of the layer shown.
    EXPECT_EQ(ShowsHighlightOn(shot, 0), layer == 1) << layer;
    if (layers > 2) {
      EXPECT_EQ(ShowsHighlightOn(shot, k.third), layer == 2) << layer;
    }
  }
  for (const LabelProbe& probe : labels)
    EXPECT_TRUE(ShowsLabel(shots[static_cast<size_t>(probe.layer)], probe.key, probe.label, probe.color))
        << "layer " << probe.layer << " key " << probe.key;
}

TEST_P(KeyPadShot, KeysTypeIntoTheFocusedBox) {
  const PadKeys& k = Keys();
  // "+" on the empty box applies to the last answer.
  std::string script = Tap(k.plus) + Tap(k.seven) + "frames 1\nshot typed.png\n";
  if (k.back >= 0) script += Tap(k.back) + "frames 1\nshot erased.png\n" + Tap(k.clear) + "frames 1\nshot cleared.png\n";
  if (k.second >= 0) script += Tap(k.second) + Tap(2) + "frames 1\nshot shifted.png\n";
  const AppRun run = RunPad("typing", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage typed = Shot(run, "typed.png");
  EXPECT_TRUE(ShowsEcho(typed, u"Ans+7"));
  EXPECT_TRUE(ShowsPad(typed));
  EXPECT_TRUE(ShowsEcho(Shot(run, "erased.png"), u"Ans+"));
  EXPECT_TRUE(ShowsEcho(Shot(run, "cleared.png"), u""));
  // A shifted key inserts its layer's text and the pad drops back to 0.
  const DecodedImage shifted = Shot(run, "shifted.png");
  EXPECT_TRUE(ShowsEcho(shifted, Wide() ? u"series(" : Landscape() ? u"asin(" : u"sinh("));
  EXPECT_TRUE(ShowsText(shifted, U(kStatusX), U(kStatusY), StatusText(0, 0)));
}

TEST_P(KeyPadShot, PopUpsWithAndWithoutVariables) {
  const PadKeys& k = Keys();
  std::string script = Tap(k.vars) + "frames 1\nshot empty.png\n";
  // A tap outside closes it, and the key under it does nothing.
  script += Tap(k.seven) + TapAdd() + TapAdd() + "frames 1\nshot added.png\n";
  script += Tap(k.vars) + "frames 1\nshot vars.png\n" + TapRow(1);
  // Each pop-up is drawn once before a tap, as on the device.
  script += Tap(k.list) + "frames 1\n" + TapRow(0) + Tap(k.list) + "frames 1\n" + TapRow(3);
  script += Tap(k.matrix) + "frames 1\n" + TapRow(3) + "frames 1\nshot picked.png\n";
  const AppRun run = RunPad("popups", script);
  ASSERT_EQ(run.exit, 0) << run.output;

  const DecodedImage empty = Shot(run, "empty.png");
  EXPECT_TRUE(ShowsText(empty, 5, Spacing() + 5, u"No variables have been created."));
  // The screen under the pop-up is not drawn.
  EXPECT_FALSE(ShowsText(empty, U(kStatusX), U(kStatusY), StatusText(0, 0)));
  EXPECT_TRUE(ShowsPad(empty));

  const DecodedImage added = Shot(run, "added.png");
  EXPECT_TRUE(ShowsEcho(added, u""));
  EXPECT_TRUE(ShowsText(added, U(kStatusX), U(kStatusY), StatusText(0, 2)));
  const DecodedImage vars = Shot(run, "vars.png");
  EXPECT_FALSE(ShowsText(vars, 5, Spacing() + 5, u"No variables have been created."));

  // "b", then "cumSum(", then the list column, then the matrix (after the
  // three matrix functions); the column holding only a space is not offered.
  EXPECT_TRUE(ShowsEcho(Shot(run, "picked.png"), u"bcumSum(L1M1"));
}

TEST_P(KeyPadShot, AHiddenPadTakesNoTapsForItsPopUp) {
  const PadKeys& k = Keys();
  std::string script = TapAdd() + Tap(k.vars) + "frames 1\npress h\nframes 1\nshot hidden.png\n" + TapRow(0);
  script += "press h\nframes 1\nshot shown.png\n";
  const AppRun run = RunPad("hidden", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage hidden = Shot(run, "hidden.png");
  EXPECT_FALSE(ShowsPad(hidden));
  EXPECT_TRUE(ShowsEcho(hidden, u""));
  const DecodedImage shown = Shot(run, "shown.png");
  // The tap where row "a" was inserted nothing, and the pop-up is gone.
  EXPECT_TRUE(ShowsEcho(shown, u""));
  EXPECT_TRUE(ShowsPad(shown));
  EXPECT_TRUE(ShowsText(shown, U(kStatusX), U(kStatusY), StatusText(0, 1)));
}

INSTANTIATE_TEST_SUITE_P(Skins, KeyPadShot, ::testing::ValuesIn(kPadSkins),
                         [](const ::testing::TestParamInfo<GallerySkinCase>& info) {
                           const GallerySkinCase& c = info.param;
                           if (c.width > c.height) return std::string(c.vga ? "Landscape" : "SmallLandscape");
                           if (c.width == 480 && !c.vga) return std::string("Wide");
                           return std::string(c.vga ? "Vga" : "Small");
                         });

}  // namespace
}  // namespace qm::test
