/*
 * Emulates a window manager that has at most one local window at a time, through a single
 * function-local state. That state holds the registered classes, the local window, an object
 * standing for another running copy, a FIFO queue and a pending quit. Backends push native input
 * into the state through its MessageSink Post, during CollectNativeEvents, which PeekWindowMessage
 * and CloseMessageWaiting call first. The frame loop takes messages with PeekWindowMessage and
 * hands them to the class procedure through DispatchWindowMessage. Every handle is checked against
 * the current window or the remote-copy object, so a handle kept after DestroyAppWindow resolves
 * to null.
 */
#include "platform/WindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

#include "platform/Clock.h"
#include "platform/DeviceRoot.h"
#include "platform/KeyState.h"
#include "platform/SingleInstance.h"
#include "platform/Utf8.h"

namespace qm::platform {

// One local window, or, with remote set, the object FindAppWindow returns for another running
// copy; that object never has a backend or class.
struct WindowObject {
  WindowClass windowClass;
  std::u16string title;
  std::unique_ptr<Backend> backend;
  ScreenConfig screen;
  bool fullScreen = false;
  bool remote = false;  // stands for a copy of the program running elsewhere
};

namespace {

// Falls back to "?" when EncodeUtf8 yields no value, so error output and the instance name still
// get some text.
std::string ToUtf8(std::u16string_view text) { return EncodeUtf8(text).value_or("?"); }

// The sink that backends post into. Queue entries from Post carry the window handle current at
// post time.
struct WindowSystemState : MessageSink {
  std::map<std::u16string, WindowClass> classes;
  std::unique_ptr<WindowObject> window;
  WindowObject remoteWindow;
  std::deque<WindowMessage> queue;
  bool quitPosted = false;
  int quitCode = 0;
  SingleInstance instance;

  WindowSystemState() { remoteWindow.remote = true; }

  void Post(uint32_t message, MessageParam wParam, MessageData lParam) override {
    // Only presses arriving through Post are checked for a double-click; PostWindowMessage queues
    // a press unchanged.
    if (message == kWmLButtonDown && window && (window->windowClass.style & kCsDblClks))
      message = DoubleClickOrDown(lParam);
    queue.push_back({window.get(), message, wParam, lParam});
  }

  // A class that asks for double-clicks gets a second press close in time and
  // place to the first as WM_LBUTTONDBLCLK.
  uint32_t DoubleClickOrDown(MessageData lParam) {
    const uint32_t now = TickCount();
    // Example: a press at (10,20) at tick 1000, then one at (13,22) at tick 1300, gives 300 <=
    // 500, 3 <= 4 and 2 <= 4, so a double-click. The unsigned subtraction stays correct across a
    // tick-count wrap.
    const bool isDouble = lastDownValid && now - lastDownTick <= kDoubleClickMs &&
                          std::abs(PointX(lParam) - PointX(lastDownPoint)) <= kDoubleClickSlop &&
                          std::abs(PointY(lParam) - PointY(lastDownPoint)) <= kDoubleClickSlop;
    // After a double-click the next press starts a new pair, so a third quick press is a plain
    // down, not a second double-click.
    lastDownValid = !isDouble;
    lastDownTick = now;
    lastDownPoint = lParam;
    return isDouble ? kWmLButtonDblClk : kWmLButtonDown;
  }

  static constexpr uint32_t kDoubleClickMs = 500;
  static constexpr int kDoubleClickSlop = 4;
  bool lastDownValid = false;
  uint32_t lastDownTick = 0;
  MessageData lastDownPoint = 0;
  // Backends can check this to act only when nothing is queued.
  bool Idle() const override { return queue.empty(); }
};

WindowSystemState& State() {
  static WindowSystemState state;
  return state;
}

WindowObject* Resolve(WindowHandle handle) {
  // Bit 0 is cleared first, so a tagged handle resolves like the plain one; any other pointer
  // resolves to null.
  auto* untagged = reinterpret_cast<WindowObject*>(reinterpret_cast<uintptr_t>(handle) & ~uintptr_t{1});
  WindowSystemState& state = State();
  if (untagged && untagged == state.window.get()) return untagged;
  if (untagged == &state.remoteWindow) return untagged;
  return nullptr;
}

// Like Resolve, but rejects the remote-copy object, so calls that need a backend refuse it.
WindowObject* Local(WindowHandle handle) {
  WindowObject* window = Resolve(handle);
  return (window && !window->remote) ? window : nullptr;
}

void CollectNativeEvents() {
  WindowSystemState& state = State();
  WindowObject* window = state.window.get();
  if (!window) return;
  // A raise asked for by another copy is handed to the backend before it polls, so anything it
  // queues for it comes in the same poll.
  if (state.instance.TakeRaiseRequest()) window->backend->Raise();
  window->backend->Poll(state);
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
  if (!windowClass.procedure || windowClass.name.empty()) return false;
  // operator[] overwrites an earlier class of the same name.
  State().classes[windowClass.name] = windowClass;
  return true;
}

WindowHandle CreateAppWindow(uint32_t exStyle, std::u16string_view className, std::u16string_view title,
                             uint32_t style, void* instance, void* createParam) {
  (void)exStyle;
  WindowSystemState& state = State();
  auto found = state.classes.find(std::u16string(className));
  // Fails while a window exists: only one window at a time.
  if (found == state.classes.end() || state.window) return nullptr;

  std::string error;
  std::optional<ScreenConfig> screen = ScreenConfigFromEnvironment(error);
  if (!screen) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  auto window = std::make_unique<WindowObject>();
  window->windowClass = found->second;
  window->title = std::u16string(title);
  window->screen = *screen;
  window->backend = CreateBackend();
  ResetKeyState();
  // On failure the new object is freed here and the state is left as it was.
  if (!window->backend || !window->backend->Open(window->title, window->screen)) return nullptr;

  // A new window starts with a clean queue: nothing left over from an
  // earlier window of this process reaches it.
  state.queue.clear();
  // A quit posted for an earlier window would otherwise end this one at once.
  state.quitPosted = false;
  // Stored before Show and WM_CREATE, so the handle already resolves inside the procedure and
  // posts made during WM_CREATE succeed.
  state.window = std::move(window);
  WindowHandle handle = state.window.get();
  if (style & kWsVisible) state.window->backend->Show();

  // The record lives on this stack frame only for the WM_CREATE call; the procedure must copy what
  // it keeps.
  CreateRecord record{createParam, instance, className, title};
  MessageResult created = state.window->windowClass.procedure(handle, kWmCreate, 0,
                                                              reinterpret_cast<MessageData>(&record));
  if (created == -1) {
    // The procedure then also receives WM_DESTROY.
    DestroyAppWindow(handle);
    return nullptr;
  }
  return handle;
}

void DestroyAppWindow(WindowHandle handle) {
  WindowSystemState& state = State();
  WindowObject* window = Local(handle);
  if (!window) return;
  // Sent while the handle still resolves; queued messages left for it are dropped later by
  // DispatchWindowMessage, since Local fails.
  window->windowClass.procedure(handle, kWmDestroy, 0, 0);
  window->backend->Close();
  state.window.reset();
}

void ReleaseAppInstance() { State().instance.Release(); }

WindowHandle FindAppWindow(std::u16string_view className, std::u16string_view title) {
  WindowSystemState& state = State();
  if (WindowObject* window = state.window.get();
      window && window->windowClass.name == className && window->title == title)
    return window;
  // Once this process holds the instance it is the copy, so no other is searched for.
  if (state.instance.IsHeld()) return nullptr;
  // Acquire either reports another copy, giving the remote handle, or makes the caller the holder,
  // giving null.
  if (state.instance.Acquire(DeviceRoot(), ToUtf8(className)) == SingleInstance::Result::OtherRunning)
    return &state.remoteWindow;
  return nullptr;
}

bool SetForegroundAppWindow(WindowHandle handle) {
  WindowObject* window = Resolve(handle);
  if (!window) return false;
  if (window->remote) return State().instance.AskToRaise();
  window->backend->Raise();
  return true;
}

bool ShowAppWindow(WindowHandle handle, int command) {
  WindowObject* window = Local(handle);
  if (!window) return false;
  // Returns whether the window was not minimised before; kSwHide changes nothing.
  const bool wasVisible = !window->backend->IsMinimized();
  if (command == kSwMinimize)
    window->backend->Minimize();
  else if (command != kSwHide)
    window->backend->Show();
  return wasVisible;
}

void SetAppWindowFocus(WindowHandle) {}
void UpdateAppWindow(WindowHandle) {}

bool IsAppWindowMinimized(WindowHandle handle) {
  WindowObject* window = Local(handle);
  return window && window->backend->IsMinimized();
}

bool PeekWindowMessage(WindowMessage& message) {
  WindowSystemState& state = State();
  CollectNativeEvents();
  if (!state.queue.empty()) {
    message = state.queue.front();
    state.queue.pop_front();
    // Key state follows messages in the order they are taken, not the order they were posted.
    ApplyKeyMessage(message.message, message.wParam, message.lParam);
    return true;
  }
  if (state.quitPosted) {
    // Cleared so that one PostQuitMessage yields one WM_QUIT; its code travels in wParam, with no
    // window.
    state.quitPosted = false;
    message = {nullptr, kWmQuit, static_cast<MessageParam>(state.quitCode), 0};
    return true;
  }
  return false;
}

void TranslateWindowMessage(const WindowMessage&) {}

MessageResult DispatchWindowMessage(const WindowMessage& message) {
  WindowObject* window = Local(message.window);
  // Messages for a gone window or the remote object are dropped with result 0.
  if (!window) return 0;
  return window->windowClass.procedure(message.window, message.message, message.wParam, message.lParam);
}

bool PostWindowMessage(WindowHandle handle, uint32_t message, MessageParam wParam, MessageData lParam) {
  if (!Local(handle)) return false;
  State().queue.push_back({handle, message, wParam, lParam});
  return true;
}

void PostQuitMessage(int exitCode) {
  WindowSystemState& state = State();
  // Repeated calls give one WM_QUIT with the last code.
  state.quitPosted = true;
  state.quitCode = exitCode;
}

bool PumpWindowMessage() {
  WindowMessage message;
  if (!PeekWindowMessage(message)) return false;
  if (message.message == kWmQuit) {
    // Posted again so the frame loop still receives the quit once the queue drains.
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  TranslateWindowMessage(message);
  DispatchWindowMessage(message);
  return true;
}

bool CloseMessageWaiting() {
  WindowSystemState& state = State();
  CollectNativeEvents();
  if (state.quitPosted) return true;
  return std::any_of(state.queue.begin(), state.queue.end(), [](const WindowMessage& m) {
    // The low four bits of the command are masked off, so for example 0xF062 still counts as a
    // close.
    return m.message == kWmQuit || (m.message == kWmSysCommand && (m.wParam & 0xFFF0) == kScClose);
  });
}

void WaitForWindowMessage(uint32_t ms) {
  WindowSystemState& state = State();
  // Never waits while anything is pending or without a window.
  if (!state.queue.empty() || state.quitPosted || !state.window) return;
  state.window->backend->Wait(ms);
}

MessageResult DefaultWindowProcedure(WindowHandle, uint32_t, MessageParam, MessageData) { return 0; }

void ShowMessageBox(WindowHandle handle, std::u16string_view text, std::u16string_view caption, uint32_t) {
  // A null, remote or stale handle writes the message to stderr instead.
  if (WindowObject* window = Local(handle)) {
    window->backend->ShowErrorBox(std::u16string(caption), std::u16string(text));
    return;
  }
  std::fprintf(stderr, "%s: %s\n", ToUtf8(caption).c_str(), ToUtf8(text).c_str());
}

bool ShellFullScreen(WindowHandle handle, uint32_t flags) {
  WindowObject* window = Local(handle);
  if (!window) return false;
  if (flags & kShfsHideTaskbar) window->fullScreen = true;
  // When both flags are given, show is checked last and wins.
  if (flags & kShfsShowTaskbar) window->fullScreen = false;
  return true;
}

bool IsAppWindowFullScreen(WindowHandle handle) {
  WindowObject* window = Local(handle);
  return window && window->fullScreen;
}

WindowHandle FindTaskBar() { return nullptr; }

// Accepted for the local window and has no effect.
bool MoveAppWindow(WindowHandle handle, int, int, int, int, bool) { return Local(handle) != nullptr; }

int ScreenWidth() {
  WindowObject* window = State().window.get();
  // Zero without an open window.
  return window ? window->screen.width : 0;
}

int ScreenHeight() {
  WindowObject* window = State().window.get();
  return window ? window->screen.height : 0;
}

// Checks the handle, whereas OpenWindowBackend takes whatever window is open.
Backend* AppWindowBackend(WindowHandle handle) {
  WindowObject* window = Local(handle);
  return window ? window->backend.get() : nullptr;
}

Backend* OpenWindowBackend() {
  WindowObject* window = State().window.get();
  return window ? window->backend.get() : nullptr;
}

ScreenConfig AppWindowScreen(WindowHandle handle) {
  WindowObject* window = Local(handle);
  // A default ScreenConfig for a null, remote or stale handle.
  return window ? window->screen : ScreenConfig{};
}

std::string BackendFailureText() {
  WindowObject* window = State().window.get();
  return window ? window->backend->FailureText() : std::string();
}

}  // namespace qm::platform
