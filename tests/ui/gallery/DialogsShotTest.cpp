// The gallery's dialogs screen end to end on a device root of its own: the
// save dialog, the file browser and the prompt box opened, typed into and
// answered through the real event path, with the files checked on the disk
// and the shots checked against the skin's images and the font's drawing.
#include <gtest/gtest.h>

#include "GalleryTestSupport.h"
#include "tests/ui/gallery/app/DialogsLayout.h"
#include "ui/files/FileHelpers.h"

namespace qm::test {
namespace {

using namespace gallery::dialogs;

// The prompt band's border colour reduced to the shot's 16-bit pixel form, so it compares directly
// with what At() returns.
constexpr uint16_t kOrange = ReduceColor(0x007FFF);
// Kept as a 24-bit colour because ShowsText hands it to the font, which draws the expected text
// itself.
constexpr uint32_t kRed = 0x0000FF;

// Loads the skin's button, icon list and keyboard, and turns the dialogs' layout-unit positions
// into screen points and "tap" script lines. RunWith gives each run its own documents folder,
// which OnDisk and Exists then read.
class DialogsShot : public GalleryTest {
protected:
  void SetUp() override {
    GalleryTest::SetUp();
    // Two frames. ButtonAt accepts whichever frame matches best, so a pressed or plain button both
    // count.
    button = &Image(u"/Button.bmp", u"/vga/Button.png", 2);
    icons = &Image(u"/MenuSystemIconList.bmp", u"/vga/MenuSystemIconList.png", 4);
    keyboard = &Image(u"/Keyboard.bmp", u"/vga/Keyboard.png", 1);
  }
  // Layout units are one pixel in the small skin and two in VGA, so U(136) is 136 or 272.
  int32_t U(int32_t v) const { return v * Unit(); }
  int32_t Height() const { return GetParam().height; }
  int32_t LineHeight() const { return font_->GetLineHeight(); }
  int32_t ButtonWidth() const { return button->GetFrameWidth(); }
  int32_t ButtonHeight() const { return button->GetHeight(); }
  // Taps the centre of a button whose top-left corner is (x, y), so the tap lands inside it
  // whatever the skin's button size.
  std::string OnButtonAt(int32_t x, int32_t y) const {
    return "tap " + Point2(x + ButtonWidth() / 2, y + ButtonHeight() / 2) + "\n";
  }
  // Both coordinates are in layout units; y defaults to the screen's launch row.
  std::string Launch(int32_t x, int32_t y = kLaunchY) const { return OnButtonAt(U(x), U(y)); }
  // The save dialog's buttons.
  std::string OnSave() const { return OnButtonAt(U(40), U(136)); }
  // Right-aligned to U(200). In the small skin the buttons are 60 wide (YesX being 40 on 240
  // implies it), so Cancel's left edge is at 140.
  std::string OnCancel() const { return OnButtonAt(U(200) - ButtonWidth(), U(136)); }
  // The browser's bottom row: Open, Sort, Delete, Cancel.
  std::string OnBottom(int32_t i) const { return OnButtonAt(U(60 * i), Height() - ButtonHeight()); }
  // The browser's rows, as the list lays them out from its top.
  int32_t RowHeight() const { return icons->GetHeight() + 6 - (GetParam().vga ? 0 : 4); }
  // Counts from the list's top at U(18), then i rows down, then a 6-pixel inset, plus 6 more in
  // VGA.
  int32_t RowTextY(int32_t i) const { return U(18) + RowHeight() * i + 3 + 3 + (GetParam().vga ? 6 : 0); }
  // Taps the middle of row i at the screen's horizontal centre.
  std::string OnRow(int32_t i) const { return "tap " + Point2(Width() / 2, U(18) + RowHeight() * i + RowHeight() / 2) + "\n"; }
  // A Yes/No prompt's buttons for a one-line message at the screen's prompt top.
  int32_t PromptButtonsY() const { return U(kPromptY) + 2 * LineHeight() + ButtonHeight() - 4; }
  // The width left after two buttons is split into three equal gaps, with Yes after the first gap
  // and No after Yes and a second gap. In the small skin this gives (240 - 120) / 3 = 40, so No is
  // at 140.
  int32_t YesX() const { return (Width() - 2 * ButtonWidth()) / 3; }
  // A key of the on-screen keyboard at the bottom of the screen.
  std::string OnKey(int32_t row, int32_t column) const {
    // The keys are 21 units apart and start 5 or 8 pixels from the left, with rows counted from
    // the keyboard image's top. In the small skin, key (3, 9) is tapped at x = 189 + 5 + 10 = 204.
    const int32_t pitch = U(21);
    return "tap " + Point2(column * pitch + (GetParam().vga ? 8 : 5) + pitch / 2,
                           Height() - keyboard->GetHeight() + row * pitch + pitch / 2) + "\n";
  }

  // The gallery screen prints each dialog's outcome at kAnswerX, kAnswerY.
  bool Answers(const DecodedImage& shot, std::u16string_view text) { return ShowsText(shot, U(kAnswerX), U(kAnswerY), text); }
  // True when any frame of the button matches at least 75% of its opaque pixels there.
  bool ButtonAt(const DecodedImage& shot, int32_t x, int32_t y) const { return ShownFrame(shot, x, y, *button) >= 0; }

  // The run on a fresh device root holding the documents given.
  AppRun RunWith(const std::string& name, const std::string& script, const std::vector<std::string>& documents = {}) {
    // The folder is named by test and screen, so the two skins never share files.
    const std::filesystem::path dir = FreshDirectory(name + "-" + GetParam().screen);
    documentsDir = dir / "root" / "Program Files" / "Quenmoral" / "Calculator";
    std::filesystem::create_directories(documentsDir);
    // Each given document holds "old", so a rewritten file (kSavedBytes) can be told from one left
    // alone.
    for (const std::string& file : documents) WriteText(documentsDir / file, "old");
    // A leading frame is added, so each test's script can start with its first tap.
    AppRun run = RunScriptedIn(dir, QM_GALLERY_APP, "frames 1\n" + script,
                               {{"QUENMORAL_SCREEN", std::string(GetParam().screen)}}, {"dialogs"});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(run.exit, 0) << run.output;
    return run;
  }
  std::string OnDisk(const std::string& file) const { return ReadText(documentsDir / file); }
  bool Exists(const std::string& file) const { return std::filesystem::exists(documentsDir / file); }

  Sprite *button, *icons, *keyboard;
  // Set by the latest RunWith. After a second run in one test, OnDisk and Exists see only that
  // run's folder.
  std::filesystem::path documentsDir;
};

TEST_P(DialogsShot, SavingANewNameWritesTheDocument) {
  // The name is typed without an extension; the file on disk is notes.pqc.
  const AppRun run = RunWith("save-new", Launch(kSaveX) + "shot open.png\ntype notes\n" + OnSave() + "shot saved.png\n");
  const DecodedImage open = Shot(run, "open.png"), saved = Shot(run, "saved.png");
  EXPECT_TRUE(ShowsText(open, U(5), U(70) - LineHeight(), u"File Name"));
  EXPECT_TRUE(ButtonAt(open, U(40), U(136)));
  EXPECT_TRUE(ButtonAt(open, U(200) - ButtonWidth(), U(136)));
  // While the dialog is open, the screen's Browse button must not show; the saved shot checks that
  // it comes back.
  EXPECT_FALSE(ButtonAt(open, U(kBrowseX), U(kLaunchY)));  // the screen's own buttons are hidden
  // The on-screen keyboard must match over 90% of its pixels at the screen's bottom-left.
  EXPECT_GT(MatchFrame(open, 0, Height() - keyboard->GetHeight(), *keyboard, 0).share, 0.9);
  EXPECT_EQ(OnDisk("notes.pqc"), kSavedBytes);
  EXPECT_TRUE(Answers(saved, SavedText(u"Calculator\\notes.pqc")));
  EXPECT_TRUE(ButtonAt(saved, U(kBrowseX), U(kLaunchY)));
}

// Typing "a/b" must be refused. The red message appears, Save stays on screen and the folder stays
// empty.
TEST_P(DialogsShot, ARefusedNameShowsTheRedMessageAndSavesNothing) {
  // Key (3, 9) types "/".
  const AppRun run = RunWith("save-invalid", Launch(kSaveX) + "type a\n" + OnKey(3, 9) + "type b\n" + OnSave() + "shot refused.png\n" +
                                                 OnCancel() + "shot after.png\n");
  const DecodedImage refused = Shot(run, "refused.png");
  EXPECT_TRUE(ShowsText(refused, U(6), U(100), kInvalidFileNameMessage, 0, 0, kRed));
  EXPECT_TRUE(ButtonAt(refused, U(40), U(136)));
  // is_empty shows that no file was created under any name.
  EXPECT_TRUE(std::filesystem::is_empty(documentsDir));
  EXPECT_TRUE(Answers(Shot(run, "after.png"), kCancelledText));
}

TEST_P(DialogsShot, ReplacingAsksFirstAndOnlyYesWrites) {
  // Saving "a" over the existing a.pqc asks first. The Save spot is tapped again to answer yes,
  // and Cancel answers no.
  const std::string ask = Launch(kSaveX) + "type a\n" + OnSave();
  const AppRun yes = RunWith("save-yes", ask + "shot question.png\n" + OnSave() + "shot yes.png\n", {"a.pqc"});
  const DecodedImage question = Shot(yes, "question.png");
  EXPECT_TRUE(ShowsText(question, U(50), U(100), u"This file already exists.", 0, 0, kRed));
  EXPECT_TRUE(ButtonAt(question, U(40), U(136)));
  EXPECT_EQ(OnDisk("a.pqc"), kSavedBytes);
  EXPECT_TRUE(Answers(Shot(yes, "yes.png"), SavedText(u"Calculator\\a.pqc")));

  // No returns to the plain page; Cancel then leaves the file alone.
  const AppRun no = RunWith("save-no", ask + OnCancel() + "shot no.png\n" + OnCancel() + "shot cancelled.png\n", {"a.pqc"});
  const DecodedImage afterNo = Shot(no, "no.png");
  EXPECT_TRUE(ShowsText(afterNo, U(5), U(70) - LineHeight(), u"File Name"));
  EXPECT_FALSE(ShowsText(afterNo, U(50), U(100), u"This file already exists.", 0, 0, kRed));
  // After No and Cancel, the document still holds the "old" contents it was seeded with.
  EXPECT_EQ(OnDisk("a.pqc"), "old");
  EXPECT_TRUE(Answers(Shot(no, "cancelled.png"), kCancelledText));
}

// Typing "x" and then cancelling must leave no x.pqc behind.
TEST_P(DialogsShot, CancelIsNotAccepted) {
  const AppRun run = RunWith("save-cancel", Launch(kSaveX) + "type x\n" + OnCancel() + "shot cancelled.png\n");
  EXPECT_FALSE(Exists("x.pqc"));
  EXPECT_TRUE(Answers(Shot(run, "cancelled.png"), kCancelledText));
}

// With the pad folded away the dialog still shows its keyboard and types.
TEST_P(DialogsShot, TheKeyboardShowsAndTypesWithThePadFolded) {
  const AppRun run = RunWith("save-folded", Launch(kFoldX, kFoldY) + "shot folded.png\n" + Launch(kSaveX) +
                                                OnKey(2, 1) + "shot typed.png\n" + OnSave());
  // Once folded, the keyboard's place matches under 50%, so the pad is gone. Opening the dialog
  // brings the keyboard back above 80%.
  EXPECT_LT(MatchFrame(Shot(run, "folded.png"), 0, Height() - keyboard->GetHeight(), *keyboard, 0).share, 0.5);
  EXPECT_GT(MatchFrame(Shot(run, "typed.png"), 0, Height() - keyboard->GetHeight(), *keyboard, 0).share, 0.8);
  // Key (2, 1) types "s".
  EXPECT_EQ(OnDisk("s.pqc"), kSavedBytes);
}

TEST_P(DialogsShot, OpenSortTwiceAndPick) {
  // Bottom button 1 is Sort. Tapping it twice goes descending, then ascending, and row 1 is then
  // "a".
  const AppRun run = RunWith("browse-sort",
                             Launch(kBrowseX) + "shot listed.png\n" + OnBottom(1) + "shot descending.png\n" +
                                 OnBottom(1) + "shot ascending.png\n" + OnRow(1) + "shot picked.png\n",
                             {"b.pqc", "A.pqc", "a.pqc"});
  // Ascending order puts "A" before "a".
  const char16_t* const ascending[] = {u"A", u"a", u"b"};
  const char16_t* const descending[] = {u"b", u"a", u"A"};
  const DecodedImage listed = Shot(run, "listed.png"), down = Shot(run, "descending.png"),
                     up = Shot(run, "ascending.png");
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(ShowsText(listed, U(24), RowTextY(i), ascending[i])) << i;
    EXPECT_TRUE(ShowsText(down, U(24), RowTextY(i), descending[i])) << i;
    EXPECT_TRUE(ShowsText(up, U(24), RowTextY(i), ascending[i])) << i;
  }
  // All four bottom buttons are drawn at U(60 * i).
  for (int32_t i = 0; i < 4; ++i) EXPECT_GE(ShownFrame(listed, U(60 * i), Height() - ButtonHeight(), *button), 0) << i;
  EXPECT_TRUE(Answers(Shot(run, "picked.png"), OpenedText(u"Calculator\\a.pqc")));
}

TEST_P(DialogsShot, DeleteAsksAndRefillsTheList) {
  // Tapping bottom button 2 (Delete) and then row 0 asks about "a". Yes deletes it and button 3
  // closes the browser.
  const AppRun run = RunWith("browse-delete",
                             Launch(kBrowseX) + OnBottom(2) + OnRow(0) + "shot question.png\n" +
                                 OnButtonAt(YesX(), PromptButtonsY()) + "shot refilled.png\n" + OnBottom(3) +
                                 "shot closed.png\n",
                             {"a.pqc", "b.pqc"});
  const DecodedImage question = Shot(run, "question.png"), refilled = Shot(run, "refilled.png");
  // The markup-laden message is drawn white on black at pixel x 5, not in layout units.
  EXPECT_TRUE(ShowsText(question, 5, U(kPromptY) + U(5), u"Are you sure you want to delete [yellow]a[/]?", 0, 0,
                        0xFFFFFF, 0x000000));
  EXPECT_EQ(At(question, 0, U(kPromptY)), kOrange);
  EXPECT_TRUE(ButtonAt(question, YesX(), PromptButtonsY()));
  EXPECT_FALSE(Exists("a.pqc"));
  EXPECT_TRUE(Exists("b.pqc"));
  EXPECT_TRUE(ShowsText(refilled, U(24), RowTextY(0), u"b"));
  // "b" moves up to row 0, so row 1 no longer shows it.
  EXPECT_FALSE(ShowsText(refilled, U(24), RowTextY(1), u"b"));
  EXPECT_TRUE(Answers(Shot(run, "closed.png"), kNoFileText));
}

TEST_P(DialogsShot, AnEmptyFolderShowsOnlyExit) {
  // With no files, the browser shows only one centred Exit button at U(75), with the message one
  // line plus 4 pixels above it.
  const int32_t exitX = Width() / 2 - ButtonWidth() / 2, exitY = U(75);
  const AppRun run = RunWith("browse-empty", Launch(kBrowseX) + "shot empty.png\n" + OnButtonAt(exitX, exitY) +
                                                 "shot exited.png\n");
  const DecodedImage empty = Shot(run, "empty.png");
  const std::u16string_view text = u"No files found.";
  EXPECT_TRUE(ShowsText(empty, Width() / 2 - font_->GetTextWidth(text) / 2, exitY - LineHeight() - 4, text));
  EXPECT_TRUE(ButtonAt(empty, exitX, exitY));
  // The bottom row of buttons is absent.
  EXPECT_FALSE(ButtonAt(empty, 0, Height() - ButtonHeight()));
  EXPECT_TRUE(Answers(Shot(run, "exited.png"), kNoFileText));
}

TEST_P(DialogsShot, PromptGeometryInBothForms) {
  const int32_t top = U(kPromptY);
  // f is the message's two lines plus one button height. The band's last orange row lies at top +
  // f + ButtonHeight() + 6.
  const int32_t f = 2 * LineHeight() + ButtonHeight();
  // The ask form is answered with No, which gives kNoText. The OK form's centred button gives
  // kYesText.
  const AppRun run = RunWith("prompts", Launch(kAskX) + "shot ask.png\n" + OnButtonAt(YesX() + ButtonWidth() + YesX(), PromptButtonsY()) +
                                            "shot no.png\n" + Launch(kOkX) + "shot ok.png\n" +
                                            OnButtonAt(Width() / 2 - ButtonWidth() / 2, PromptButtonsY()) +
                                            "shot yes.png\n");
  const DecodedImage ask = Shot(run, "ask.png"), ok = Shot(run, "ok.png");
  if (!GetParam().vga) {
    // The small skin's numbers: a 241 x 68 band from (-1, 80), buttons at
    // y 120, Yes at 40, No at 140, OK at 90.
    EXPECT_EQ(f + ButtonHeight() + 6, 68);
    EXPECT_EQ(PromptButtonsY(), 120);
    EXPECT_EQ(YesX(), 40);
    EXPECT_EQ(Width() / 2 - ButtonWidth() / 2, 90);
  } else {
    // Across 480 the buttons stand at twice those places; the band's rows
    // follow the VGA font and buttons.
    EXPECT_EQ(YesX(), 80);
    EXPECT_EQ(YesX() + ButtonWidth() + YesX(), 280);
    EXPECT_EQ(Width() / 2 - ButtonWidth() / 2, 180);
  }
  for (const DecodedImage* shot : {&ask, &ok}) {
    EXPECT_EQ(At(*shot, 0, top), kOrange);
    // The right border stands just off the screen.
    EXPECT_EQ(At(*shot, Width() - 1, top + 1), 0);
    // The band ends exactly on this row: the row below it and the row above top must not be
    // orange.
    EXPECT_EQ(At(*shot, Width() / 2, top + f + ButtonHeight() + 6), kOrange);
    EXPECT_NE(At(*shot, Width() / 2, top + f + ButtonHeight() + 7), kOrange);
    EXPECT_NE(At(*shot, Width() / 2, top - 1), kOrange);
  }
  EXPECT_TRUE(ShowsText(ask, 5, top + U(5), kAskMessage, 0, 0, 0xFFFFFF, 0x000000));
  EXPECT_TRUE(ButtonAt(ask, YesX(), PromptButtonsY()));
  EXPECT_TRUE(ButtonAt(ask, YesX() + ButtonWidth() + YesX(), PromptButtonsY()));
  EXPECT_TRUE(ButtonAt(ok, Width() / 2 - ButtonWidth() / 2, PromptButtonsY()));
  // The OK form has no button where Yes stands.
  EXPECT_FALSE(ButtonAt(ok, YesX(), PromptButtonsY()));
  EXPECT_TRUE(Answers(Shot(run, "no.png"), kNoText));
  EXPECT_TRUE(Answers(Shot(run, "yes.png"), kYesText));
}

// Run in both skins and named Small or Vga.
INSTANTIATE_TEST_SUITE_P(Skins, DialogsShot, ::testing::ValuesIn(kGallerySkins),
                         [](const auto& info) { return std::string(info.param.vga ? "Vga" : "Small"); });

}  // namespace
}  // namespace qm::test
