#pragma once
// Text boxes on a 240 x 320 target with the uniform test font (lines 8
// high) on the virtual clock, with no box focused at the start of a test
// and every global the boxes read put back afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "tests/ui/draw/DrawTestSupport.h"
#include "tests/ui/font/FontFixture.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"
#include "ui/widget/UiSettings.h"

namespace qm::test {

// Cells 11 wide whose 9 columns of ink start 2 into the cell: the pen moves
// 10 per glyph and a text of n characters is 10 n - 1 wide.
inline std::unique_ptr<GlyphFont> MakeTenPixelFont() {
  const std::u16string characters = AsciiCharacters();
  std::vector<std::string> rows(8);
  for (char16_t c : characters) {
    rows[0] += std::string(11, 'W') + ".";
    for (size_t row = 1; row < rows.size(); ++row) rows[row] += ".." + std::string(9, c == u' ' ? '.' : '#') + ".";
  }
  auto font = std::make_unique<GlyphFont>(&FontContext());
  if (KitFailed(LoadFontArt(font->GetImage(), rows))) return font;
  font->BuildGlyphMap(characters, kTestKeyColor, kGlyphMapUseSpacing, -1);
  return font;
}

class TextBoxTest : public ::testing::Test {
protected:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kHeight = 320;

  void SetUp() override {
    platform::UseVirtualClock(true);
    platform::ResetKeyState();
    renderer->SetTarget(&target.surface);
    gTextRenderer = renderer.get();
    gFocusedTextBox = nullptr;
  }
  void TearDown() override {
    gTextRenderer = nullptr;
    gFocusedTextBox = nullptr;
    gVgaSkin = gLowResOnVga = false;
    gModalActive = gPenCaptured = gInputRestricted = gPenDown = false;
    gColorParentheses = false;
    platform::ResetKeyState();
    TextBox::FreeSkin();
  }
  void UseRenderer(std::unique_ptr<TextRenderer> other) {
    renderer = std::move(other);
    renderer->SetTarget(&target.surface);
    gTextRenderer = renderer.get();
  }
  void ClearTarget() { target.surface.FillArea(nullptr, 0); }

  // A box without the image at (x, y), w wide, holding text.
  static void Place(TextBox& box, int32_t x, int32_t y, int32_t w, std::u16string_view text = u"") {
    box.visible = false;
    box.x = x;
    box.y = y;
    box.width = w;
    box.caption = text;
  }

  DrawTarget target{kWidth, kHeight};
  std::unique_ptr<TextRenderer> renderer = std::make_unique<TextRenderer>(MakeUniformFont(), 0xFFFFFF);
};

}  // namespace qm::test
