/*
 * Drives an SDL2 window as the desktop Backend. Open starts the video subsystem, refuses drivers
 * that show nothing, and creates a hidden window scaled by screen.scale, a renderer, and a
 * streaming RGB565 texture at the screen's own size. Present uploads each frame to that texture
 * and stretches it over the window, while Poll turns queued SDL events into window messages posted
 * to the sink. Close, also run by the destructor, releases everything. InstallSdlBackend registers
 * the factory that makes this backend.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/KeyState.h"
#include "platform/Utf8.h"
#include "platform/sdl/SdlKeyMap.h"

namespace qm::platform {

namespace {

std::string ToUtf8(const std::u16string& text) { return EncodeUtf8(text).value_or("?"); }

void ReportNoDisplay(const std::string& reason) {
  std::fprintf(stderr, "Could not open display.\n%s.\nSet QUENMORAL_HEADLESS=1 to run without a window.\n",
               reason.c_str());
}

// SDL falls back to drivers that show nothing when no display is reachable; a
// program started that way would run unseen for ever. They are used only when
// SDL_VIDEODRIVER names them.
bool IsDisplayDriverAcceptable() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (!current) return false;
  const std::string driver = current;
  if (driver != "offscreen" && driver != "dummy") return true;
  // SDL_VIDEODRIVER may list several drivers separated by commas; each entry is compared in turn,
  // and the current driver is accepted only when one entry equals it exactly, e.g. "x11,offscreen"
  // accepts offscreen.
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (!requested) return false;
  std::string list = requested;
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, driver) == 0) return true;
    start = end + 1;
  }
  return false;
}

class SdlBackend : public Backend {
public:
  ~SdlBackend() override { Close(); }

  bool Open(const std::u16string& title, const ScreenConfig& screen) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      ReportNoDisplay(SDL_GetError());
      return false;
    }
    // Set as soon as the subsystem is up so that Close quits it again even when a later step of
    // Open fails; the destructor calls Close, so objects made before a failure are released.
    videoStarted_ = true;
    if (!IsDisplayDriverAcceptable()) {
      const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
      ReportNoDisplay("no desktop display was found, and SDL's \"" + driver +
                      "\" driver shows nothing (set SDL_VIDEODRIVER=" + driver + " to use it all the same)");
      return false;
    }
    screen_ = screen;
    // The window is created hidden at the screen size times scale, e.g. 240x320 at scale 2 gives
    // 480x640; Show or Raise makes it visible.
    window_ = SDL_CreateWindow(ToUtf8(title).c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               screen.width * screen.scale, screen.height * screen.scale, SDL_WINDOW_HIDDEN);
    if (!window_) {
      std::fprintf(stderr, "Cannot create the window: %s\n", SDL_GetError());
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_ || !CreateTexture()) {
      std::fprintf(stderr, "Cannot draw into the window: %s\n", SDL_GetError());
      return false;
    }
    // Seeds the held and toggled key state from the keyboard as it is at open, since keys already
    // down sent no messages.
    SyncModifierKeys();
    return true;
  }

  void Close() override {
    // Released texture, renderer, then window, and nulled, so Close may run twice, once explicitly
    // and once from the destructor.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }

  void Poll(MessageSink& sink) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, sink);
  }

  // With a null event SDL only waits until one arrives or ms pass, leaving it queued for the next
  // Poll.
  void Wait(uint32_t ms) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)); }

  void Present(const uint16_t* pixels, int width, int height) override {
    // Frames of another size, or arriving with no texture, are dropped; each row holds width
    // 16-bit values, hence the pitch, and the copy with null rectangles stretches the texture over
    // the whole window.
    if (!texture_ || width != screen_.width || height != screen_.height) return;
    SDL_UpdateTexture(texture_, nullptr, pixels, width * static_cast<int>(sizeof(uint16_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void Show() override {
    if (window_) SDL_ShowWindow(window_);
  }
  void Minimize() override {
    if (window_) SDL_MinimizeWindow(window_);
  }
  void Raise() override {
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
  }
  bool IsMinimized() const override {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  void ShowErrorBox(const std::u16string& caption, const std::u16string& text) override {
    const std::string utf8Caption = ToUtf8(caption), utf8Text = ToUtf8(text);
    // A nonzero result from SDL means no box was shown; the message then goes to stderr.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8Caption.c_str(), utf8Text.c_str(), window_) != 0)
      std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
  }

  bool WriteClipboard(const std::string& utf8) override { return SDL_SetClipboardText(utf8.c_str()) == 0; }

  std::optional<std::string> ReadClipboard() override {
    // No clipboard text gives an empty string, and nullopt comes only when SDL reports text but
    // cannot return it. SDL allocates the copy, so it is freed with SDL_free.
    if (!SDL_HasClipboardText()) return std::string();
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy = text;
    SDL_free(text);
    return copy;
  }

  bool TakeSurfacesLost() override {
    // Read and clear: each loss is reported once.
    const bool lost = surfacesLost_;
    surfacesLost_ = false;
    return lost;
  }

private:
  static void SyncModifierKeys() {
    const SDL_Keymod mod = SDL_GetModState();
    SetKeyHeld(kVkShift, (mod & KMOD_SHIFT) != 0);
    SetKeyHeld(kVkControl, (mod & KMOD_CTRL) != 0);
    SetKeyToggled(kVkCapital, (mod & KMOD_CAPS) != 0);
  }

  bool CreateTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, screen_.width,
                                 screen_.height);
    return texture_ != nullptr;
  }

  // Window pixels back to screen pixels, kept on the screen.
  MessageData ScreenPoint(int x, int y) const {
    // Integer division by scale, then clamping: at scale 2, window x 479 gives 239, and a drag to
    // x -3 gives -1, which is clamped to 0.
    x = std::clamp(x / screen_.scale, 0, screen_.width - 1);
    y = std::clamp(y / screen_.scale, 0, screen_.height - 1);
    return PackPoint(x, y);
  }

  void SetActive(bool active, MessageSink& sink) {
    // Posts only on a change; active_ starts true, so the first SHOWN event posts nothing.
    if (active == active_) return;
    active_ = active;
    sink.Post(kWmActivate, active ? kWaActive : kWaInactive, 0);
  }

  void Translate(const SDL_Event& event, MessageSink& sink) {
    switch (event.type) {
      case SDL_QUIT:
        sink.Post(kWmSysCommand, kScClose, 0);
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: sink.Post(kWmSysCommand, kScClose, 0); break;
          // Losing the keyboard focus alone leaves the program active.
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: SetActive(false, sink); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN: SetActive(true, sink); break;
          // Keys pressed or Caps Lock turned in another window sent no
          // messages here.
          case SDL_WINDOWEVENT_FOCUS_GAINED: SyncModifierKeys(); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          stylusDown_ = true;
          sink.Post(kWmLButtonDown, 0, ScreenPoint(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // An up is posted only after a down seen here, so a press begun outside the window never
        // sends a lone button-up.
        if (event.button.button == SDL_BUTTON_LEFT && stylusDown_) {
          stylusDown_ = false;
          sink.Post(kWmLButtonUp, 0, ScreenPoint(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // A stylus moves only while it touches the screen.
        if (stylusDown_ && (event.motion.state & SDL_BUTTON_LMASK))
          sink.Post(kWmMouseMove, 0, ScreenPoint(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const uint32_t key = VirtualKeyForScancode(event.key.keysym.scancode);
        if (key == 0) break;
        if (event.type == SDL_KEYDOWN)
          sink.Post(kWmKeyDown, key, kKeyRepeatCount | (event.key.repeat ? kKeyPreviousDown : 0));
        else
          sink.Post(kWmKeyUp, key, kKeyRepeatCount | kKeyPreviousDown | kKeyReleasing);
        break;
      }
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The texture's contents (or the texture itself) are gone.
        CreateTexture();
        surfacesLost_ = true;
        break;
      default: break;
    }
  }

  ScreenConfig screen_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  bool active_ = true;
  bool stylusDown_ = false;
  bool surfacesLost_ = false;
};

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace

void InstallSdlBackend() { SetDesktopBackendFactory(&CreateSdlBackend); }

}  // namespace qm::platform
