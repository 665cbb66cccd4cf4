// CaptureScreen: the widgets, their layout, drawing and the pen.

#include "tools/capture/CaptureScreen.h"

#include "tools/capture/ScreenshotPath.h"
#include "tools/common/PictureInGap.h"
#include "tools/common/ToolColors.h"
#include "ui/bars/MenuBar.h"
#include "ui/controls/ControlSkin.h"
#include "ui/controls/IconButton.h"
#include "ui/draw/Draw.h"
#include "ui/files/FileHelpers.h"
#include "ui/files/TextHelpers.h"
#include "ui/keypad/CalculatorKeyPad.h"
#include "ui/skin/SkinScale.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/InputState.h"

namespace qm {

namespace {

constexpr uint32_t kBoxLabelColor = 0x00FFFF;  // yellow
// The button-configuration icon, drawn in the gap of the hint.
constexpr int32_t kButtonConfigIcon = 30;
constexpr char16_t kButtonHint[] = u"You can set the snapshot button in    Button Config.";
// Landscape (small-skin units, doubled with the VGA skin): the gaps under
// the index box, the file-name box and the first hint, and how far the
// icon stands above its hint's line.
constexpr int32_t kLandscapeBoxGap = 2;
constexpr int32_t kLandscapeHintGap = 6;
constexpr int32_t kIconAboveHint = 3;

int32_t LabelHeight(const Label& label) {
  if (gTextRenderer == nullptr) return 0;
  return gTextRenderer->CountLines(label.caption, label.x, label.y) * gTextRenderer->GetLineHeight();
}

}  // namespace

CaptureScreen::CaptureScreen() {
  fileNameBox_.label = u"File Name: ";
  fileNameBox_.labelColor = kBoxLabelColor;
  fileNameBox_.caption = u"Type file name here";
  indexBox_.label = u"ScreenShot Index: ";
  indexBox_.labelColor = kBoxLabelColor;
  indexBox_.caption = u"0";

  multipleCapturesBox_.caption = u"Multiple Captures";
  multipleCapturesBox_.SetPosition(SkinScaled(4), SkinScaled(30));

  storageList_.items.push_back(u"Main Memory");
  std::vector<std::u16string> cards;
  ListStorageCards(cards);
  for (std::u16string& card : cards) storageList_.items.push_back(std::move(card));
  storageList_.selected = 0;
  storageList_.SetPosition(SkinScaled(128), SkinScaled(22 - 3) + gSkinSpacing);

  indexBox_.SetPosition(0, storageList_.y + SkinScaled(22));
  const int32_t indexBottom = indexBox_.GetRect().bottom;
  savedWhereLabel_.caption =
      u"ScreenShots will be saved in your [yellow]Velmorant[/] folder in your [yellow]My Documents[/] folder.";
  savedWhereLabel_.SetPosition(SkinScaled(5), indexBottom + SkinScaled(12));
  buttonHintLabel_.caption = kButtonHint;
  buttonHintLabel_.SetPosition(SkinScaled(5), indexBottom + SkinScaled(42));
  myDocumentsLabel_.caption = u"My Documents";
  myDocumentsLabel_.SetPosition(storageList_.x - SkinScaled(3), storageList_.y - SkinScaled(13));
  for (Label* label : {&myDocumentsLabel_, &savedWhereLabel_, &buttonHintLabel_})
    label->textColor = kToolHelpColor;

  // A shot taken before the screen is ever shown, or without a settings
  // file, still goes where the screen says it goes.
  UpdateFolder();
}

void CaptureScreen::ShowIndex() {
  indexBox_.caption = IndexText(screenshotIndex_);
  indexBox_.MoveCaretToEnd();
}

void CaptureScreen::OnEnter() {
  ShowIndex();
  if (gMenuBar != nullptr) {
    gMenuBar->SetMode(MenuMode::FinanceAndScreenshots);
    // The screen has no action: the last program's title would offer one.
    gMenuBar->SetActionCaption(u"");
  }
  gInputPadHidden = false;
}

void CaptureScreen::OnLeave() {}

bool CaptureScreen::OnPenDown(const Point& point) {
  if (fileNameBox_.OnPenDown(point)) return true;
  if (storageList_.OnPenDown(point)) {
    CreateFolders();
    return true;
  }
  if (multipleCapturesBox_.OnPenDown(point)) return true;
  return indexBox_.OnPenDown(point);
}

bool CaptureScreen::OnPenUp(const Point& point) {
  // The check box toggles on the press; its release only ends the press.
  multipleCapturesBox_.OnPenUp(point);
  return storageList_.OnPenUp(point);
}

bool CaptureScreen::OnPenMove(const Point& point) { return storageList_.OnPenMove(point); }

// At the work area's foot the file-name box would lie over the hints on a
// landscape screen, and the keyboard would leave it no room at all: there
// it follows the index box, and the two hints follow it as far as the room
// the shell leaves this frame holds them, each left out while it does not.
void CaptureScreen::PlaceForLandscape(const Rect& workArea) {
  fileNameBox_.SetPosition(workArea.left, indexBox_.GetRect().bottom + SkinScaled(kLandscapeBoxGap));
  savedWhereLabel_.SetPosition(savedWhereLabel_.x, fileNameBox_.GetRect().bottom + SkinScaled(kLandscapeHintGap));
  const int32_t savedWhereBottom = savedWhereLabel_.y + LabelHeight(savedWhereLabel_);
  buttonHintLabel_.SetPosition(buttonHintLabel_.x, savedWhereBottom + SkinScaled(kLandscapeHintGap));
  savedWhereShown_ = savedWhereBottom <= workArea.bottom;
  buttonHintShown_ = savedWhereShown_ && buttonHintLabel_.y + LabelHeight(buttonHintLabel_) <= workArea.bottom;
}

void CaptureScreen::Draw(const Rect& workArea) {
  // The screen offers no names: a pop-up left open by another program goes.
  if (gKeyPad != nullptr && gKeyPad->IsPopupOpen()) gKeyPad->ClosePopup();
  multipleCapturesBox_.Draw();
  DrawVLine(SkinScaled(120), gSkinSpacing, indexBox_.y, kToolRuleColor);
  indexBox_.Draw();
  screenshotIndex_ = TextToInt(indexBox_.GetText());
  // The icon is wider than the hint's gap in either font: the gap is
  // widened to hold it.
  Sprite* icons = IconButton::GetIconSkin();
  buttonHintLabel_.caption = TextWithRoomForPicture(buttonHintLabel_, kButtonHint, FrameWidth(icons));
  if (gLandscape) PlaceForLandscape(workArea);
  if (!gLandscape) fileNameBox_.SetPosition(workArea.left, workArea.bottom - fileNameBox_.GetHeight());
  fileNameBox_.Draw();
  if (savedWhereShown_) savedWhereLabel_.Draw();
  if (buttonHintShown_) {
    buttonHintLabel_.Draw();
    const int32_t iconY = gLandscape ? buttonHintLabel_.y - SkinScaled(kIconAboveHint) : SkinPick(114, 228);
    DrawImageFrame(icons, PictureInGapX(buttonHintLabel_, FrameWidth(icons), SkinPick(182, 348)), iconY,
                   kButtonConfigIcon);
  }
  myDocumentsLabel_.Draw();
  // Last, so that its open panel lies over everything else.
  storageList_.Draw();
  UpdateFolder();
}

}  // namespace qm
