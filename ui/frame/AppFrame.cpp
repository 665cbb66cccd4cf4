/*
 * Runs the whole program around one main window and the graphics kit's context, display, input and
 * timer, which the constructor creates and the destructor deletes. Run checks those objects and
 * the configuration, raises an already running copy instead of starting, then opens window,
 * display and input in that order and calls OnInit and both resource hooks. It then pumps
 * messages, calling AdvanceFrame for one frame turn whenever no message waits.
 * HandleWindowMessage, reached through gMainFrame, feeds input and activation changes back through
 * the shared active_, quit_ and failure_ state. Any error text is shown when the window is torn
 * down.
 */
#include "ui/frame/AppFrame.h"

#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Utf8.h"
#include "platform/WindowSystem.h"

namespace qm {

// AppFrameWindowProcedure sets this from the create record. The destructor clears it only while it
// still points at the frame being destroyed.
AppFrame* gMainFrame = nullptr;

namespace {

using platform::MessageData;
using platform::MessageParam;
using platform::MessageResult;
using platform::WindowHandle;

// Copies as much of the text as fits, always leaving the terminator.
void CopyBounded(std::array<char16_t, kFrameTextLength>& target, std::u16string_view text) {
  // Example: a 300-character text copied into the 260-slot array keeps 259 characters and puts the
  // terminator in slot 259.
  const size_t count = std::min(text.size(), target.size() - 1);
  text.copy(target.data(), count);
  target[count] = u'\0';
}

// The view stops at the first null, so it covers only the text before the terminator that
// CopyBounded always writes. The zero-initialised array gives an empty view.
std::u16string_view View(const std::array<char16_t, kFrameTextLength>& text) { return text.data(); }

std::u16string Widen(std::string_view text) {
  // When UTF-8 decoding yields no value, each byte becomes one character instead.
  return platform::DecodeUtf8(text).value_or(std::u16string(text.begin(), text.end()));
}

// Fixed texts that Run, CreateMainWindow, OpenDisplay and AdvanceFrame pass to SetErrorText or
// Fail.
const char16_t kOutOfMemory[] = u"Out of memory.";
const char16_t kInvalidConfiguration[] = u"Invalid configuration.";
const char16_t kRegisterFailed[] = u"Could not register main window class.";
const char16_t kCreateWindowFailed[] = u"Could not create main window.";
const char16_t kDisplayModeFailed[] = u"Could not change display mode.";
const char16_t kOpenDisplayFailed[] = u"Could not open display.";
const char16_t kInitFailed[] = u"Could not initialize application.";
const char16_t kResourcesFailed[] = u"Could not create resources.";
const char16_t kDrawFailed[] = u"Could not draw frame.";

}  // namespace

// The address of a function-local static, so every call returns the same non-null pointer for the
// program's lifetime.
void* ProgramInstance() {
  static char instance;
  return &instance;
}

// The class name is the title followed by " WndCls", bounded twice to 259 characters; for example,
// title "Q" gives "Q WndCls". Without a title className_ stays empty, and Run refuses that
// configuration anyway.
AppFrame::AppFrame(const AppFrameConfig& config) : config_(config) {
  if (config_.title && *config_.title) {
    CopyBounded(className_, config_.title);
    std::u16string name(View(className_));
    name += u" WndCls";
    CopyBounded(className_, name);
  }
  // With nothrow allocation, a failure leaves a null pointer instead of throwing, and Run then
  // reports out of memory. The other three objects are built only when the context exists, and the
  // input object receives display_ even if it is null.
  context_ = new (std::nothrow) KitContext();
  if (context_) display_ = new (std::nothrow) KitDisplay(*context_);
  if (context_) input_ = new (std::nothrow) KitInput(*context_, display_);
  if (context_) timer_ = new (std::nothrow) KitTimer(*context_);
}

// Deletes in the reverse order of construction, so every object built on the context goes before
// the context itself.
AppFrame::~AppFrame() {
  delete timer_;
  delete input_;
  delete display_;
  delete context_;
  if (gMainFrame == this) gMainFrame = nullptr;
  // Held until the whole program object is gone, its files saved.
  platform::ReleaseAppInstance();
}

// Only sets the flag. Run's loop sees it before the next message or frame, so the current turn
// always finishes.
void AppFrame::RequestExit() { quit_ = true; }

// AdvanceFrame turns the request into a posted kWmFrameMinimize, so the minimise itself happens
// inside the message pump.
void AppFrame::RequestMinimize() { minimizeRequested_ = true; }

KitStatus AppFrame::SetFramesToSkip(uint32_t n) {
  if (n == 0) return kKitFail;
  framesToSkip_ = n;
  return kKitOk;
}

// When the display reports that it paces frames and OpenDisplay enabled that, the rate is forced
// to 0. Otherwise the given rate is stored. Either way the timer restarts with the stored value.
KitStatus AppFrame::SetFrameRate(uint32_t framesPerSecond) {
  const bool displayPaces = display_ && (display_->CapabilityBits() & kDisplayPacesFrames) != 0;
  config_.framesPerSecond = (displayPaces && displayPacesFrames_) ? 0 : framesPerSecond;
  if (timer_) timer_->Start(config_.framesPerSecond);
  return kKitOk;
}

// Only recorded here. AdvanceFrame applies it on its next turn, and OpenDisplay applies any
// nonzero mode before the run.
KitStatus AppFrame::RequestDisplayMode(uint32_t mode) {
  config_.orientationMode = mode;
  displayModePending_ = true;
  return kKitOk;
}

// A null text stores a fixed complaint and fails. Otherwise the result is truncated to 259
// characters. Example: text "Boom" with code 0x1F becomes "Boom\nError code=0x1f."; with code 0 it
// is "Boom" alone.
KitStatus AppFrame::SetErrorText(const char16_t* text, uint32_t code) {
  if (!text) {
    CopyBounded(errorText_, u"Invalid error code description.");
    return kKitFail;
  }
  // These two codes replace the caller's text entirely and add no code suffix.
  if (code == 0xC8660110u) {
    CopyBounded(errorText_, u"This application requires a 16-bit Pocket PC or Smartphone.");
  } else if (code == 0xC8660120u) {
    CopyBounded(errorText_,
                u"Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on this "
                u"device.");
  } else {
    std::u16string message(text);
    if (code != 0) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, "\nError code=0x%x.", code);
      message += Widen(suffix);
    }
    CopyBounded(errorText_, message);
  }
  return kKitOk;
}

void AppFrame::Fail(const char16_t* text, KitStatus code) {
  // A code that does not count as failed is stored as kKitFail, so the run still ends in failure.
  if (failure_ == kKitOk) failure_ = KitFailed(code) ? code : kKitFail;
  // Only an empty error text is filled, so the first reason recorded is the one shown.
  if (errorText_[0] == u'\0') SetErrorText(text, static_cast<uint32_t>(code));
}

// The default hooks all succeed and do nothing, for derived frames to override.
KitStatus AppFrame::OnInit() { return kKitOk; }
KitStatus AppFrame::OnExit() { return kKitOk; }
KitStatus AppFrame::OnSuspend() { return kKitOk; }
KitStatus AppFrame::OnResume() { return kKitOk; }
KitStatus AppFrame::OnKeyPress(uint32_t, const KeyList&) { return kKitOk; }
KitStatus AppFrame::OnKeyRelease(uint32_t, const KeyList&) { return kKitOk; }
KitStatus AppFrame::OnPenDown(int32_t, int32_t) { return kKitOk; }
KitStatus AppFrame::OnPenUp(int32_t, int32_t) { return kKitOk; }
KitStatus AppFrame::OnPenDoubleTap(int32_t, int32_t) { return kKitOk; }
KitStatus AppFrame::OnPenMove(int32_t, int32_t) { return kKitOk; }

int AppFrame::Run() {
  // A missing kit object or an unready context is reported as out of memory, matching the nothrow
  // allocation in the constructor.
  if (!context_ || !display_ || !input_ || !timer_ || !context_->IsReady()) {
    SetErrorText(kOutOfMemory, 0);
    return kKitFail;
  }
  if (!config_.instance || !config_.title || !*config_.title) {
    SetErrorText(kInvalidConfiguration, 0);
    return kKitFail;
  }
  // Cleared per run, so Fail in this run records only this run's first failure.
  failure_ = kKitOk;

  // A copy already running under this device root comes forward instead.
  if (WindowHandle running = platform::FindAppWindow(View(className_), config_.title)) {
    platform::SetForegroundAppWindow(
        reinterpret_cast<WindowHandle>(reinterpret_cast<uintptr_t>(running) | uintptr_t{1}));
    return 0;
  }

  // On failure the error text has been set and Run returns directly, without DestroyMainWindow.
  KitStatus status = CreateMainWindow();
  if (KitFailed(status)) return status;

  status = OpenDisplay();
  if (!KitFailed(status)) {
    // Input opens only after the display; if input fails, the display is closed again and the loop
    // below is skipped.
    status = input_->Open();
    if (KitFailed(status)) CloseDisplay();
  }
  if (!KitFailed(status)) {
    quit_ = false;
    // A failing hook sets quit_, which skips the later hooks and the loop but still runs OnExit
    // and the closing steps.
    if (KitStatus result = OnInit(); KitFailed(result)) {
      Fail(kInitFailed, result);
      quit_ = true;
    }
    if (!quit_) {
      // The same order, CreateResources then CreateDisplayResources, that AdvanceFrame uses after
      // a display mode change.
      if (KitStatus result = CreateResources(*display_, config_.instance); KitFailed(result)) {
        Fail(kResourcesFailed, result);
        quit_ = true;
      }
    }
    if (!quit_) {
      if (KitStatus result = CreateDisplayResources(*display_, config_.instance); KitFailed(result)) {
        Fail(kResourcesFailed, result);
        quit_ = true;
      }
    }
    // Started even when quit_ is already set.
    timer_->Start(config_.framesPerSecond);

    // Each pass handles at most one message. A frame advances only when the queue is empty, so a
    // burst of messages delays drawing. The quit message posted on destroy breaks out, and a
    // failed frame ends the loop.
    while (!quit_) {
      platform::WindowMessage message;
      if (platform::PeekWindowMessage(message)) {
        if (message.message == platform::kWmQuit) break;
        platform::TranslateWindowMessage(message);
        platform::DispatchWindowMessage(message);
      } else if (KitFailed(AdvanceFrame())) {
        quit_ = true;
      }
    }

    // A scripted run that went wrong ends as a failure, with its reason,
    // unless the program failed first: lines it never reached then follow
    // from its own error.
    if (std::string reason = platform::BackendFailureText(); !reason.empty() && failure_ == kKitOk) {
      failure_ = kKitFail;
      SetErrorText(Widen(reason).c_str(), 0);
    }
    // OnExit's result is ignored. Display and input then close in the reverse of the order they
    // opened.
    OnExit();
    CloseDisplay();
    input_->Close();
    // Either kKitOk or the first failure that Fail or the backend check recorded.
    status = failure_;
  }
  DestroyMainWindow();
  return status;
}

KitStatus AppFrame::CreateMainWindow() {
  platform::WindowClass windowClass;
  // The double-click style is added only when the configuration asks for it.
  windowClass.style = config_.doubleClick ? (platform::kCsVRedraw | platform::kCsHRedraw | platform::kCsDblClks)
                                          : (platform::kCsVRedraw | platform::kCsHRedraw);
  windowClass.procedure = &AppFrameWindowProcedure;
  windowClass.instance = config_.instance;
  windowClass.icon = static_cast<int>(config_.icon);
  windowClass.name = View(className_);
  if (!platform::RegisterWindowClass(windowClass)) {
    SetErrorText(kRegisterFailed, 0);
    return kKitFail;
  }
  // The frame passes itself as the create parameter, so AppFrameWindowProcedure sets gMainFrame
  // while the window is being created.
  window_ = platform::CreateAppWindow(platform::kWsExTopmost, View(className_), config_.title,
                                      platform::kWsVisible, config_.instance, this);
  if (!window_) {
    SetErrorText(kCreateWindowFailed, 0);
    return kKitFail;
  }
  platform::SetAppWindowFocus(window_);
  platform::ShowAppWindow(window_, platform::kSwShow);
  platform::UpdateAppWindow(window_);
  SetFullScreen(window_, true);
  return kKitOk;
}

KitStatus AppFrame::OpenDisplay() {
  // The orientation must be set before Open. The failing status becomes the hex code in the error
  // text.
  if (config_.orientationMode != 0) {
    if (KitStatus status = display_->SetOrientation(config_.orientationMode); KitFailed(status)) {
      SetErrorText(kDisplayModeFailed, static_cast<uint32_t>(status));
      return status;
    }
  }
  KitStatus status = display_->Open(config_.displayFlags, window_, static_cast<int32_t>(config_.requestedWidth),
                                    static_cast<int32_t>(config_.requestedHeight), config_.reserved[0],
                                    config_.reserved[1], config_.reserved[2], config_.bitsPerPixel);
  if (KitFailed(status)) {
    SetErrorText(kOpenDisplayFailed, static_cast<uint32_t>(status));
    return status;
  }
  // Both conditions must hold: the configuration asks, and the display reports the capability. The
  // rate then drops to 0 and displayPacesFrames_ makes later SetFrameRate calls keep it at 0.
  if ((config_.displayFlags & kDisplayFlagAskPacing) && (display_->CapabilityBits() & kDisplayPacesFrames)) {
    config_.framesPerSecond = 0;
    displayPacesFrames_ = true;
  }
  return kKitOk;
}

void AppFrame::CloseDisplay() { display_->Close(); }

KitStatus AppFrame::AdvanceFrame() {
  // Decided once per turn. Example: an inactive frame without runWhileInactive neither draws nor
  // paces, and waits below instead.
  const bool drawing = active_ || config_.runWhileInactive;
  // Steps run as orientation, resources, display resources, then timer restart. The pending flag
  // is cleared only after all succeed.
  if (displayModePending_) {
    if (KitStatus status = display_->SetOrientation(config_.orientationMode); KitFailed(status)) {
      Fail(kDisplayModeFailed, status);
      return status;
    }
    if (KitStatus status = CreateResources(*display_, config_.instance); KitFailed(status)) {
      Fail(kResourcesFailed, status);
      return status;
    }
    if (KitStatus status = CreateDisplayResources(*display_, config_.instance); KitFailed(status)) {
      Fail(kResourcesFailed, status);
      return status;
    }
    timer_->Start(config_.framesPerSecond);
    displayModePending_ = false;
  }
  if (minimizeRequested_) {
    platform::PostWindowMessage(window_, kWmFrameMinimize, 0, 0);
    minimizeRequested_ = false;
  }
  if (drawing) {
    // Example: after SetFramesToSkip(2), the next two drawing turns count 2→1→0 without drawing
    // and the third draws. Skipped turns still present and pace.
    if (framesToSkip_ > 0) {
      --framesToSkip_;
    } else if (KitSurface* back = display_->BackSurface()) {
      // The first frame drawn after an idle stretch says so.
      if (wasIdle_) {
        wasIdle_ = false;
        frameFlags_ |= kFrameAfterIdle;
      }
      KitStatus status = DrawFrame(*back, frameFlags_);
      // Cleared right after the one DrawFrame call, so only the first frame after idling sees it.
      // The other two flags describe the previous turn.
      frameFlags_ &= ~kFrameAfterIdle;
      if (KitFailed(status)) {
        Fail(kDrawFailed, status);
        return status;
      }
    }
  }
  // Presents only while active, even when runWhileInactive draws.
  if (active_) display_->Present();

  // Recomputed every turn, so the next DrawFrame learns whether this turn ran late. Non-drawing
  // turns never set it.
  frameFlags_ &= ~kFrameWasLate;
  if (drawing && timer_->PaceFrame() == kKitLateFrame) frameFlags_ |= kFrameWasLate;

  if (!drawing) {
    // Waits at most 250 ms for a message rather than spinning. The idle mark then tags the next
    // drawn frame with kFrameAfterIdle.
    platform::WaitForWindowMessage(250);
    wasIdle_ = true;
  }

  frameFlags_ &= ~kFrameSurfacesRestored;
  // Lost surfaces are checked only while active. Only the display resources are recreated, and the
  // flag tells the next frame about it.
  if (active_ && display_->SurfacesLostStatus() == kKitSurfacesLost) {
    display_->ClearSurfacesLost();
    if (KitStatus status = CreateDisplayResources(*display_, config_.instance); KitFailed(status)) {
      Fail(kResourcesFailed, status);
      return status;
    }
    frameFlags_ |= kFrameSurfacesRestored;
  }
  // A zero sleep gives up the rest of the time slice between turns.
  platform::SleepMilliseconds(0);
  return kKitOk;
}

void AppFrame::DestroyMainWindow() {
  // Full screen is switched off before the message box so the task bar is back. The box is owned
  // by the window, which still exists at that point.
  SetFullScreen(window_, false);
  if (errorText_[0] != u'\0')
    platform::ShowMessageBox(window_, View(errorText_), u"Error", platform::kMbIconHand | platform::kMbSetForeground);
  platform::DestroyAppWindow(window_);
  window_ = nullptr;
}

MessageResult AppFrame::HandleWindowMessage(WindowHandle window, uint32_t message, MessageParam wParam,
                                            MessageData lParam) {
  // Maps lParam's coordinates through the display; it is evaluated only in the pen cases.
  auto point = [&] { return display_->MapStylusPoint(platform::PointX(lParam), platform::PointY(lParam)); };
  switch (message) {
    case platform::kWmCreate: return 0;
    case platform::kWmDestroy: platform::PostQuitMessage(0); return 0;
    case platform::kWmActivate:
      // A nonzero low word is an activation. Resuming happens only from the inactive state and
      // undoes the minimise path. Deactivation either requests a minimise, carried out on the next
      // frame turn, or, with stayOnDeactivation, brings the window back while the run is still
      // going and the frame is active.
      if ((wParam & 0xFFFF) != 0) {
        if (!active_) {
          SetFullScreen(window, true);
          input_->Open();
          display_->Unpause();
          active_ = true;
          OnResume();
          timer_->Start(config_.framesPerSecond);
        }
      } else if (!config_.stayOnDeactivation) {
        RequestMinimize();
      } else if (!quit_ && active_) {
        platform::SetForegroundAppWindow(window);
      }
      return 0;
    case platform::kWmKeyDown: {
      // Repeats while the key is held are dropped, so each physical press gives one OnKeyPress.
      if (lParam & platform::kKeyPreviousDown) return 0;
      KeyList keys;
      input_->HardwareKeys(keys);
      // This key gets no press call, only the release call below.
      if (wParam != kKeyReleaseOnly) OnKeyPress(static_cast<uint32_t>(wParam), keys);
      return 0;
    }
    case platform::kWmKeyUp: {
      KeyList keys;
      input_->HardwareKeys(keys);
      OnKeyRelease(static_cast<uint32_t>(wParam), keys);
      return 0;
    }
    case platform::kWmSysCommand:
      // The low four bits are masked off before comparing. Close only sets quit_ and returns 0, so
      // the default handling is skipped and Run's loop ends and tears down normally.
      if ((wParam & 0xFFF0) == platform::kScClose) {
        quit_ = true;
        return 0;
      }
      break;
    case platform::kWmMouseMove:
      // While inactive, moves fall through to the default procedure. Down, up and double-tap below
      // are delivered in either state.
      if (!active_) break;
      {
        const Point p = point();
        OnPenMove(p.x, p.y);
      }
      return 0;
    case platform::kWmLButtonDown: {
      const Point p = point();
      OnPenDown(p.x, p.y);
      return 0;
    }
    case platform::kWmLButtonUp: {
      const Point p = point();
      OnPenUp(p.x, p.y);
      return 0;
    }
    case platform::kWmLButtonDblClk: {
      const Point p = point();
      OnPenDoubleTap(p.x, p.y);
      return 0;
    }
    case kWmFrameMinimize:
      // Only an active frame suspends: OnSuspend, leave full screen, minimise, close input, pause
      // the display. This is the reverse of the activation path.
      if (active_) {
        OnSuspend();
        active_ = false;
        SetFullScreen(window, false);
        platform::ShowAppWindow(window, platform::kSwMinimize);
        input_->Close();
        display_->Pause();
      }
      return 0;
    default: break;
  }
  // Unhandled messages, and the cases that break out of the switch, go to the default procedure.
  return platform::DefaultWindowProcedure(window, message, wParam, lParam);
}

MessageResult AppFrameWindowProcedure(WindowHandle window, uint32_t message, MessageParam wParam,
                                      MessageData lParam) {
  // Messages before the create message, or with no frame set, go to the default procedure. Only
  // one frame is reachable at a time.
  if (message == platform::kWmCreate && lParam != 0)
    gMainFrame = static_cast<AppFrame*>(reinterpret_cast<const platform::CreateRecord*>(lParam)->createParam);
  if (!gMainFrame) return platform::DefaultWindowProcedure(window, message, wParam, lParam);
  return gMainFrame->HandleWindowMessage(window, message, wParam, lParam);
}

void SetFullScreen(WindowHandle window, bool on) {
  // Turning on hides the shell items, then the task bar, then stretches the window over the
  // screen. Turning off shows the task bar again before restoring the shell items.
  WindowHandle taskBar = platform::FindTaskBar();
  if (on) {
    platform::ShellFullScreen(window, platform::kShfsHideTaskbar | platform::kShfsHideSipButton |
                                          platform::kShfsHideStartIcon);
    if (taskBar) platform::ShowAppWindow(taskBar, platform::kSwHide);
    platform::MoveAppWindow(window, 0, 0, platform::ScreenWidth(), platform::ScreenHeight(), true);
  } else {
    if (taskBar) platform::ShowAppWindow(taskBar, platform::kSwShow);
    platform::ShellFullScreen(window, platform::kShfsShowTaskbar | platform::kShfsShowSipButton |
                                          platform::kShfsShowStartIcon);
  }
}

}  // namespace qm
