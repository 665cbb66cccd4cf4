// The keys the calculator relabels on entry and gives back on leaving, on
// the standard, the wide and the landscape pad.

#include "tests/tools/calculator/CalculatorFixture.h"
#include "ui/graphics/KitContext.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/pack/ResourcePack.h"
#include "ui/text/GlyphFont.h"
#include "ui/text/TextRenderer.h"

namespace qm::test {
namespace {

// Fixture that adds a global text renderer for the pad's labels.
class CalculatorKeys : public CalculatorFixture {
protected:
  void SetUp() override {
    CalculatorFixture::SetUp();
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    font_ = std::make_unique<TextRenderer>(&context_, &pack_, u"/Font.bmp", 0xFF00FFu, ApplicationFontCharacters(),
                                           -1, 0xFFFFFF);
    gTextRenderer = font_.get();
  }
  void TearDown() override {
    // The global is cleared before the pad is freed, so it never points at a destroyed pad.
    gKeyPad = nullptr;
    pad_.reset();
    gTextRenderer = nullptr;
    // These flags pick the pad layout, so each test starts from the standard one.
    gLowResSkinOnVga = gLowResOnVga = gLandscape = false;
    CalculatorFixture::TearDown();
  }
  void MakePad(int32_t width, int32_t height) {
    // The global is cleared first because assigning the new pad destroys the old one.
    gKeyPad = nullptr;
    pad_ = std::make_unique<CalculatorKeyPad>(width, height, nullptr, nullptr);
    gKeyPad = pad_.get();
  }
  std::vector<std::u16string> Labels(std::initializer_list<int32_t> keys) {
    std::vector<std::u16string> labels;
    // Reads each key's label from page 0 of the pad.
    for (int32_t key : keys) labels.emplace_back(pad_->GetKeyLabel(0, key));
    return labels;
  }

  std::unique_ptr<CalculatorKeyPad> pad_;

private:
  KitContext context_;
  ResourcePack pack_;
  std::unique_ptr<TextRenderer> font_;
};

using LabelList = std::vector<std::u16string>;

TEST_F(CalculatorKeys, RpnKeysOnEntryAndStandardOnesBack) {
  MakePad(240, 320);
  gCalculatorMode = 1;
  screen->OnEnter();
  // On the standard pad, keys 1, 8, 15, 37, 12 and 13 are the ones given RPN labels.
  EXPECT_EQ(Labels({1, 8, 15, 37, 12, 13}), (LabelList{u"x", u"y", u"=", u"+/-", u"swap", u"last"}));
  screen->OnLeave();
  // After leaving, keys 37, 12 and 13 show the standard ",", "(" and ")" again.
  EXPECT_EQ(Labels({37, 12, 13}), (LabelList{u",", u"(", u")"}));
}

TEST_F(CalculatorKeys, TheWidePadHasItsOwnIndices) {
  // Both flags with a 480 by 640 pad select the wide layout, which the next assertion checks.
  gLowResSkinOnVga = gLowResOnVga = true;
  MakePad(480, 640);
  ASSERT_EQ(&pad_->GetLayout(), &WideKeyPadLayout());
  gCalculatorMode = 1;
  screen->OnEnter();
  EXPECT_EQ(Labels({1, 15, 29, 72, 19, 20}), (LabelList{u"x", u"y", u"=", u"+/-", u"swap", u"last"}));
}

// The landscape pad has a key of its own for "=", so T keeps its key.
TEST_F(CalculatorKeys, TheLandscapePadRelabelsItsOwnKeys) {
  // With gLandscape set, a 640 by 480 pad takes the landscape layout.
  gLandscape = true;
  MakePad(640, 480);
  ASSERT_EQ(&pad_->GetLayout(), &LandscapeKeyPadLayout());
  gCalculatorMode = 1;
  screen->OnEnter();
  EXPECT_EQ(Labels({10, 19, 35, 31, 3, 12, 28}), (LabelList{u"x", u"y", u"=", u"+/-", u"swap", u"last", u"T"}));
  screen->OnLeave();
  EXPECT_EQ(Labels({31, 3, 12}), (LabelList{u",", u"(", u")"}));
}

}  // namespace
}  // namespace qm::test
