#pragma once
// A bar of captioned tabs between a left and a right end piece, one tab
// selected. The class holds the images and the tab count (5) for every tab
// bar; a bar with fewer captions than that draws the extra tabs blank and
// never selects them, and a tab with an empty caption cannot be tapped.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/widget/Widget.h"

namespace qm {

class Sprite;

class TabControl : public Widget {
public:
  // The class's total width and the tab image's height (taken at the first
  // draw or tap when the images come later).
  TabControl();

  bool OnPenDown(const Point& point) override;

  // Ignored unless 0 <= i < number of captions.
  void SetSelected(int32_t i);
  // previous := selected, selected := i.
  void SetSelectionUnchecked(int32_t i);
  int32_t GetSelected() const { return selected; }
  int32_t GetPreviousSelection() const { return previousSelection; }
  Rect GetTabRect(int32_t i) const;
  void Draw();

  // The screen width is not used.
  static void SetImages(Sprite* left, Sprite* selectedTab, Sprite* tab, Sprite* right, int32_t screenWidth,
                        int32_t count);
  static void FreeImages();
  static int32_t GetTabCount();
  static int32_t GetTabWidth();
  static int32_t GetLeftWidth();
  static int32_t GetTotalWidth();

  std::vector<std::u16string> captions;
  int32_t selected = 0;
  int32_t previousSelection = 0;

private:
  // Only while the bar has no size yet.
  void TakeClassSize();
  // Tabs that exist both in the class count and in the captions.
  int32_t TabsWithCaptions() const;
};

}  // namespace qm
