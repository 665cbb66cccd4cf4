#pragma once
// What a presentation backend provides: one window (or an in-memory stand-in
// for it) that shows RGB565 frames, native input turned into window messages,
// and the clock the frame is paced by. The window system above it owns the
// message queue and the window procedure; the graphics kit presents through it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ScreenConfig.h"
#include "platform/WindowMessages.h"

namespace qm::platform {

// Where a backend delivers the messages it makes from native events.
class MessageSink {
public:
  virtual ~MessageSink() = default;
  virtual void Post(uint32_t message, MessageParam wParam, MessageData lParam) = 0;
  // True when no message waits in the queue.
  virtual bool Idle() const = 0;
};

class Backend {
public:
  virtual ~Backend() = default;

  // Creates the window. False (with the reason on stderr) when it cannot.
  virtual bool Open(const std::u16string& title, const ScreenConfig& screen) = 0;
  virtual void Close() = 0;

  // Turns whatever native events are waiting into messages; never blocks.
  virtual void Poll(MessageSink& sink) = 0;
  // Returns when a native event may be waiting, or after at most ms.
  virtual void Wait(uint32_t ms) = 0;

  // Shows one frame of the screen's physical size, row-major, tightly packed.
  virtual void Present(const uint16_t* pixels, int width, int height) = 0;

  virtual void Show() = 0;
  virtual void Minimize() = 0;
  // Brings the window to the front, restoring it when minimised.
  virtual void Raise() = 0;
  virtual bool IsMinimized() const = 0;

  virtual void ShowErrorBox(const std::u16string& caption, const std::u16string& text) = 0;

  // A screenshot the backend wants of the frame being presented now.
  virtual bool TakeShotRequest(std::filesystem::path& file) {
    (void)file;
    return false;
  }
  // Whether the shot just requested could be written.
  virtual void ShotSaved(bool saved) { (void)saved; }
  // True once after the presentation lost what it had been given (the
  // surfaces must be re-created).
  virtual bool TakeSurfacesLost() { return false; }
  // The clipboard's text as UTF-8; the default is a clipboard in memory,
  // shared by every backend that keeps it. False or nothing when the
  // clipboard cannot be used.
  virtual bool WriteClipboard(const std::string& utf8);
  virtual std::optional<std::string> ReadClipboard();

  // Non-empty when the run must stop with a failure that the backend
  // detected (a scripted run gone wrong); the text names the reason.
  virtual std::string FailureText() const { return {}; }
};

using BackendFactory = std::unique_ptr<Backend> (*)();

// The program's entry installs the desktop backend's factory when it links
// one; QUENMORAL_HEADLESS=1 selects the headless backend regardless.
void SetDesktopBackendFactory(BackendFactory factory);
std::unique_ptr<Backend> CreateBackend();

// QUENMORAL_HEADLESS=1 is set.
bool HeadlessRequested();

}  // namespace qm::platform
