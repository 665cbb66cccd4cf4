/*
 * Sets up the font, measures and draws single runs, and holds the public draw and count calls.
 * Most of those calls reach Layout, which differ only in the flags they pass: draw or count,
 * mark-up on or off, and breaking of long pieces. DrawRun is where glyphs reach the target, and
 * tinted runs go through a multiply blit. Every width and height comes from the font and is 0
 * without one.
 */
#include "ui/text/TextRenderer.h"

#include <string>

#include "math/format/FormatNumber.h"
#include "ui/pack/ResourcePackImage.h"

namespace qm {

TextRenderer::TextRenderer(KitContext* context, ResourcePack* pack, const char16_t* fontImagePath,
                           uint32_t keyColor, std::u16string_view characters, int32_t spacing,
                           uint32_t baseColor)
    : baseColor_(baseColor), font_(std::make_unique<GlyphFont>(context)) {
  // The map is built only once the image has loaded. A failed load keeps its own status and leaves
  // the font without a map.
  fontStatus_ = LoadImageFromPack(&font_->GetImage(), 0, pack, fontImagePath);
  if (!KitFailed(fontStatus_)) {
    fontStatus_ = font_->BuildGlyphMap(characters, keyColor, kGlyphMapUseSpacing, spacing);
  }
}

TextRenderer::TextRenderer(std::unique_ptr<GlyphFont> font, uint32_t baseColor)
    : baseColor_(baseColor), font_(std::move(font)) {
  // This status covers a null font as well as one whose map was never built.
  if (!font_ || !font_->HasGlyphMap()) fontStatus_ = kKitNoPixels;
}

TextRenderer::~TextRenderer() = default;

void TextRenderer::SetTarget(KitSurface* surface) { target_ = surface; }

void TextRenderer::SetClip(const Rect* rect) {
  clipSet_ = rect != nullptr;
  // clipBottom_ is read only while clipSet_ is true.
  clipBottom_ = rect != nullptr ? rect->bottom : 0;
}

int32_t TextRenderer::GetBottomLimit() const {
  if (clipSet_) return clipBottom_;
  // Without a target this gives 0, but Layout has already returned by then.
  return target_ != nullptr ? target_->GetHeight() : 0;
}

int32_t TextRenderer::GetTextWidth(std::u16string_view text) const {
  int32_t width = 0;
  if (font_) font_->MeasureText(text, width);
  return width;
}

int32_t TextRenderer::GetGlyphWidth(char16_t code) const {
  int32_t width = 0;
  if (font_) font_->GetGlyphWidth(code, width);
  return width;
}

// This is the height of the whole font image, marker row included, not GetGlyphHeight.
int32_t TextRenderer::GetLineHeight() const { return font_ ? font_->GetImage().GetHeight() : 0; }

// White glyphs come out in any colour through the multiply blit, black
// included; "no colour" and the base colour itself draw the glyphs as they
// are.
void TextRenderer::DrawRun(std::u16string_view text, int32_t x, int32_t y, uint32_t color) {
  if (target_ == nullptr || !font_ || text.empty()) return;
  // Both values draw the image's own pixels with no blit effect.
  if (color == kUseBaseColor || color == baseColor_) {
    DrawGlyphText(target_, x, y, text, *font_, kGlyphAlignLeft, 0, nullptr);
    return;
  }
  KitBlitFx fx;
  fx.color = color;
  // The effect record's third word has always been 180 here; the kit reads
  // it only under a flag this blit does not set.
  fx.rotation = 180;
  DrawGlyphText(target_, x, y, text, *font_, kGlyphAlignLeft, kBlitMultiply, &fx);
}

void TextRenderer::DrawPlainText(std::u16string_view text, int32_t x, int32_t y) {
  DrawRun(text, x, y, currentColor_);
}

void TextRenderer::DrawGlyph(char16_t code, int32_t x, int32_t y) {
  DrawRun(std::u16string_view(&code, 1), x, y, kUseBaseColor);
}

std::u16string TextRenderer::NumberText(double value, int decimals) {
  std::u16string text;
  SetNumberText(text, value, decimals, false);
  // The text keeps at most kNumberBufferSize - 1 characters, so what NumberText measures is what
  // DrawNumber draws.
  if (text.size() >= kNumberBufferSize) text.resize(kNumberBufferSize - 1);
  return text;
}

void TextRenderer::DrawNumber(double value, int decimals, int32_t x, int32_t y) {
  DrawPlainText(NumberText(value, decimals), x, y);
}

int32_t TextRenderer::DrawMarkup(std::u16string_view text, int32_t x, int32_t y) {
  // No breaking of long pieces, a right limit at the target's full width, and no parenthesis
  // colours. It returns the line count.
  return DrawMarkupEx(text, x, y, false, 0, false);
}

int32_t TextRenderer::DrawMarkupEx(std::u16string_view text, int32_t x, int32_t y,
                                   bool breakLongPieces, int32_t rightMargin,
                                   bool colorParentheses) {
  return Layout(text, x, y, true, nullptr, nullptr, nullptr, breakLongPieces, rightMargin,
                colorParentheses);
}

int32_t TextRenderer::CountLines(std::u16string_view text, int32_t x, int32_t y) {
  return CountLinesEx(text, x, y, false, 0, false);
}

int32_t TextRenderer::CountLinesEx(std::u16string_view text, int32_t x, int32_t y,
                                   bool breakLongPieces, int32_t rightMargin,
                                   bool colorParentheses) {
  return Layout(text, x, y, false, nullptr, nullptr, nullptr, breakLongPieces, rightMargin,
                colorParentheses);
}

int32_t TextRenderer::DrawTypedTextEx(std::u16string_view text, int32_t x, int32_t y,
                                      bool breakLongPieces, int32_t rightMargin,
                                      bool colorParentheses) {
  // With markup false, a colour tag is cut, measured and drawn as ordinary text.
  return Layout(text, x, y, true, nullptr, nullptr, nullptr, breakLongPieces, rightMargin,
                colorParentheses, false);
}

int32_t TextRenderer::CountTypedLinesEx(std::u16string_view text, int32_t x, int32_t y,
                                        bool breakLongPieces, int32_t rightMargin,
                                        bool colorParentheses) {
  // This counts lines with tags taken as text, so the count matches DrawTypedTextEx for the same
  // arguments.
  return Layout(text, x, y, false, nullptr, nullptr, nullptr, breakLongPieces, rightMargin,
                colorParentheses, false);
}

int32_t TextRenderer::DrawTextClipped(std::u16string_view text, int32_t x, int32_t y,
                                      int32_t maxWidth) {
  // A text that fits goes to DrawMarkup unchanged, so its tags still take effect.
  if (maxWidth <= 16 || GetTextWidth(text) <= maxWidth) return DrawMarkup(text, x, y);
  constexpr std::u16string_view kEllipsis = u"...";
  const int32_t room = maxWidth - GetTextWidth(kEllipsis);
  std::u16string cut(text);
  // Ends with the text emptied when even "..." alone is wider than maxWidth.
  while (!cut.empty() && GetTextWidth(cut) > room) cut.pop_back();
  cut += kEllipsis;
  return DrawMarkup(cut, x, y);
}

}  // namespace qm
