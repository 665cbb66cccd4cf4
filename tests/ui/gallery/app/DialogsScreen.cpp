/*
 * Builds a screen of five launch buttons, an answer label, a focused text box, a keyboard and
 * three dialogs that share the kFolder data folder. While a dialog is open, every pen event goes
 * to it, checked in the order save, browser, prompt; otherwise the keyboard gets the pen first and
 * then the launch buttons. A pen up on a launcher opens its dialog or folds the pad, and the pen
 * up that closes a dialog writes what it returned into the answer label. The keyboard is published
 * through gKeyboard, and the destructor withdraws it and clears the folded-pad flag.
 */
#include "DialogsScreen.h"

#include <array>

#include "DialogsLayout.h"
#include "platform/FileStream.h"
#include "ui/controls/Label.h"
#include "ui/controls/TextButton.h"
#include "ui/dialogs/FileBrowser.h"
#include "ui/dialogs/PromptBox.h"
#include "ui/dialogs/SaveDialog.h"
#include "ui/files/FileHelpers.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/skin/SkinScale.h"
#include "ui/textbox/TextBox.h"
#include "ui/widget/InputState.h"

namespace qm::gallery {

namespace {

using namespace dialogs;

// An accepted save writes its file as a program's document transfer would.
bool WriteDocument(const std::u16string& path) {
  DataStream stream = OpenInDataDirectory(path, platform::FileMode::Write);
  // The || stops at a stream that failed to open, so Write is never called on it; a failed open or
  // write returns false without closing.
  if (!stream || !stream->Write(std::string_view(kSavedBytes))) return false;
  return CloseStream(stream);
}

class DialogsScreen : public GalleryScreen {
public:
  DialogsScreen(int32_t, int32_t screenHeight) {
    // The screen's own box has the focus; the save dialog gives it back.
    SetFocusedTextBox(&document_);
    // The box sits 20 small-skin pixels below the answer line: y 90 on the small skin and 180 when
    // doubled.
    document_.SetPosition(0, SkinScaled(kAnswerY) + SkinScaled(20));
    // The folder is created up front, so the save dialog and the browser have somewhere to write
    // and list.
    CreateDataDirectory(kFolder);
    const std::array<std::pair<TextButton*, const char16_t*>, 5> launchers{
        {{&saveLaunch_, kSaveCaption}, {&browseLaunch_, kBrowseCaption}, {&askLaunch_, kAskCaption},
         {&okLaunch_, kOkCaption}, {&foldLaunch_, kFoldCaption}}};
    for (const auto& [button, text] : launchers) button->caption = text;
    saveLaunch_.SetPosition(SkinScaled(kSaveX), SkinScaled(kLaunchY));
    browseLaunch_.SetPosition(SkinScaled(kBrowseX), SkinScaled(kLaunchY));
    askLaunch_.SetPosition(SkinScaled(kAskX), SkinScaled(kLaunchY));
    okLaunch_.SetPosition(SkinScaled(kOkX), SkinScaled(kLaunchY));
    foldLaunch_.SetPosition(SkinScaled(kFoldX), SkinScaled(kFoldY));
    answer_.centred = false;
    answer_.SetPosition(SkinScaled(kAnswerX), SkinScaled(kAnswerY));
    // Both dialogs get the same folder and extension, so the browser lists the files that the save
    // dialog writes.
    save_.folder = browser_.folder = kFolder;
    save_.extension = browser_.extension = kExtension;
    browser_.caption = kBrowserTitle;
    prompt_.y = SkinScaled(kPromptY);
    // Unlike the keyboard screen, no menu-bar gap is left: the keyboard's bottom edge is the
    // screen's.
    keyboard_.SetPosition(0, screenHeight - keyboard_.GetHeight());
    gKeyboard = &keyboard_;
  }
  ~DialogsScreen() override {
    // The global is cleared only if it still points here, in case another keyboard has replaced
    // it.
    if (gKeyboard == &keyboard_) gKeyboard = nullptr;
    // The Fold button is the only thing that sets this flag, so it is reset here and the next
    // screen starts with the pad unfolded.
    gInputPadCollapsed = false;
  }

  void Draw() override {
    for (TextButton* button : Launchers()) button->Draw();
    answer_.Draw();
    // A screen's boxes live in lists that stay hidden under a dialog.
    if (!gModalActive) document_.Draw();
    // As the shell draws it: not while a dialog is open or the pad folded.
    keyboard_.Draw();
    // The dialogs are drawn after everything else, so an open one comes out on top.
    save_.Draw();
    browser_.Draw();
    prompt_.Draw();
  }

  void OnPenDown(const Point& point) override {
    // While a dialog is open the launchers and the keyboard get no pen down.
    if (save_.IsOpen()) {
      save_.OnPenDown(point);
    } else if (browser_.IsOpen()) {
      browser_.OnPenDown(point);
    } else if (prompt_.IsShown()) {
      prompt_.OnPenDown(point);
    } else if (!keyboard_.OnPenDown(point)) {
      for (TextButton* button : Launchers())
        if (button->OnPenDown(point)) break;
    }
  }

  void OnPenUp(const Point& point) override {
    if (save_.IsOpen()) {
      save_.OnPenUp(point);
      // IsOpen is checked again after the pen up, so only the tap that closes the dialog triggers
      // AnswerSave, and only once.
      if (!save_.IsOpen()) AnswerSave();
      return;
    }
    if (browser_.IsOpen()) {
      // OnPenUp returns true when the browser finishes; an empty resultPath means no file was
      // picked.
      if (browser_.OnPenUp(point))
        answer_.caption = browser_.resultPath.empty() ? std::u16string(kNoFileText) : OpenedText(browser_.resultPath);
      return;
    }
    if (prompt_.IsShown()) {
      if (prompt_.OnPenUp(point)) answer_.caption = prompt_.WasAccepted() ? kYesText : kNoText;
      return;
    }
    // The keyboard takes the pen up before any launcher can.
    if (keyboard_.OnPenUp(point)) return;
    if (saveLaunch_.OnPenUp(point)) {
      save_.Open();
    } else if (browseLaunch_.OnPenUp(point)) {
      browser_.Open();
    } else if (askLaunch_.OnPenUp(point)) {
      ShowPrompt(PromptBox::kYesNo, kAskMessage);
    } else if (okLaunch_.OnPenUp(point)) {
      ShowPrompt(PromptBox::kOk, kOkMessage);
    } else if (foldLaunch_.OnPenUp(point)) {
      gInputPadCollapsed = true;
    }
  }

  // Desktop keys type into the focused box, the dialog's name box while it
  // is open.
  bool OnKeyDown(uint32_t key, const KeyList& keys) override {
    // Keys are handled only while the save dialog is open; returning false otherwise lets the
    // program's "q" end the run.
    if (!save_.IsOpen()) return false;
    FocusedKeyDown(key, keys, false);
    return true;
  }

private:
  // The order matches the launchers list in the constructor.
  std::array<TextButton*, 5> Launchers() {
    return {&saveLaunch_, &browseLaunch_, &askLaunch_, &okLaunch_, &foldLaunch_};
  }
  void ShowPrompt(int32_t mode, const char16_t* message) {
    prompt_.mode = mode;
    prompt_.caption = message;
    prompt_.Show();
  }
  void AnswerSave() {
    if (!save_.WasAccepted()) {
      answer_.caption = kCancelledText;
    } else if (WriteDocument(save_.fullPath)) {
      answer_.caption = SavedText(save_.fullPath);
    }
  }

  TextBox document_;
  TextButton saveLaunch_, browseLaunch_, askLaunch_, okLaunch_, foldLaunch_;
  Label answer_;
  Keyboard keyboard_;
  SaveDialog save_;
  FileBrowser browser_;
  PromptBox prompt_;
};

}  // namespace

std::unique_ptr<GalleryScreen> MakeDialogsScreen(int32_t screenWidth, int32_t screenHeight) {
  return std::make_unique<DialogsScreen>(screenWidth, screenHeight);
}

}  // namespace qm::gallery
