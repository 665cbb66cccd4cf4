#include "ui/dialogs/SaveDialog.h"

#include "ui/dialogs/DialogLayout.h"
#include "ui/files/FileHelpers.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/text/TextRenderer.h"
#include "ui/widget/ScopedFlag.h"

namespace qm {

namespace {

constexpr uint32_t kMessageColor = 0x0000FF;  // red

// Where the box, the message line and the buttons stand (small-skin
// units). In portrait they are stacked above the keyboard. A landscape
// keyboard stands on the menu bar and leaves only a band under the program
// bar: the buttons stand in a column right of the box, the message under
// the box.
struct DialogPlaces {
  int32_t nameBoxY, messageY;
  int32_t saveX, saveY;
  // Portrait: the right end of "Cancel" on the buttons' row; landscape:
  // the top of "Cancel" under "Save".
  int32_t cancelRight, cancelY;
};
constexpr DialogPlaces kPortraitPlaces{70, 100, 40, 136, 240 - 40, 136};
constexpr DialogPlaces kLandscapePlaces{34, 54, 250, 20, 0, 42};
const DialogPlaces& Places() { return gLandscape ? kLandscapePlaces : kPortraitPlaces; }
constexpr int32_t kInvalidMessageX = 6;
constexpr int32_t kQuestionMessageX = 50;
constexpr std::u16string_view kReplaceQuestion = u"This file already exists.\nDo you want to replace it?";

// "." and ".." name the folder itself or its parent, never a file, and an
// empty name would save as the bare extension.
bool IsSavableName(std::u16string_view name) {
  return IsValidFileName(name) && !name.empty() && name != u"." && name != u"..";
}

}  // namespace

SaveDialog::SaveDialog() {
  message.textColor = kMessageColor;
  message.centred = false;
  saveButton.caption = u"Save";
  cancelButton.caption = u"Cancel";
}

SaveDialog::~SaveDialog() {
  if (open) Close();
}

void SaveDialog::Open() {
  // A save killed halfway in an earlier run left its temporary in the
  // folder; it goes before the folder is offered, not at the next save.
  if (!folder.empty()) RemoveStaleTemporariesInDataDirectory(folder);
  ReturnToSaveAndCancel();
  nameBox.Clear();
  nameBox.SetPosition(0, DialogUnits(Places().nameBoxY));
  message.SetPosition(message.x, DialogUnits(Places().messageY));
  previousFocus.Keep(gFocusedTextBox);
  SetFocusedTextBox(&nameBox);
  accepted = false;
  open = true;
  gModalActive = true;
}

void SaveDialog::Close() {
  SetFocusedTextBox(previousFocus.Take());
  open = false;
  gModalActive = false;
}

bool SaveDialog::Asking() const { return saveButton.caption == u"Yes"; }

void SaveDialog::ReturnToSaveAndCancel() {
  saveButton.caption = u"Save";
  cancelButton.caption = u"Cancel";
  message.caption.clear();
}

void SaveDialog::ForgetStaleQuestion() {
  if (Asking() && nameBox.GetText() != askedName_) ReturnToSaveAndCancel();
}

void SaveDialog::Draw() {
  if (!open) return;
  ForgetStaleQuestion();
  ScopedFlag lifted(gModalActive, false, open);
  DrawExtras();
  saveButton.FitToSkin();
  cancelButton.FitToSkin();
  const DialogPlaces& places = Places();
  saveButton.SetPosition(DialogUnits(places.saveX), DialogUnits(places.saveY));
  if (gLandscape) {
    cancelButton.SetPosition(saveButton.x, DialogUnits(places.cancelY));
  } else {
    cancelButton.SetPosition(DialogUnits(places.cancelRight) - cancelButton.GetWidth(), DialogUnits(places.cancelY));
  }
  if (gTextRenderer != nullptr) gTextRenderer->DrawMarkup(u"File Name", DialogUnits(5), nameBox.y - gTextRenderer->GetLineHeight());
  nameBox.Draw();
  message.Draw();
  saveButton.Draw();
  cancelButton.Draw();
  DrawKeyboard();
}

bool SaveDialog::OnPenDown(const Point& point) {
  if (!open) return false;
  ForgetStaleQuestion();
  ScopedFlag lifted(gModalActive, false, open);
  if (!OnPenDownExtras(point) && !saveButton.OnPenDown(point) && !cancelButton.OnPenDown(point) &&
      !nameBox.OnPenDown(point))
    OfferKeyboardPenDown(point);
  return true;
}

bool SaveDialog::OnPenUp(const Point& point) {
  if (!open) return false;
  ForgetStaleQuestion();
  ScopedFlag lifted(gModalActive, false, open);
  if (OnPenUpExtras(point)) return true;
  if (saveButton.OnPenUp(point)) return OnSaveClicked();
  if (cancelButton.OnPenUp(point)) {
    if (cancelButton.caption == u"No") {
      ReturnToSaveAndCancel();
    } else {
      Close();
    }
    return true;
  }
  OfferKeyboardPenUp(point);
  return false;
}

bool SaveDialog::OnSaveClicked() {
  const std::u16string& name = nameBox.GetText();
  fullPath.clear();
  if (!folder.empty()) fullPath += folder + u"\\";
  fullPath += name;
  if (!extension.empty()) fullPath += u"." + extension;
  if (IsSavableName(name)) {
    bool ask = false;
    // The question is asked first, so Yes confirms the file it named.
    if (!CheckOverwrite(ask) || Asking()) {
      Close();
      accepted = true;
      return true;
    }
    if (ask) {
      saveButton.caption = u"Yes";
      cancelButton.caption = u"No";
      askedName_ = name;
    }
  } else {
    message.x = DialogUnits(kInvalidMessageX);
    message.caption = kInvalidFileNameMessage;
  }
  fullPath.clear();
  return true;
}

bool SaveDialog::CheckOverwrite(bool& ask) {
  message.x = DialogUnits(kQuestionMessageX);
  ask = true;
  if (!ExistsInDataDirectory(fullPath)) return false;
  message.caption = kReplaceQuestion;
  return true;
}

// The keyboard stands where the shell put it. The dialog needs it whatever
// the current program or the user did with the pad, so it is shown and
// unfolded for the dialog's calls only.
class KeyboardLent {
public:
  explicit KeyboardLent(Keyboard& keyboard)
      : shown_(keyboard.active, true), notHidden_(gInputPadHidden, false), notFolded_(gInputPadCollapsed, false) {}

private:
  ScopedFlag shown_;
  ScopedFlag notHidden_;
  ScopedFlag notFolded_;
};

void SaveDialog::DrawKeyboard() {
  if (gKeyboard == nullptr) return;
  KeyboardLent lent(*gKeyboard);
  gKeyboard->Draw();
}

bool SaveDialog::OfferKeyboardPenDown(const Point& point) {
  if (gKeyboard == nullptr) return false;
  KeyboardLent lent(*gKeyboard);
  return gKeyboard->OnPenDown(point);
}

void SaveDialog::OfferKeyboardPenUp(const Point& point) {
  if (gKeyboard == nullptr) return;
  KeyboardLent lent(*gKeyboard);
  gKeyboard->OnPenUp(point);
}

}  // namespace qm
