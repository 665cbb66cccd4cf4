#pragma once
// The one text drawer every control and screen shares (gTextRenderer).
//
// Text is laid out piece by piece (see TextPieces.h): a piece that does not
// fit before the right limit starts a new line, colour tags switch the
// running colour and take no room, and white glyphs are tinted by a multiply
// blit, so no tinted copy of the font is ever made. One routine, Layout,
// draws, counts lines and finds the character under a stylus point, so what
// is drawn and what is hit always agree.
//
// A layout always ends: a piece that cannot fit even one character on an
// empty line stops it, as does a line that would start below the bottom
// limit while a hit rectangle is asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/text/GlyphFont.h"
#include "ui/text/TextMarkup.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitSurfaceTypes.h"

namespace qm {

class ResourcePack;

class TextRenderer {
public:
  // Loads the font image from the pack and builds its glyph map with the
  // given spacing. A font that fails to load or build leaves every width 0
  // and draws nothing (GetFontStatus tells why).
  TextRenderer(KitContext* context, ResourcePack* pack, const char16_t* fontImagePath,
               uint32_t keyColor, std::u16string_view characters, int32_t spacing,
               uint32_t baseColor);
  // Over a font whose map is already built.
  TextRenderer(std::unique_ptr<GlyphFont> font, uint32_t baseColor);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  KitStatus GetFontStatus() const { return fontStatus_; }
  const GlyphFont* GetFont() const { return font_.get(); }

  // Without a clip, the bottom limit follows the target's height.
  void SetTarget(KitSurface* surface);
  KitSurface* GetTarget() const { return target_; }
  void SetColor(uint32_t color) { currentColor_ = color; }
  void ResetColor() { currentColor_ = kUseBaseColor; }
  uint32_t GetColor() const { return currentColor_; }
  // Wrapped lines stop being drawn above the rectangle's bottom; null removes
  // the limit (back to the target's height).
  void SetClip(const Rect* rect);
  int32_t GetBottomLimit() const;

  // 0 for an empty text or without a font.
  int32_t GetTextWidth(std::u16string_view text) const;
  int32_t GetGlyphWidth(char16_t code) const;
  int32_t GetLineHeight() const;

  // One run in the current colour: no mark-up, no wrapping.
  void DrawPlainText(std::u16string_view text, int32_t x, int32_t y);
  // One glyph in the font's own colours.
  void DrawGlyph(char16_t code, int32_t x, int32_t y);
  void DrawNumber(double value, int decimals, int32_t x, int32_t y);
  // The text DrawNumber draws, to be measured before it is placed.
  static std::u16string NumberText(double value, int decimals);

  int32_t DrawMarkup(std::u16string_view text, int32_t x, int32_t y);
  int32_t DrawMarkupEx(std::u16string_view text, int32_t x, int32_t y, bool breakLongPieces,
                       int32_t rightMargin, bool colorParentheses);
  int32_t CountLines(std::u16string_view text, int32_t x, int32_t y);
  int32_t CountLinesEx(std::u16string_view text, int32_t x, int32_t y, bool breakLongPieces,
                       int32_t rightMargin, bool colorParentheses);
  // The same for a text as it was typed: a colour tag in it is ordinary
  // text, drawn and measured like any other, so what the user typed or
  // pasted looks as it reads.
  int32_t DrawTypedTextEx(std::u16string_view text, int32_t x, int32_t y, bool breakLongPieces,
                          int32_t rightMargin, bool colorParentheses);
  int32_t CountTypedLinesEx(std::u16string_view text, int32_t x, int32_t y, bool breakLongPieces,
                            int32_t rightMargin, bool colorParentheses);
  // Longer texts are cut at the end and get "..." so that they fit maxWidth;
  // a maxWidth of 16 or less never cuts.
  int32_t DrawTextClipped(std::u16string_view text, int32_t x, int32_t y, int32_t maxWidth);

  // Returns the line count. With charRect, nothing is drawn and each laid-out
  // character's rectangle is written to it: with hitPoint, the layout stops at
  // the character whose rectangle holds the point strictly inside and stores
  // its index in the text into charIndex; without one, it stops at the
  // character at index *charIndex (or the first one laid out after it), whose
  // rectangle is the answer. A character rectangle of {-1, -1, -1, -1} means
  // the text ran below the bottom limit first. Without markup, colour tags
  // are ordinary text (a typed text).
  int32_t Layout(std::u16string_view text, int32_t x, int32_t y, bool draw, Rect* charRect,
                 int32_t* charIndex, const Point* hitPoint, bool breakLongPieces,
                 int32_t rightMargin, bool colorParentheses, bool markup = true);

private:
  void DrawRun(std::u16string_view text, int32_t x, int32_t y, uint32_t color);

  int32_t extraLineSpacing_ = 0;
  uint32_t baseColor_;
  std::unique_ptr<GlyphFont> font_;
  KitStatus fontStatus_ = kKitOk;
  KitSurface* target_ = nullptr;
  uint32_t currentColor_ = kUseBaseColor;

  int32_t lineHeight_ = 0;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
  int32_t rightLimit_ = 0;
  bool clipSet_ = false;
  int32_t clipBottom_ = 0;
};

}  // namespace qm
