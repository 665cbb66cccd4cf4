/*
 * Lays out and runs the button-configuration screen. The constructor places the command list, the
 * close-action list, the help labels and the close-box picture from one of two coordinate tables
 * chosen by gLandscape, scaled for the skin. Draw adds the rules and a "Button: " line under each
 * command. Key presses edit keyCodes_, which the Serialize methods pass through DataFile and the
 * Key accessors report. Places() rereads gLandscape on each call, so the lines placed by Draw
 * match the constructor's items only while gLandscape is unchanged.
 */
#include "tools/buttons/ButtonConfigScreen.h"

#include "tools/common/PictureInGap.h"
#include "tools/common/ToolColors.h"
#include "ui/draw/Draw.h"
#include "ui/files/DataFile.h"
#include "ui/skin/SkinScale.h"

namespace qm {

namespace {

// Small-skin coordinates; each use passes through SkinScaled or SkinPick for the loaded skin.
constexpr int32_t kCommandX = 90;
constexpr int32_t kCommandTop = 44;
constexpr int32_t kCommandPitch = 25;
constexpr int32_t kCloseActionX = 155;
constexpr int32_t kCloseActionY = 272;
constexpr int32_t kButtonLineX = 10;

// Indices of the two close-action items, in the order the constructor adds them.
constexpr int32_t kCloseAction = 0;
constexpr int32_t kMinimizeAction = 1;

// Where the screen's parts stand, top to bottom (small-skin units).
struct ButtonPlaces {
  int32_t commandTop, commandPitch;
  int32_t firstRule, navigateHelp, bindHelp, secondRule;
  // "Minimize" stands under "Close", or beside it.
  int32_t closeX, closeY, minimizeX, minimizeY;
  // The second rule's VGA value where it is not the small one doubled.
  int32_t vgaSecondRule;
};
// In portrait, Minimize sits one command pitch under Close: x 155, y 272 + 25 = 297 in small
// units.
constexpr ButtonPlaces kPortraitPlaces{kCommandTop, kCommandPitch, 170, 174, 214, 242,
                                       kCloseActionX, kCloseActionY, kCloseActionX, kCloseActionY + kCommandPitch, 460};
// A landscape screen is 80 (160) pixels lower than the portrait layout, and
// the close action stood below its foot: the commands closer together, the
// help and the close action under them, "Close" and "Minimize" on one row.
constexpr ButtonPlaces kLandscapePlaces{42, 20, 144, 148, 174, 190, 90, 212, 170, 212, 380};
// Read on every call, so the constructor, ButtonLinePosition and Draw each follow gLandscape as it
// is at that moment.
const ButtonPlaces& Places() { return gLandscape ? kLandscapePlaces : kPortraitPlaces; }

}  // namespace

ButtonConfigScreen::ButtonConfigScreen() {
  const ButtonPlaces& places = Places();
  // Command i's item goes at commandTop + i * commandPitch, so in portrait the five land at 44,
  // 69, 94, 119 and 144 before scaling.
  for (int32_t i = 0; i < commandCount_; ++i)
    commandList_.AddButton(std::u16string(kButtonCommandCaptions[i]), SkinScaled(kCommandX),
                           SkinScaled(places.commandTop + places.commandPitch * i));
  commandList_.SetSelection(kCommandTakeScreenshot);

  closeActionList_.AddButton(u"Close", SkinScaled(places.closeX), SkinScaled(places.closeY));
  closeActionList_.AddButton(u"Minimize", SkinScaled(places.minimizeX), SkinScaled(places.minimizeY));
  closeActionList_.SetSelection(kCloseAction);

  titleLabel_.caption = u"Button Configuration";
  titleLabel_.SetPosition(SkinScaled(5), SkinScaled(25));
  navigateHelpLabel_.caption = u"Press up and down on your navigation pad to select different button commands.";
  navigateHelpLabel_.SetPosition(SkinScaled(5), SkinScaled(places.navigateHelp));
  bindHelpLabel_.caption = u"Press a button to configure it to that command.";
  bindHelpLabel_.SetPosition(SkinScaled(5), SkinScaled(places.bindHelp));
  // The gap in the text is where the close box's picture goes.
  closeHelpLabel_.caption = u"Set the close button      to minimize or close Quenmoral.";
  // The close help and its picture hang 20 and 24 small units above the Close item's laid-out y,
  // so they follow whichever row the table gave it.
  const int32_t closeY = closeActionList_.items[kCloseAction].y;
  closeHelpLabel_.SetPosition(SkinScaled(5), closeY - SkinScaled(20));
  // The picture's width and a per-skin value, 116 small or 216 VGA, go to PictureInGapX to find
  // its x.
  closePicture_.SetPosition(PictureInGapX(closeHelpLabel_, closePicture_.GetWidth(), SkinPick(116, 216)),
                            closeY - SkinScaled(24));
}

std::u16string ButtonConfigScreen::ButtonLineText(int32_t command, const KeyList& keys) const {
  std::u16string text = u"Button: ";
  // A command outside 0..count-1 gets only the prefix, with no read past keyCodes_.
  if (command >= 0 && command < commandCount_) text += HardwareKeyName(keyCodes_[command], keys);
  return text;
}

Point ButtonConfigScreen::ButtonLinePosition(int32_t command) const {
  // Measured from item 0's laid-out y plus two small units per line, e.g. portrait command 2 is
  // item 0's y plus SkinScaled(2 + 25 * 2) = SkinScaled(52).
  return Point{SkinScaled(kButtonLineX), commandList_.items[0].y + SkinScaled(2 + Places().commandPitch * command)};
}

void ButtonConfigScreen::Draw(const KeyList& keys) {
  // Fixed rules at 22 and 36 small units, with the title at 25 between them.
  DrawHLineAcross(SkinScaled(22), kToolRuleColor);
  DrawHLineAcross(SkinScaled(36), kToolRuleColor);
  titleLabel_.Draw();
  commandList_.Draw();
  for (int32_t i = 0; i < commandCount_; ++i) {
    const Point at = ButtonLinePosition(i);
    // One label serves all five lines, so its caption and position are set again before each draw.
    buttonLabel_.caption = ButtonLineText(i, keys);
    buttonLabel_.SetPosition(at.x, at.y);
    buttonLabel_.Draw();
  }
  const ButtonPlaces& places = Places();
  DrawHLineAcross(SkinScaled(places.firstRule), kToolRuleColor);
  navigateHelpLabel_.Draw();
  bindHelpLabel_.Draw();
  // SkinPick rather than SkinScaled: on VGA the portrait rule is drawn at 460, not 242 doubled to
  // 484; in landscape, 380 equals 190 doubled.
  DrawHLineAcross(SkinPick(places.secondRule, places.vgaSecondRule), kToolRuleColor);
  closePicture_.Draw();
  closeHelpLabel_.Draw();
  closeActionList_.Draw();
}

bool ButtonConfigScreen::OnPenDown(const Point& point) {
  if (commandList_.OnPenDown(point)) return true;
  return closeActionList_.OnPenDown(point);
}

// A pen-up is never reported as taken.
bool ButtonConfigScreen::OnPenUp(const Point&) { return false; }

void ButtonConfigScreen::OnKeyDown(uint32_t key, const KeyList& keys) {
  // Unbinding comes first: pressing A with command 3 selected, when A was on command 0, clears
  // command 0 and then binds 3.
  for (int32_t i = 0; i < commandCount_; ++i)
    if (static_cast<uint32_t>(keyCodes_[i]) == key) keyCodes_[i] = 0;
  const int32_t selected = commandList_.GetSelected();
  if (key == keys.up) {
    // The selection stops at both ends of the list instead of wrapping.
    if (selected > 0) commandList_.SetSelection(selected - 1);
  } else if (key == keys.down) {
    if (selected < commandCount_ - 1) commandList_.SetSelection(selected + 1);
  } else if (IsBindableKey(key, keys) && selected >= 0) {
    keyCodes_[selected] = static_cast<int>(key);
  }
}

bool ButtonConfigScreen::CloseMinimizes() const { return closeActionList_.GetSelected() == kMinimizeAction; }

void ButtonConfigScreen::SetCloseActionClose() { closeActionList_.SetSelection(kCloseAction); }

void ButtonConfigScreen::SetCloseActionMinimize() { closeActionList_.SetSelection(kMinimizeAction); }

void ButtonConfigScreen::TransferKeys(DataFile& file, int32_t first, int32_t end) {
  // Commands first to end - 1, one int each, through TransferInt on the stored code.
  for (int32_t i = first; i < end; ++i) file.TransferInt(keyCodes_[i]);
}

void ButtonConfigScreen::SerializeFirstKeys(DataFile& file) { TransferKeys(file, 0, 4); }

// With five commands this covers only keyCodes_[4].
void ButtonConfigScreen::SerializeRemainingKeys(DataFile& file) { TransferKeys(file, 4, commandCount_); }

}  // namespace qm
