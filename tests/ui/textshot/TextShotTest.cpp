// End to end on the application frame, headless: a small screen that draws
// wrapped, marked-up text with the real font of the skin its screen size
// picks, and a widget that a scripted tap clicks. The shots are read back
// and checked by pixel probes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/frame/FrameTestSupport.h"
#include "ui/text/GlyphFont.h"
#include "ui/widget/InputState.h"
#include "ui/draw/Rect.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/Widget.h"
#include "ui/graphics/ImageDecode.h"
#include "ui/graphics/KitBlend.h"

namespace qm {
namespace {

const std::u16string kText =
    u"[green]Solve[/] the [yellow]equation[/] x^2+3x-4=0, then [red]check[/] both "
    u"((roots)) in [magenta]magenta[/], [gray]gray[/] and [lightgray]light gray[/]. "
    u"A tap on the box below switches the text colour.";

class ToggleBox : public Widget {
public:
  void OnClick() override { toggled = !toggled; }
  bool toggled = false;
};

class TextScreen : public AppFrame {
public:
  using AppFrame::AppFrame;

  KitStatus CreateResources(KitDisplay&, void*) override { return kKitOk; }

  KitStatus CreateDisplayResources(KitDisplay& display, void*) override {
    KitSurface* back = display.BackSurface();
    KitStatus status = pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold");
    if (KitFailed(status)) return status;
    const bool vga = back->GetWidth() == 480 || back->GetWidth() == 640;
    renderer_ = std::make_unique<TextRenderer>(GetKitContext(), &pack_,
                                               vga ? u"/vga/Font.png" : u"/Font.bmp",
                                               vga ? 0x000000u : 0xFF00FFu,
                                               ApplicationFontCharacters(), -1, 0xFFFFFF);
    renderer_->SetTarget(back);
    SetWidgetResources(renderer_.get(), false, vga);
    const int32_t unit = vga ? 2 : 1;
    box.SetPosition(20 * unit, 150 * unit);
    box.SetSize(60 * unit, 30 * unit);
    return renderer_->GetFontStatus();
  }

  KitStatus DrawFrame(KitSurface& back, uint32_t) override {
    back.FillArea(nullptr, 0x000000);
    if (box.toggled) {
      renderer_->SetColor(0xC8C8C8);
    } else {
      renderer_->ResetColor();
    }
    lineHeight = renderer_->GetLineHeight();
    lines = renderer_->DrawMarkupEx(kText, kX, kY, true, kMargin, true);
    boxes.clear();
    for (size_t index : probeIndices) boxes.push_back(CharacterBox(index));
    const Rect rect = box.GetRect();
    back.FillArea(&rect, box.toggled ? 0x00FFFF : 0x7D7D7D);
    renderer_->ResetColor();
    return kKitOk;
  }

  KitStatus OnPenDown(int32_t x, int32_t y) override {
    box.OnPenDown(Point{x, y});
    return kKitOk;
  }
  KitStatus OnPenUp(int32_t x, int32_t y) override {
    box.OnPenUp(Point{x, y});
    return kKitOk;
  }

  // The box of one character as the draw lays it out (while the back buffer
  // exists).
  Rect CharacterBox(size_t index) {
    Rect rect{};
    int32_t at = static_cast<int32_t>(index);
    renderer_->Layout(kText, kX, kY, false, &rect, &at, nullptr, true, kMargin, true);
    return rect;
  }

  static constexpr int32_t kX = 4;
  static constexpr int32_t kY = 6;
  static constexpr int32_t kMargin = 4;
  ToggleBox box;
  int32_t lines = 0;
  int32_t lineHeight = 0;
  // Characters whose boxes each frame records, in this order.
  std::vector<size_t> probeIndices;
  std::vector<Rect> boxes;

private:
  ResourcePack pack_;
  std::unique_ptr<TextRenderer> renderer_;
};

DecodedImage ReadShot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  DecodedImage image;
  EXPECT_EQ(KitDecodeImage(bytes.data(), bytes.size(), image), kKitOk) << file;
  return image;
}

// The brightest pixel in a character box's first column, the glyph's first
// ink column: white ink multiplied by a colour comes out as that colour.
uint16_t Brightest(const DecodedImage& image, const Rect& box) {
  uint16_t best = 0;
  uint32_t bestSum = 0;
  for (int32_t y = box.top; y < box.bottom && y < image.height; ++y) {
    const uint16_t p = image.pixels[static_cast<size_t>(y * image.width + box.left)];
    const uint32_t sum = (p >> 11) * 2u + ((p >> 5) & 0x3F) + (p & 0x1F) * 2u;
    if (sum > bestSum) {
      bestSum = sum;
      best = p;
    }
  }
  return best;
}

struct Screen {
  const char* size;
  int32_t width, height;
};

class TextShotTest : public ::testing::TestWithParam<Screen> {};

TEST_P(TextShotTest, WrappedMarkupAndATappedWidget) {
  const Screen& screen = GetParam();
  const int32_t unit = screen.width == 480 ? 2 : 1;
  const int32_t tapX = 50 * unit;
  const int32_t tapY = 165 * unit;
  const std::string name = std::string("text-") + screen.size;
  test::HeadlessRun run(name, "");
  const std::filesystem::path before = run.Dir() / "before.png";
  const std::filesystem::path after = run.Dir() / "after.png";
  test::WriteText(run.Dir() / "script.txt",
                  "frames 1\nshot " + before.string() + "\n" +
                  // on the box's left edge: not a click
                  "tap " + std::to_string(20 * unit) + " " + std::to_string(tapY) + "\nframes 1\n" +
                  "tap " + std::to_string(tapX) + " " + std::to_string(tapY) + "\nframes 1\n" +
                  "shot " + after.string() + "\n");
  test::ScopedEnv size("QUENMORAL_SCREEN", std::string(screen.size));
  struct Probe {
    std::u16string_view word;
    uint32_t before, after;  // after: "[/]" returns to the light gray text colour
  };
  const Probe probes[] = {
      {u"Solve", 0x00FF00, 0x00FF00},    {u"the", 0xFFFFFF, 0xC8C8C8},
      {u"equation", 0x00FFFF, 0x00FFFF}, {u"check", 0x0000FF, 0x0000FF},
      {u"magenta", 0xFF00FF, 0xFF00FF},  {u"gray[/]", 0x7D7D7D, 0x7D7D7D},
      {u"light", 0xC8C8C8, 0xC8C8C8},    {u"A tap", 0xFFFFFF, 0xC8C8C8},
  };
  TextScreen frame(test::EntryConfig(u"TextShot"));
  for (const Probe& probe : probes) frame.probeIndices.push_back(kText.find(probe.word));
  const size_t outer = kText.find(u"((");
  for (size_t k : {outer, outer + 1, outer + 8}) frame.probeIndices.push_back(k);
  frame.probeIndices.push_back(kText.find(u"switches"));
  ASSERT_EQ(frame.Run(), 0);
  ASSERT_TRUE(frame.box.toggled);
  EXPECT_GE(frame.lines, 3);
  ASSERT_EQ(frame.boxes.size(), frame.probeIndices.size());

  const DecodedImage first = ReadShot(before);
  const DecodedImage second = ReadShot(after);
  ASSERT_EQ(first.width, screen.width);
  ASSERT_EQ(first.height, screen.height);
  size_t k = 0;
  for (const Probe& probe : probes) {
    const Rect box = frame.boxes[k++];
    ASSERT_GE(box.left, 0);
    const std::string word(probe.word.begin(), probe.word.end());
    EXPECT_EQ(Brightest(first, box), ReduceColor(probe.before)) << screen.size << " " << word;
    EXPECT_EQ(Brightest(second, box), ReduceColor(probe.after)) << screen.size << " " << word;
  }
  // Outer parentheses in the text colour, inner ones green.
  EXPECT_EQ(Brightest(first, frame.boxes[k++]), 0xFFFF);
  EXPECT_EQ(Brightest(first, frame.boxes[k++]), ReduceColor(0x00FF00));
  EXPECT_EQ(Brightest(first, frame.boxes[k++]), 0xFFFF);
  // Wrapped lines start at the left edge; nothing lies right of the margin.
  const Rect last = frame.boxes[k];
  EXPECT_GT(last.top, TextScreen::kY + frame.lineHeight);
  for (int32_t y = 0; y < screen.height; ++y) {
    for (int32_t x = screen.width - TextScreen::kMargin + 1; x < screen.width; ++x) {
      ASSERT_EQ(first.pixels[static_cast<size_t>(y * screen.width + x)], 0) << x << "," << y;
    }
  }
  // The box: grey before, yellow after the click inside it.
  EXPECT_EQ(first.pixels[static_cast<size_t>(tapY * screen.width + tapX)], ReduceColor(0x7D7D7D));
  EXPECT_EQ(second.pixels[static_cast<size_t>(tapY * screen.width + tapX)], ReduceColor(0x00FFFF));
}

INSTANTIATE_TEST_SUITE_P(BothSkins, TextShotTest,
                         ::testing::Values(Screen{"240x320", 240, 320}, Screen{"480x640", 480, 640}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace qm
