#pragma once
// The window manager and message queue that the application frame is written
// against: window classes with a window procedure, one main window shown by
// the active backend, posted and native messages, and the few shell calls the
// frame makes. Everything runs on the one thread that pumps the queue.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Backend.h"
#include "platform/WindowMessages.h"

namespace qm::platform {

using WindowProcedure = MessageResult (*)(WindowHandle window, uint32_t message, MessageParam wParam,
                                          MessageData lParam);

struct WindowClass {
  uint32_t style = 0;
  WindowProcedure procedure = nullptr;
  void* instance = nullptr;
  int icon = 0;
  std::u16string name;
};

// Handed to the window procedure with WM_CREATE through lParam. The creation
// parameter is the first member, as the frame expects.
struct CreateRecord {
  void* createParam = nullptr;
  void* instance = nullptr;
  std::u16string_view className;
  std::u16string_view title;
};

// Window class styles and window commands the frame uses.
constexpr uint32_t kCsVRedraw = 0x1;
constexpr uint32_t kCsHRedraw = 0x2;
constexpr uint32_t kCsDblClks = 0x8;
constexpr uint32_t kWsExTopmost = 0x8;
constexpr uint32_t kWsVisible = 0x10000000;
constexpr int kSwHide = 0;
constexpr int kSwShow = 5;
constexpr int kSwMinimize = 6;
constexpr uint32_t kMbIconHand = 0x10;
constexpr uint32_t kMbSetForeground = 0x10000;

// Fails for a missing procedure or name. Registering a name again replaces
// the earlier class, so one process can run several frames in turn.
bool RegisterWindowClass(const WindowClass& windowClass);

// Creates the backend's window (only one window exists at a time), sends
// WM_CREATE and returns the handle; null when the class is unknown, a window
// already exists, the backend cannot open, or WM_CREATE returns -1.
WindowHandle CreateAppWindow(uint32_t exStyle, std::u16string_view className, std::u16string_view title,
                             uint32_t style, void* instance, void* createParam);
// Sends WM_DESTROY and closes the backend's window.
void DestroyAppWindow(WindowHandle window);

// Finds a window of this class and title: this process's own, or a running
// copy of the program under the same device root. When neither exists the
// caller becomes the one copy under that root.
WindowHandle FindAppWindow(std::u16string_view className, std::u16string_view title);
// The caller stops being the one copy under its root. Not done with the
// window: a program saves its files after its window is gone, and a start
// in that moment must still find it running rather than read the old files.
void ReleaseAppInstance();
// Brings the window forward; the handle may carry bit 0 set.
bool SetForegroundAppWindow(WindowHandle window);
bool ShowAppWindow(WindowHandle window, int command);
void SetAppWindowFocus(WindowHandle window);
void UpdateAppWindow(WindowHandle window);
bool IsAppWindowMinimized(WindowHandle window);

// Removes one message, if any waits (native events are collected first).
// WM_QUIT comes once the queue is otherwise empty after PostQuitMessage.
bool PeekWindowMessage(WindowMessage& message);
void TranslateWindowMessage(const WindowMessage& message);
MessageResult DispatchWindowMessage(const WindowMessage& message);
bool PostWindowMessage(WindowHandle window, uint32_t message, MessageParam wParam, MessageData lParam);
void PostQuitMessage(int exitCode);
// One turn of a wait outside the frame loop (a child program running): takes
// one waiting message, if any, and dispatches it, so that key presses still
// reach the program. A WM_QUIT is left for the frame loop. False when no
// message waited.
bool PumpWindowMessage();
// Whether the window-manager close, or a quit, waits (native events are
// collected first). Nothing is taken from the queue: long work outside the
// frame loop asks this to stop early for a close, and the frame loop then
// takes every message in its order as it would have.
bool CloseMessageWaiting();
// Waits until a message may be waiting, or at most ms.
void WaitForWindowMessage(uint32_t ms);
MessageResult DefaultWindowProcedure(WindowHandle window, uint32_t message, MessageParam wParam,
                                     MessageData lParam);

void ShowMessageBox(WindowHandle window, std::u16string_view text, std::u16string_view caption, uint32_t flags);

// The shell's full-screen service and the task bar do not exist on a desktop:
// these calls are accepted and change nothing visible.
constexpr uint32_t kShfsShowTaskbar = 0x1;
constexpr uint32_t kShfsHideTaskbar = 0x2;
constexpr uint32_t kShfsShowSipButton = 0x4;
constexpr uint32_t kShfsHideSipButton = 0x8;
constexpr uint32_t kShfsShowStartIcon = 0x10;
constexpr uint32_t kShfsHideStartIcon = 0x20;
bool ShellFullScreen(WindowHandle window, uint32_t flags);
// What the last ShellFullScreen call asked for (hide or show the task bar).
bool IsAppWindowFullScreen(WindowHandle window);
WindowHandle FindTaskBar();
bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height, bool repaint);
// The screen's size in pixels (SM_CXSCREEN and SM_CYSCREEN).
int ScreenWidth();
int ScreenHeight();

// The backend that shows the window (null for a null or foreign handle).
Backend* AppWindowBackend(WindowHandle window);
// The backend of the window that is open now, if any.
Backend* OpenWindowBackend();
// The screen the window was opened on.
ScreenConfig AppWindowScreen(WindowHandle window);
// Non-empty when the backend stopped the run with a failure of its own.
std::string BackendFailureText();

}  // namespace qm::platform
