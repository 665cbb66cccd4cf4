#include <chrono>

#include "platform/Process.h"
#include "platform/WindowSystem.h"
#include "tools/cas/CasHandOff.h"

namespace qm {

bool gCasRunning = false;
bool gCasCancelRequested = false;

bool IsCasRunning() { return gCasRunning; }
void RequestCasCancel() { gCasCancelRequested = true; }

namespace {

constexpr std::chrono::milliseconds kWaitTurn{200};

constexpr bool IsPenMessage(uint32_t message) {
  return message == platform::kWmMouseMove || message == platform::kWmLButtonDown ||
         message == platform::kWmLButtonUp || message == platform::kWmLButtonDblClk;
}

// One turn of the wait: every window message that is waiting. A key press
// only asks for the cancel (the screen must not take it as typing), pen
// input is dropped so that no control acts (nor a second hand-off start)
// while the screen is frozen, a quit is kept for the frame loop, which has
// not seen it yet, and the window's close is handed on and cancels the
// program at once, so the run ends without waiting for its answer.
void PumpWaitingMessages(bool& quitTaken, int& quitCode) {
  platform::WindowMessage message;
  while (platform::PeekWindowMessage(message)) {
    switch (message.message) {
      case platform::kWmQuit:
        quitTaken = true;
        quitCode = static_cast<int>(message.wParam);
        // The quit comes only once the queue is empty.
        return;
      case platform::kWmKeyDown:
        if ((message.lParam & platform::kKeyPreviousDown) == 0) RequestCasCancel();
        break;
      case platform::kWmKeyUp: break;
      case platform::kWmSysCommand:
        if ((message.wParam & 0xFFF0) == platform::kScClose) RequestCasCancel();
        platform::TranslateWindowMessage(message);
        platform::DispatchWindowMessage(message);
        break;
      default:
        if (IsPenMessage(message.message)) break;
        platform::TranslateWindowMessage(message);
        platform::DispatchWindowMessage(message);
    }
  }
}

}  // namespace

bool RunCasProcess(CasRequest& request, const std::filesystem::path& program,
                   const std::vector<std::string>& arguments) {
  platform::ChildProcess child;
  if (!child.Start(program, arguments)) {
    request.status = kCasFailed;
    return false;
  }
  // A cancel asked for before this run belongs to no program.
  gCasCancelRequested = false;
  bool quitTaken = false;
  int quitCode = 0;
  while (!child.Wait(kWaitTurn)) {
    gCasRunning = true;
    PumpWaitingMessages(quitTaken, quitCode);
    if (gCasCancelRequested) {
      child.Terminate();
      gCasCancelRequested = false;
      request.status = kCasCancelled;
      break;
    }
  }
  gCasRunning = false;
  if (quitTaken) platform::PostQuitMessage(quitCode);
  return request.status != kCasCancelled;
}

}  // namespace qm
