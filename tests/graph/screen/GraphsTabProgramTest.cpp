// The Graphs tab through the program, headless and scripted, in both skins
// and on 480 x 640 with "Large Graphics" off (24-cell strip, wide pad).
// Every tap is made in this process too, on the same screen with the same
// skin, so each shot is compared with the frame this process drew at that
// point; the blinking caret is left out of the comparison.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "GraphProgramFixture.h"
#include "graph/graph3d/GraphTypes3D.h"
#include "ui/controls/ColorPalette.h"
#include "ui/graphics/KitBlend.h"
#include "ui/text/TextRenderer.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

using namespace graphscreen;

const GraphSkinCase kTabSkins[] = {
    {"Small", 240, 320}, {"Vga", 480, 640}, {"SmallOnVga", 480, 640, false}};

// A frame this process drew, with where its caret stood.
struct KeptFrame {
  DecodedImage image;
  Rect caret;
};

class GraphsTabProgramTest : public GraphProgramTest {
protected:
  KeptFrame Keep() const { return KeptFrame{Here(), CaretRect()}; }
  // The focused box's caret line with a pixel of room on either side.
  static Rect CaretRect() {
    const TextBox* box = GetFocusedTextBox();
    if (box == nullptr || gTextRenderer == nullptr) return Rect{};
    const Point at = box->GetCaret() == 0 ? box->GetTextOrigin() : gCaretPoint;
    const int32_t x = at.x - gCaretOffsetX;
    return Rect{x - 1, at.y - 2, x + 3, at.y + gTextRenderer->GetLineHeight()};
  }
  static bool SameAs(const DecodedImage& shot, const KeptFrame& kept, const Rect& r) {
    return GraphProgramTest::SameAs(shot, kept.image, r, kept.caret);
  }
  // The shell draws the program bar; everything under it is the grapher's,
  // the pad's and the menu bar's.
  Rect BelowProgramBar() const { return Rect{0, gSkinSpacing, GetParam().width, GetParam().height}; }
  // The work area below the tab bar: the strip, the editor, the controls.
  Rect Page() { return Rect{0, gSkinSpacing + Screen().tabs->GetHeight(), GetParam().width, gKeyPad->y}; }

  std::string TapCell(int32_t cell) { return TapBoth(Centre(Screen().StripCellRect(cell))); }
  // "+", then the row of the add menu (laid out by the frame after "+").
  std::string Add(MenuList& menu, int32_t row) {
    std::string script = TapCell(kCellAdd);
    EXPECT_TRUE(menu.IsOpen());
    return script + TapBoth(Centre(menu.GetItemRect(row)));
  }
  std::string AddFunction() { return Add(Screen().equationMenu, 0); }
  // The pad's key that inserts the text on its first layer.
  std::string Key(std::u16string_view text) {
    for (int32_t key = 0; key < gKeyPad->GetKeyCount(); ++key)
      if (gKeyPad->GetKeyText(0, key) == text) return TapBoth(Centre(gKeyPad->GetKeyRect(key)));
    ADD_FAILURE() << "no key for the text";
    return "";
  }
  static uint16_t ShotPixel(const DecodedImage& shot, int32_t x, int32_t y) {
    return shot.pixels[static_cast<size_t>(y * shot.width + x)];
  }
};

TEST_P(GraphsTabProgramTest, PlusAndFunctionMakeAGraphAndThePadTypesIntoIt) {
  std::string script = EnterGrapher() + "shot empty.png\n";
  const KeptFrame empty = Keep();
  script += TapCell(kCellAdd) + "shot menus.png\n";
  const KeptFrame menus = Keep();
  script += TapBoth(Centre(Screen().equationMenu.GetItemRect(0))) + "shot function.png\n";
  const KeptFrame function = Keep();
  ASSERT_EQ(Screen().graphs2D.Count(), 1);
  EXPECT_EQ(Screen().SelectedGraph2D()->GetKind(), GraphFunction);
  EXPECT_EQ(GetFocusedTextBox(), &Editor2D(0).rows[0]);
  // One tap after the other: the operands of + may be evaluated in any order.
  for (std::u16string_view key : {u"x", u"^", u"2"}) script += Key(key);
  script += "shot typed.png\n";
  const KeptFrame typed = Keep();
  EXPECT_EQ(Editor2D(0).rows[0].GetText(), u"x^2");

  const AppRun run = Run("function", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "empty.png"), empty, Page()));
  EXPECT_TRUE(SameAs(Shot(run, "menus.png"), menus, Page()));
  EXPECT_TRUE(SameAs(Shot(run, "function.png"), function, Page()));
  // The letters the function put on the pad, and "x^2" in "y=".
  EXPECT_TRUE(SameAs(Shot(run, "typed.png"), typed, BelowProgramBar()));
}

TEST_P(GraphsTabProgramTest, AColourIsPickedAndThePlotBoxTurnedOff) {
  std::string script = EnterGrapher();
  script += AddFunction();
  const uint32_t before = Screen().graphColor.selectedColor;
  // A colour of the palette other than the graph's.
  int32_t cell = 40;
  while (PaletteCellColor(cell) == before || PaletteCellColor(cell) == 0) ++cell;
  const uint32_t picked = PaletteCellColor(cell);
  script += TapBoth(Centre(Screen().graphColor)) + "shot palette.png\n";
  ASSERT_TRUE(Screen().graphColor.IsOpen());
  script += TapBoth(Centre(Screen().graphColor.GetCellRect(picked)));
  ASSERT_FALSE(Screen().graphColor.IsOpen());
  script += TapBoth(Centre(Screen().plotBox)) + "shot styled.png\n";
  const KeptFrame styled = Keep();
  const Graph2D& graph = *Screen().SelectedGraph2D();
  EXPECT_EQ(graph.GetColor(), picked);
  EXPECT_FALSE(graph.IsVisible());

  const AppRun run = Run("colour", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  const DecodedImage shot = Shot(run, "styled.png");
  EXPECT_TRUE(SameAs(shot, styled, Page()));
  // The swatch and the line style's sample (a diagonal through the box's
  // centre) in the picked colour.
  const Rect swatch = Screen().graphColor.GetRect();
  EXPECT_EQ(ShotPixel(shot, (swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2), ReduceColor(picked));
  const LineStylePicker& style = Screen().stylePicker;
  EXPECT_EQ(ShotPixel(shot, style.x + style.GetWidth() / 2, style.y + style.GetHeight() / 2), ReduceColor(picked));
}

TEST_P(GraphsTabProgramTest, AParametricGraphShowsItsFiveRowsAndItsSeparator) {
  std::string script = EnterGrapher();
  script += Add(Screen().equationMenu, 1) + "shot parametric.png\n";
  const KeptFrame parametric = Keep();
  EXPECT_EQ(Editor2D(0).rows.size(), 5u);
  EXPECT_EQ(gKeyPad->GetKeyText(0, 1), u"u");
  const AppRun run = Run("parametric", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "parametric.png"), parametric, Page()));
}

TEST_P(GraphsTabProgramTest, TheThreeDSideASphericalGraphPagesTheRemoveBoxAndTheLimit) {
  std::string script = EnterGrapher();
  script += TapBoth(Centre(ModeItem(kMode3D))) + "shot empty3d.png\n";
  const KeptFrame empty3D = Keep();
  script += TapCell(kCellAdd) + "shot menus3d.png\n";
  const KeptFrame menus3D = Keep();
  script += TapBoth(Centre(Screen().menu3D.GetItemRect(GraphType3DSpherical))) + "shot spherical.png\n";
  const KeptFrame spherical = Keep();
  EXPECT_EQ(Screen().TypeOf3D(0), GraphType3DSpherical);
  EXPECT_EQ(Screen().graphs3D.GetEditor(0)->rows.size(), 7u);
  script += TapBoth(Centre(ModeItem(kMode2D)));
  for (int32_t i = 0; i < 9; ++i) script += AddFunction();
  script += "shot page1.png\n";
  const KeptFrame page1 = Keep();
  EXPECT_EQ(Screen().side2D.page, 1);
  script += TapCell(kCellRemove) + "shot remove.png\n";
  const KeptFrame remove = Keep();
  ASSERT_TRUE(Screen().removeBox.IsShown());
  script += TapBoth(Centre(Screen().removeBox.secondButton));
  EXPECT_EQ(Screen().graphs2D.Count(), 9);
  for (int32_t i = 9; i < 17; ++i) script += AddFunction();
  script += "shot limit.png\n";
  const KeptFrame limit = Keep();
  EXPECT_EQ(Screen().graphs2D.Count(), 16);
  EXPECT_TRUE(Screen().messageBox.IsShown());

  const AppRun run = Run("pages", script);
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_TRUE(SameAs(Shot(run, "empty3d.png"), empty3D, Page()));
  EXPECT_TRUE(SameAs(Shot(run, "menus3d.png"), menus3D, Page()));
  EXPECT_TRUE(SameAs(Shot(run, "spherical.png"), spherical, BelowProgramBar()));
  EXPECT_TRUE(SameAs(Shot(run, "page1.png"), page1, Page()));
  EXPECT_TRUE(SameAs(Shot(run, "remove.png"), remove, BelowProgramBar()));
  EXPECT_TRUE(SameAs(Shot(run, "limit.png"), limit, BelowProgramBar()));
}

INSTANTIATE_TEST_SUITE_P(Skins, GraphsTabProgramTest, ::testing::ValuesIn(kTabSkins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm::test
