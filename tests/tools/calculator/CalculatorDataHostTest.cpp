// Lists and matrices assigned in the calculator are the data editor's:
// through the host, the names and their values are seen on the data
// editor's pages, and its files hold them after the run.

#include "tests/tools/calculator/CalculatorHostSupport.h"
#include "ui/keypad/CalculatorKeyPad.h"

namespace qm::test {
namespace {

class CalculatorDataHost : public CalculatorHostTest {
protected:
  void SetUp() override {
    CalculatorHostTest::SetUp();
    cell = &Image(u"/SmallButton.bmp", u"/vga/SmallButton.png", 3);
    tab = &Image(u"/TabControlButton.bmp", u"/vga/TabControlButton.png", 1);
    left = &Image(u"/TabControlLeft.bmp", u"/vga/TabControlLeft.png", 1);
  }
  std::string TapDataEditor() const {
    return "tap " + Point2(4 * cell->GetFrameWidth() + cell->GetFrameWidth() / 2, U(9)) + "\nframes 1\n";
  }
  std::string TapTab(int32_t i) const {
    return "tap " + Point2(left->GetFrameWidth() + i * tab->GetFrameWidth() + tab->GetFrameWidth() / 2,
                           U(18) + tab->GetHeight() / 2) +
           "\nframes 1\n";
  }
  // The first row of a chooser, just below the tab bar.
  std::string TapFirstRow() const { return "tap " + Point2(U(40), U(18) + tab->GetHeight() + U(8)) + "\nframes 2\n"; }
  int32_t PageTop() const { return U(18) + tab->GetHeight(); }

  // The text in white on black between the page's top and the pad.
  std::optional<Point> FindText(const DecodedImage& shot, std::u16string_view text) {
    return FindWhiteText(shot, text, PageTop(), gKeyPad != nullptr ? gKeyPad->y : shot.height);
  }
  // The texts stand in one grid column, each below the one before.
  void ExpectColumn(const DecodedImage& shot, std::initializer_list<const char16_t*> texts, int32_t& columnX) {
    std::optional<Point> above;
    for (const char16_t* text : texts) {
      const std::optional<Point> at = FindText(shot, text);
      ASSERT_TRUE(at) << "no cell shows " << std::string(text, text + std::char_traits<char16_t>::length(text));
      if (above) {
        EXPECT_EQ(at->x, above->x);
        EXPECT_GT(at->y, above->y);
      }
      above = at;
    }
    columnX = above->x;
  }

  Sprite* cell = nullptr;
  Sprite* tab = nullptr;
  Sprite* left = nullptr;
};

TEST_P(CalculatorDataHost, AssignedListsAndMatricesAreSeenInTheDataEditor) {
  const AppRun run = RunHost("assigned", SolveRows({"L={1,2,3}", "M={{1,2},{3,4}}"}) + TapDataEditor() +
                                             "shot matrix.png\n" + TapTab(0) + "shot sets.png\n" + TapFirstRow() +
                                             "shot list.png\n");
  ASSERT_EQ(run.exit, 0) << run.output;
  EXPECT_EQ(History(run), (std::vector<std::string>{"L={1,2,3}", "L={1,2,3}", "M={{1,2},{3,4}}",
                                                    "M={{1,2},{3,4}}", ""}));
  // The matrix made last is shown on the Editor page at once: 1 2 over 3 4.
  int32_t first = 0, second = 0;
  const DecodedImage matrix = Shot(run, "matrix.png");
  ExpectColumn(matrix, {u"1", u"3"}, first);
  ExpectColumn(matrix, {u"2", u"4"}, second);
  EXPECT_GT(second, first);
  EXPECT_FALSE(FindText(matrix, u"9"));
  // The List page offers the set "L"; picked, its column reads 1, 2, 3.
  EXPECT_TRUE(FindText(Shot(run, "sets.png"), u"L"));
  int32_t column = 0;
  ExpectColumn(Shot(run, "list.png"), {u"1", u"2", u"3"}, column);

  const std::string tables = ReadText(DataFolder(run) / "tables.dat");
  EXPECT_EQ(tables.substr(0, 6), "1\n1\nL\n") << tables;
  EXPECT_NE(tables.find("\n1\n1\n1\n2\n1\n3\n"), std::string::npos) << tables;
  const std::string matrices = ReadText(DataFolder(run) / "matrix.dat");
  EXPECT_EQ(matrices.substr(0, 6), "1\n1\nM\n") << matrices;
  EXPECT_NE(matrices.find("\n1\n1\n1\n3\n"), std::string::npos) << matrices;
  EXPECT_NE(matrices.find("\n1\n2\n1\n4\n"), std::string::npos) << matrices;
}

INSTANTIATE_TEST_SUITE_P(Skins, CalculatorDataHost, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
