// Save As and Open through the real dialogs, on a back buffer with the
// skin loaded: a saved document is the current one, a cancelled save
// writes nothing, and the browser's pick is read.

#include "tests/tools/calculator/CalculatorFixture.h"
#include "ui/draw/Draw.h"
#include "ui/draw/Sprite.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitSurface.h"
#include "ui/pack/ResourcePack.h"
#include "ui/skin/SkinLoader.h"

namespace qm::test {
namespace {

// Fixture that loads the skin onto a 240 by 320 back buffer, so the real dialogs can draw and lay
// out their buttons.
class CalculatorDialogs : public CalculatorFixture {
protected:
  void SetUp() override {
    context_.SetDisplayOpen(true);
    ASSERT_EQ(pack_.OpenHostFile(std::filesystem::path(QM_BINARY_DIR) / "app" / "manifold"), kKitOk);
    ASSERT_EQ(back_.CreateSurface(240, 320), kKitOk);
    SetDrawTarget(&back_);
    SetSpriteTarget(&back_);
    ASSERT_EQ(skin_.Load(&context_, &pack_, 240, 320), kKitOk);
    skin_.Renderer()->SetTarget(&back_);
    // The base fixture makes the screen only now, after the draw and sprite targets and the skin
    // renderer all point at the back buffer.
    CalculatorFixture::SetUp();
  }
  void TearDown() override {
    CalculatorFixture::TearDown();
    // Taps and dialogs can leave these globals set, so they are cleared before the skin and the
    // draw targets are released.
    gModalActive = gPenCaptured = gPenDown = false;
    skin_.ReleaseRenderer();
    skin_.ReleaseSkinImages();
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
  }
  // Redraws the work area from y 18 to 300; the tests call it after each action that opens or
  // closes a dialog.
  void DrawFrame() { screen->Draw(Rect{0, 18, 240, 300}, nullptr, nullptr); }
  // Taps the widget's centre: for a rect from 10,20 to 50,40 the pen goes down and up at 30,30,
  // and the screen is then redrawn.
  void Tap(const Widget& w) {
    const Rect r = w.GetRect();
    const Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SetPenDown(true);
    SetLastPenPoint(at.x, at.y);
    screen->OnPenDown(at);
    SetPenDown(false);
    screen->OnPenUp(at);
    DrawFrame();
  }
  // Documents are looked for under the scratch root's Calculator folder, where the screen reports
  // them as "Calculator\\name".
  std::filesystem::path Document(const char* name) const {
    return dir_ / "root" / "Program Files" / "Quenmoral" / "Calculator" / name;
  }

  KitContext context_;
  ResourcePack pack_;
  KitSurface back_{&context_};
  SkinLoader skin_;
};

TEST_F(CalculatorDialogs, SaveAsCancelAndOpen) {
  Solve(u"1+2");
  screen->OnEnter();
  screen->FileSaveAs();
  DrawFrame();
  SaveDialog& save = screen->GetSaveDialog();
  ASSERT_TRUE(save.IsOpen());
  save.nameBox.InsertText(u"gone");
  Tap(save.cancelButton);
  EXPECT_FALSE(save.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(Document("gone.pqc")));
  EXPECT_EQ(screen->GetDocumentPath(), u"");

  screen->FileSave();  // no document yet: the dialog
  DrawFrame();
  ASSERT_TRUE(save.IsOpen());
  save.nameBox.Clear();
  save.nameBox.InsertText(u"sums");
  Tap(save.saveButton);
  EXPECT_FALSE(save.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(Document("sums.pqc")));
  // The stored path is relative and uses backslashes, unlike the host path checked above.
  EXPECT_EQ(screen->GetDocumentPath(), u"Calculator\\sums.pqc");

  screen->ClearAll();
  screen->FileOpen();
  DrawFrame();
  EXPECT_TRUE(screen->GetFileBrowser().IsOpen());
  EXPECT_EQ(screen->GetFileBrowser().FilePathOf(u"sums"), u"Calculator\\sums.pqc");
  // The path the browser gives for the name is the one passed to OpenDocument.
  ASSERT_TRUE(screen->OpenDocument(screen->GetFileBrowser().FilePathOf(u"sums")));
  EXPECT_EQ(Row(1), u"3");
}

}  // namespace
}  // namespace qm::test
