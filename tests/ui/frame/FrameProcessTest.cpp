// A child program waited for from a key handler, the frame's messages still
// pumped, as the computer-algebra hand-off does it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "FrameTestSupport.h"
#include "platform/Process.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

// "x" starts a child that runs the given shell text and waits for it while
// pumping; any other key pressed meanwhile cancels it.
class WaitingFrame : public RecordingFrame {
public:
  using RecordingFrame::RecordingFrame;
  std::string childScript;
  std::vector<std::string> events;

  KitStatus OnKeyPress(uint32_t key, const KeyList&) override {
    if (waiting_) {
      events.push_back("cancel by " + std::to_string(key));
      cancel_ = true;
      return kKitOk;
    }
    if (key != 'X') return kKitOk;
    platform::ChildProcess child;
    if (!child.Start("/bin/sh", {"sh", "-c", childScript})) {
      events.push_back("not started");
      return kKitOk;
    }
    waiting_ = true;
    std::optional<platform::ProcessExit> exit = child.Wait(10s, [&] {
      platform::PumpWindowMessage();
      return !cancel_;
    }, 5ms);
    if (!exit) exit = child.Terminate();
    waiting_ = false;
    events.push_back((exit->signalled ? "signal " : "exit ") + std::to_string(exit->code));
    return kKitOk;
  }

private:
  bool waiting_ = false;
  bool cancel_ = false;
};

TEST(FrameProcess, KeysPressedWhileAChildRunsReachTheProgram) {
  struct Case {
    const char* child;
    const char* script;
    std::vector<std::string> events;
  } cases[] = {
      {"exit 5", "press x\nframes 2\n", {"exit 5"}},
      {"sleep 30", "press x\npress a\n", {"cancel by 65", "signal 15"}},
      // While waiting, each turn of 5 ms is one poll of the script: the trap
      // is set long before the key comes.
      {"trap '' TERM; sleep 30", "press x\nframes 40\npress a\n", {"cancel by 65", "signal 9"}},
  };
  for (const Case& c : cases) {
    HeadlessRun run("process", c.script);
    WaitingFrame frame(EntryConfig());
    frame.childScript = c.child;
    ASSERT_EQ(frame.Run(), 0) << c.child;
    EXPECT_EQ(frame.events, c.events) << c.child;
  }
}

}  // namespace
}  // namespace qm::test
