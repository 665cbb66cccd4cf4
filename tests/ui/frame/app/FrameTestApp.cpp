// A small program on the application frame, so that the frame and both
// backends run for real in the tests. It draws a fixed picture that shows
// what input it received:
// - a dark blue background;
// - the stylus: a yellow 8x8 square at the pen while it is down, a green one
//   where it was last lifted;
// - one 4x4 square per key press along the top row, coloured by the key,
//   with a white square below it (y 13) when Shift was held and a magenta
//   one (y 19) when Caps Lock was on as the press was handled;
// - one red 4x4 square per resume along the second row.
// - a cyan 4x4 square at (1, 25) once "v" pasted back exactly the glyph text
//   that "k" copied.
// The key "q" ends the run through RequestExit.

#include <cstdio>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "ui/frame/AppFrame.h"
#ifdef QM_WITH_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

constexpr uint32_t kBackground = 0x00602010;  // 0x00BBGGRR
constexpr uint32_t kPenDown = 0x0000FFFF;
constexpr uint32_t kPenUp = 0x0000FF00;
constexpr uint32_t kResumed = 0x000000FF;
constexpr uint32_t kShiftHeld = 0x00FFFFFF;
constexpr uint32_t kCapsOn = 0x00FF00FF;
constexpr uint32_t kPasted = 0x00FFFF00;
// 2 pi theta, squared, root, reciprocal: glyphs that travel as Unicode.
constexpr char16_t kCopiedText[] = u"2\u00ED\u00E5\u0085\u0087\u0086";

uint32_t KeyColor(uint32_t key) { return 0x00808080u | ((key * 0x1F3Du) & 0x007F7F7Fu); }

class FrameTestApp : public qm::AppFrame {
public:
  using AppFrame::AppFrame;

  qm::KitStatus CreateResources(qm::KitDisplay&, void*) override { return qm::kKitOk; }
  qm::KitStatus CreateDisplayResources(qm::KitDisplay&, void*) override { return qm::kKitOk; }

  qm::KitStatus DrawFrame(qm::KitSurface& back, uint32_t) override {
    back.FillArea(nullptr, kBackground);
    for (size_t i = 0; i < keys_.size(); ++i) {
      const int32_t x = static_cast<int32_t>(6 * i) + 1;
      Square(back, x, 1, 4, KeyColor(keys_[i].key));
      if (keys_[i].shift) Square(back, x, 13, 4, kShiftHeld);
      if (keys_[i].caps) Square(back, x, 19, 4, kCapsOn);
    }
    for (int i = 0; i < resumes_; ++i) Square(back, 6 * i + 1, 7, 4, kResumed);
    if (pastedBack_) Square(back, 1, 25, 4, kPasted);
    if (hasLift_) Square(back, liftX_ - 4, liftY_ - 4, 8, kPenUp);
    if (penDown_) Square(back, penX_ - 4, penY_ - 4, 8, kPenDown);
    return qm::kKitOk;
  }

  qm::KitStatus OnKeyPress(uint32_t key, const qm::KeyList&) override {
    if (key == 'Q') RequestExit();
    if (key == 'K') qm::platform::CopyTextToClipboard(kCopiedText);
    if (key == 'V') pastedBack_ = qm::platform::PasteTextFromClipboard() == kCopiedText;
    using namespace qm::platform;
    keys_.push_back({key, (GetKeyState(kVkShift) & 0x8000) != 0, (GetKeyState(kVkCapital) & kKeyStateToggled) != 0});
    return qm::kKitOk;
  }
  qm::KitStatus OnResume() override {
    ++resumes_;
    return qm::kKitOk;
  }
  qm::KitStatus OnPenDown(int32_t x, int32_t y) override {
    penDown_ = true;
    penX_ = x;
    penY_ = y;
    return qm::kKitOk;
  }
  qm::KitStatus OnPenMove(int32_t x, int32_t y) override {
    penX_ = x;
    penY_ = y;
    return qm::kKitOk;
  }
  qm::KitStatus OnPenUp(int32_t x, int32_t y) override {
    penDown_ = false;
    hasLift_ = true;
    liftX_ = x;
    liftY_ = y;
    return qm::kKitOk;
  }

private:
  static void Square(qm::KitSurface& back, int32_t x, int32_t y, int32_t size, uint32_t color) {
    const qm::Rect rect{x, y, x + size, y + size};
    back.FillArea(&rect, color);
  }

  struct Press {
    uint32_t key;
    bool shift;
    bool caps;
  };
  std::vector<Press> keys_;
  int resumes_ = 0;
  bool pastedBack_ = false;
  bool penDown_ = false;
  bool hasLift_ = false;
  int32_t penX_ = 0, penY_ = 0, liftX_ = 0, liftY_ = 0;
};

}  // namespace

int main() {
#ifdef QM_WITH_SDL
  qm::platform::InstallSdlBackend();
#endif
  qm::AppFrameConfig config;
  config.instance = qm::ProgramInstance();
  config.title = u"FrameTest";
  config.framesPerSecond = 40;
  config.displayFlags = 0x8020;
  config.orientationMode = 1;
  config.requestedWidth = 480;
  config.requestedHeight = 640;
  config.icon = 108;
  FrameTestApp app(config);
  const int status = app.Run();
  return status == 0 ? 0 : 1;
}
