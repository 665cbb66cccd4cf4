#pragma once
// The calculator on the screen host, driven as a user would: rows typed on
// the keyboard, the menu bar's titles and rows, the dialogs' buttons. Where
// a control stands is asked of the control itself, laid out here with the
// same skin, so that a script taps what the screen shows; the history is
// read back from "calculator.dat" after the run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.h"
#include "tests/tools/HistoryFileTexts.h"
#include "tests/ui/gallery/GalleryTestSupport.h"
#include "ui/bars/MenuBar.h"
#include "ui/dialogs/FileBrowser.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/dialogs/SaveDialog.h"
#include "ui/draw/Draw.h"
#include "ui/skin/SkinLoader.h"
#include "ui/widget/InputState.h"

namespace qm::test {

class CalculatorHostTest : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    ASSERT_EQ(back_.CreateSurface(Width(), Height()), kKitOk);
    SetDrawTarget(&back_);
    SetSpriteTarget(&back_);
    ASSERT_EQ(skin_.Load(&context_, &pack_, Width(), Height()), kKitOk);
    skin_.Renderer()->SetTarget(&back_);
    bar_ = std::make_unique<MenuBar>();
    bar_->SetPosition(0, Height() - bar_->GetHeight());
    bar_->SetMode(MenuMode::Calculator);
  }
  void TearDown() override {
    bar_.reset();
    gModalActive = gPenCaptured = false;
    gFocusedTextBox = nullptr;
    skin_.ReleaseKeyPad();
    skin_.ReleaseRenderer();
    skin_.ReleaseSkinImages();
    SetDrawTarget(nullptr);
    SetSpriteTarget(nullptr);
  }

  int32_t Height() const { return GetParam().height; }
  int32_t U(int32_t v) const { return v * Unit(); }

  AppRun RunHost(const std::string& name, const std::string& script,
                 const std::function<void(const std::filesystem::path& root)>& prepare = {}) {
    return RunProgram(name + "-" + GetParam().screen, script, {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}},
                      prepare);
  }

  static std::string Tap(const Rect& r) {
    return "tap " + Point2((r.left + r.right) / 2, (r.top + r.bottom) / 2) + "\nframes 1\n";
  }
  std::string TapSolve() const { return Tap(bar_->GetTitleRect(MenuBar::kHitAction)); }
  // The title opens its menu; the row's pen-down picks and its pen-up runs.
  std::string TapFileRow(int32_t row) const {
    return Tap(bar_->GetTitleRect(MenuBar::kHitFile)) + Tap(bar_->GetFileMenu().GetRowRect(row));
  }
  std::string TapEditRow(int32_t row) const {
    return Tap(bar_->GetTitleRect(MenuBar::kHitEdit)) + Tap(bar_->GetEditMenu().GetRowRect(row));
  }
  std::string SolveRows(std::initializer_list<const char*> inputs) const {
    std::string script;
    for (const char* input : inputs) script += std::string("type ") + input + "\n" + TapSolve();
    return script;
  }

  // The new-file question's Yes and No.
  Rect NewFileButton(bool yes) {
    PromptBox prompt;
    prompt.y = 80;
    prompt.caption = u"Are you sure you to create a new file?";
    prompt.Show();
    prompt.Draw();
    const Rect r = yes ? prompt.firstButton.GetRect() : prompt.secondButton.GetRect();
    prompt.Hide();
    return r;
  }
  Rect SaveDialogButton(bool save) {
    SaveDialog dialog;
    dialog.Open();
    dialog.Draw();
    const Rect r = save ? dialog.saveButton.GetRect() : dialog.cancelButton.GetRect();
    dialog.Close();
    return r;
  }
  // Row i of the file browser's list (rows are laid out alike whatever
  // they hold), or its Cancel button.
  Rect BrowserRow(int32_t i) { return BrowserControl(i); }
  Rect BrowserCancel() { return BrowserControl(-1); }
  Rect BrowserControl(int32_t row) {
    const ScopedEnv root("QUENMORAL_ROOT", FreshDirectory("browser-layout").string());
    FileBrowser browser;
    browser.Open();
    MenuItem item;
    item.text = u"row";
    browser.list.items.assign(static_cast<size_t>(std::max(row, 0)) + 1, item);
    browser.Draw();
    const Rect r = row >= 0 ? browser.list.GetItemRect(row) : browser.cancelButton.GetRect();
    browser.Close();
    return r;
  }

  // Where the shot shows the text in white on black between the rows top
  // and bottom, first in reading order. A caret line may cross it.
  std::optional<Point> FindWhiteText(const DecodedImage& shot, std::u16string_view text, int32_t top,
                                     int32_t bottom) {
    const int32_t w = font_->GetTextWidth(text), h = font_->GetLineHeight();
    KitSurface expected(&context_);
    if (KitFailed(expected.CreateSurface(w, h))) return std::nullopt;
    expected.FillArea(nullptr, 0);
    font_->SetTarget(&expected);
    font_->SetColor(0xFFFFFF);
    font_->DrawMarkup(text, 0, 0);
    font_->SetTarget(nullptr);
    for (int32_t y = top; y + h <= std::min(bottom, shot.height); ++y) {
      for (int32_t x = 0; x + w <= shot.width; ++x) {
        // Every pixel of the glyphs exactly; of the black around them all
        // but a caret's line.
        int32_t wrong = 0;
        bool inkMissing = false;
        for (int32_t j = 0; j < h && !inkMissing && wrong <= h; ++j) {
          for (int32_t i = 0; i < w && !inkMissing && wrong <= h; ++i) {
            const uint16_t want = expected.PixelData()[j * w + i];
            if (At(shot, x + i, y + j) == want) continue;
            if (want != 0) inkMissing = true;
            ++wrong;
          }
        }
        if (!inkMissing && wrong <= h) return Point{x, y};
      }
    }
    return std::nullopt;
  }
  static std::filesystem::path DataFolder(const AppRun& run) {
    return run.dir / "root" / "My Documents" / "Velmorant";
  }
  static std::filesystem::path DocumentsFolder(const std::filesystem::path& root) {
    return root / "Program Files" / "Quenmoral" / "Calculator";
  }
  static std::vector<std::string> History(const AppRun& run) { return HistoryTexts(ReadText(HistoryFile(run))); }

  KitSurface back_{&context_};
  SkinLoader skin_;
  std::unique_ptr<MenuBar> bar_;
};

}  // namespace qm::test
