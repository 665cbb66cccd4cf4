/*
 * Shows four drop-down lists, one big and three plain, with the picker hidden at first, and a
 * label that reports what each list has selected. Places come from the bars layout, scaled by
 * SkinScaled. Draw and the pen handlers walk the lists in one fixed order, but an open list is
 * drawn after the rest and takes pen-down alone.
 */
#include <array>
#include <vector>

#include "BarsLayout.h"
#include "BarsScreen.h"
#include "ui/controls/Label.h"
#include "ui/popups/BigDropDownList.h"
#include "ui/popups/DropDownList.h"
#include "ui/skin/SkinScale.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace bars;

// Copies a fixed array of captions into a vector, with n taken from the array's own length.
template <size_t n>
std::vector<std::u16string> Items(const char16_t* const (&texts)[n]) {
  return std::vector<std::u16string>(std::begin(texts), std::end(texts));
}

class ListsScreen : public GalleryScreen {
public:
  ListsScreen(int32_t screenWidth, int32_t) {
    big_.items = Items(kBigItems);
    big_.SetPosition(0, gSkinSpacing);
    left_.items = Items(kLeftItems);
    left_.SetPosition(SkinScaled(kLeftX), SkinScaled(kListY));
    right_.items = Items(kRightItems);
    right_.SetPosition(SkinScaled(kRightX), SkinScaled(kListY));
    picker_.items = Items(kRightItems);
    picker_.visible = false;
    picker_.SetSize(SkinScaled(kPickerSize), SkinScaled(kPickerSize));
    // Measured from the right edge, so the picker keeps its gap on any screen width.
    picker_.SetPosition(screenWidth - SkinScaled(kPickerRightGap), SkinScaled(kPickerY));
    status_.SetPosition(SkinScaled(kListStatusX), SkinScaled(kListStatusY));
  }

  void Draw() override {
    // Rebuilt on every draw, so it shows picks made since the last frame.
    status_.caption = ListsStatus(big_.selected, left_.selected, right_.selected, picker_.selected);
    status_.Draw();
    // An open list is drawn last, so that its panel lies over the others.
    DropDownList* open = nullptr;
    for (DropDownList* list : Lists()) {
      if (list->IsOpen()) {
        open = list;
      } else {
        list->Draw();
      }
    }
    if (open) open->Draw();
  }

  void OnPenDown(const Point& point) override {
    // An open list holds the pen.
    for (DropDownList* list : Lists())
      if (list->IsOpen()) {
        // Returns even when the tap misses the open list, so no closed list under its panel
        // reacts.
        list->OnPenDown(point);
        return;
      }
    for (DropDownList* list : Lists())
      if (list->OnPenDown(point)) return;
  }

  void OnPenUp(const Point& point) override {
    // Every list gets the pen-up, not only the one that was pressed.
    for (DropDownList* list : Lists()) list->OnPenUp(point);
  }

private:
  std::array<DropDownList*, 4> Lists() { return {&big_, &left_, &right_, &picker_}; }

  BigDropDownList big_;
  DropDownList left_;
  DropDownList right_;
  DropDownList picker_;
  Label status_;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeListsScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<ListsScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
