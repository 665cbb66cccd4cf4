#pragma once
// The one edit field of the system: every expression, number, name and
// result row is a text box. The widget caption is the text, the widget
// text colour its colour, and the widget visible flag says whether the
// shared box image is drawn (the text is drawn either way).
//
// Focus: at most one box is focused (gFocusedTextBox); typed text, key-pad
// and keyboard keys and the clipboard commands go to it. The first box
// constructed while none is focused takes the focus. Boxes are held by
// value in vectors, so the focus follows a box's contents: a move carries
// it to the new object, a copy never takes it, and a box that is destroyed,
// or overwritten while focused, gives up only its own focus. A page that
// will give the focus back keeps the box in a FocusReturn, which follows
// the same rules, so no pointer to a box outlives it.
//
// The caret, the first visible character and the visible text are derived:
// each draw and each UpdateCaret recomputes them from the text and the
// caret. The visible text is a view into the text, never a copy.

#include <cstdint>
#include <string>
#include <string_view>

#include "math/EvalError.h"
#include "ui/graphics/KitInput.h"
#include "ui/textbox/Stopwatch.h"
#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

// The shared box image: "/Textbox.bmp" or "/vga/TextBox.png", one frame.
extern Sprite* gTextBoxSkin;
// Screen point of the focused box's caret, written by UpdateCaret.
extern Point gCaretPoint;
// The caret line is drawn this many pixels left of gCaretPoint.
extern int32_t gCaretOffsetX;
// Milliseconds of one blink: shown for the first half, hidden for the rest.
extern uint32_t gCaretBlinkPeriod;

class TextBox : public Widget {
public:
  TextBox();
  TextBox(const TextBox& other);
  TextBox(TextBox&& other) noexcept;
  TextBox& operator=(const TextBox& other);
  TextBox& operator=(TextBox&& other) noexcept;
  ~TextBox() override;

  // Owned from here until FreeSkin; the image held before is released.
  static void SetSkin(Sprite* image);
  static void FreeSkin();

  bool HasFocus() const;

  void SetPosition(int32_t newX, int32_t newY) override;
  void SetSize(int32_t newWidth, int32_t newHeight) override;
  void Draw();
  // The height is multiplied by the line count when wrapped.
  void GetRect(Rect& out) const;
  Rect GetRect() const;
  int32_t GetLineCount() const { return lineCount_; }
  // The lines the text takes wrapped in a box at x, that wide, as the next
  // draw will lay it out; kept as the line count. Without a renderer the
  // count stays.
  int32_t MeasureWrappedLines(int32_t atX, int32_t atWidth);

  const std::u16string& GetText() const { return caption; }
  uint32_t GetCaret() const { return caret_; }
  int32_t GetFirstVisible() const { return firstVisible_; }
  std::u16string_view GetVisibleText() const;
  Point GetTextOrigin() const { return Point{textX_, textY_}; }

  // Refused when index > text length (a negative index, taken unsigned, too).
  void SetCaret(uint32_t index);
  void MoveCaretToEnd();
  // Replaces the whole text and puts the caret after it, so a caret left
  // past the end of a shorter text can never index outside it.
  void SetTextKeepingCaretValid(std::u16string_view text);
  void Clear();
  void InsertText(std::u16string_view text);
  void InsertChar(char16_t c);
  void Backspace();
  void DeleteAtCaret();
  void RestartCaretBlink();
  // Only for the focused box and only with a text renderer.
  void UpdateCaret();

  // The whole text as a real expression.
  bool Evaluate(double& out, EvalError& error) const;

  bool OnPenDown(const Point& point) override;
  void OnKeyDown(uint32_t virtualKey, const KeyList& keys, bool forceLowerCase);

  std::u16string label;
  uint32_t labelColor = 0xFFFFFF;
  // Insertion, backspace, delete and paste do nothing.
  bool readOnly = false;
  // Multi-line: the text wraps and the box grows by its line count.
  bool wrapped = false;
  // A 1-pixel 0xC8C8C8 frame around the box.
  bool highlightFrame = false;
  bool colorParentheses = false;
  // Added to the text's y.
  int32_t yOffset = 0;
  uint32_t caretColor = 0xFFFFFF;

private:
  void LayoutText();
  void ScrollToCaret();
  // The x a one-line box's visible text stays left of.
  int32_t PageLimit() const;
  void DrawCaret();
  int32_t RightMargin() const;
  int32_t ImageHeight() const;
  bool ImageShown() const;

  size_t visibleFirst_ = 0;
  size_t visibleLength_ = 0;
  uint32_t caret_ = 0;
  int32_t firstVisible_ = 0;
  int32_t lineCount_ = 1;
  int32_t textX_ = 0;
  int32_t textY_ = 0;
  // False when the caret's line lies below the renderer's bottom limit.
  bool caretOnScreen_ = true;
  Stopwatch blinkTimer_;
};

// The focus operations the keyboard, the key pad, the hardware keys and the
// clipboard commands use; each does nothing without a focused box.
bool SetFocusedTextBox(TextBox* box);
TextBox* GetFocusedTextBox();
void FocusedInsertChar(char16_t c);
void FocusedInsertText(std::u16string_view text);
void FocusedBackspace();
void FocusedClear();
void FocusedKeyDown(uint32_t virtualKey, const KeyList& keys, bool forceLowerCase);

}  // namespace qm
