#pragma once
// The application frame: the base of the application object. It owns the
// main window and the graphics kit's objects, runs the whole program from
// Run (message pump, one frame whenever no message waits, pacing, idle
// waiting while inactive, suspend and resume), turns window messages into
// the virtual input operations, and shows a fatal error in a box titled
// "Error" when the run ends.

#include <array>
#include <cstdint>

#include "platform/WindowMessages.h"
#include "ui/frame/AppFrameConfig.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitDisplay.h"
#include "ui/graphics/KitInput.h"
#include "ui/graphics/KitStatus.h"
#include "ui/graphics/KitSurface.h"
#include "ui/graphics/KitTimer.h"

namespace qm {

// Frame flags handed to DrawFrame; they describe the turn before it.
constexpr uint32_t kFrameWasLate = 0x1;
constexpr uint32_t kFrameAfterIdle = 0x2;
constexpr uint32_t kFrameSurfacesRestored = 0x4;

// The message the frame posts to itself to carry out a minimise request.
constexpr uint32_t kWmFrameMinimize = platform::kWmUser + 1;
// A key the frame delivers only on release.
constexpr uint32_t kKeyReleaseOnly = 0x84;

constexpr size_t kFrameTextLength = 260;

class AppFrame {
public:
  explicit AppFrame(const AppFrameConfig& config);
  AppFrame(const AppFrame&) = delete;
  AppFrame& operator=(const AppFrame&) = delete;
  virtual ~AppFrame();

  // 0 on a normal end (and for a second start that raised the first), else
  // the negative code of the failure that stopped it.
  virtual int Run();
  virtual void RequestExit();
  virtual void RequestMinimize();
  // The next n turns draw nothing (they still present and pace); n = 0 fails.
  virtual KitStatus SetFramesToSkip(uint32_t n);
  virtual KitStatus SetFrameRate(uint32_t framesPerSecond);
  virtual KitStatus RequestDisplayMode(uint32_t mode);
  virtual KitStatus SetErrorText(const char16_t* text, uint32_t code);

  virtual KitStatus CreateResources(KitDisplay& display, void* instance) = 0;
  virtual KitStatus CreateDisplayResources(KitDisplay& display, void* instance) = 0;
  virtual KitStatus DrawFrame(KitSurface& backBuffer, uint32_t frameFlags) = 0;

  virtual KitStatus OnInit();
  virtual KitStatus OnExit();
  virtual KitStatus OnSuspend();
  virtual KitStatus OnResume();
  virtual KitStatus OnKeyPress(uint32_t key, const KeyList& keys);
  virtual KitStatus OnKeyRelease(uint32_t key, const KeyList& keys);
  virtual KitStatus OnPenDown(int32_t x, int32_t y);
  virtual KitStatus OnPenUp(int32_t x, int32_t y);
  virtual KitStatus OnPenDoubleTap(int32_t x, int32_t y);
  virtual KitStatus OnPenMove(int32_t x, int32_t y);

  virtual platform::MessageResult HandleWindowMessage(platform::WindowHandle window, uint32_t message,
                                                      platform::MessageParam wParam, platform::MessageData lParam);

  platform::WindowHandle GetWindow() const { return window_; }
  bool IsActive() const { return active_; }
  const char16_t* GetErrorText() const { return errorText_.data(); }
  const char16_t* GetClassName() const { return className_.data(); }
  const AppFrameConfig& GetConfig() const { return config_; }
  KitContext* GetKitContext() const { return context_; }
  KitDisplay* GetDisplay() const { return display_; }
  KitInput* GetInput() const { return input_; }
  KitTimer* GetTimer() const { return timer_; }

private:
  KitStatus CreateMainWindow();
  KitStatus OpenDisplay();
  void CloseDisplay();
  KitStatus AdvanceFrame();
  void DestroyMainWindow();
  // Records the first failure of the run; keeps a text the program set itself.
  void Fail(const char16_t* text, KitStatus code);

  platform::WindowHandle window_ = nullptr;
  bool active_ = true;
  bool displayModePending_ = false;
  uint32_t framesToSkip_ = 0;
  bool quit_ = false;
  bool minimizeRequested_ = false;
  bool wasIdle_ = false;
  std::array<char16_t, kFrameTextLength> errorText_{};
  std::array<char16_t, kFrameTextLength> className_{};
  uint32_t frameFlags_ = 0;
  bool displayPacesFrames_ = false;
  AppFrameConfig config_;
  KitContext* context_ = nullptr;
  KitDisplay* display_ = nullptr;
  KitInput* input_ = nullptr;
  KitTimer* timer_ = nullptr;
  KitStatus failure_ = kKitOk;
};

// The frame the window procedure reaches; set on WM_CREATE.
extern AppFrame* gMainFrame;

platform::MessageResult AppFrameWindowProcedure(platform::WindowHandle window, uint32_t message,
                                                platform::MessageParam wParam, platform::MessageData lParam);

// Full screen hides the task bar, the input-panel button and the start icon
// and stretches the window over the screen; off shows them again.
void SetFullScreen(platform::WindowHandle window, bool on);

// A non-null instance handle for the entry to put in its configuration.
void* ProgramInstance();

}  // namespace qm
