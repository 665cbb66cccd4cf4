// The key state that a key handler reads, fed by scripted keys through the
// real message path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/KeyState.h"

namespace qm::test {
namespace {

using ::testing::ElementsAreArray;

// Records, for each key press, the key and the state of Shift, Ctrl and Caps
// Lock as GetKeyState gives them while the press is handled.
class KeyStateFrame : public RecordingFrame {
public:
  using RecordingFrame::RecordingFrame;
  std::vector<std::string> presses;

  KitStatus OnKeyPress(uint32_t key, const KeyList&) override {
    char line[64];
    std::snprintf(line, sizeof line, "%u shift=%04X ctrl=%04X caps=%04X", key, platform::GetKeyState(platform::kVkShift),
                  platform::GetKeyState(platform::kVkControl), platform::GetKeyState(platform::kVkCapital));
    presses.push_back(line);
    return kKitOk;
  }
};

TEST(FrameKeyState, HeldKeysAndCapsLockFollowTheScript) {
  HeadlessRun run("key-state",
                  "key shift\n"
                  "press a\n"
                  "keyup shift\n"
                  "press a\n"
                  "caps on\n"
                  "press a\n"
                  "key ctrl\n"
                  "key shift\n"
                  "press p\n"
                  "keyup shift\n"
                  "keyup ctrl\n"
                  "press caps\n"  // a real Caps Lock key turns the toggle off again
                  "press a\n"
                  "type B\n"
                  "caps on\n"
                  "caps off\n"
                  "press a\n");
  KeyStateFrame frame(EntryConfig());
  ASSERT_EQ(frame.Run(), 0) << std::string(frame.GetErrorText(), frame.GetErrorText() + 40);
  const char* const expected[] = {
      "16 shift=FF80 ctrl=0000 caps=0000",  // the Shift press itself
      "65 shift=FF80 ctrl=0000 caps=0000",  "65 shift=0000 ctrl=0000 caps=0000",
      "65 shift=0000 ctrl=0000 caps=0001",  "17 shift=0000 ctrl=FF80 caps=0001",
      "16 shift=FF80 ctrl=FF80 caps=0001",  "80 shift=FF80 ctrl=FF80 caps=0001",
      "20 shift=0000 ctrl=0000 caps=FF80",  "65 shift=0000 ctrl=0000 caps=0000",
      "16 shift=FF80 ctrl=0000 caps=0000",  "66 shift=FF80 ctrl=0000 caps=0000",
      "65 shift=0000 ctrl=0000 caps=0000",
  };
  EXPECT_THAT(frame.presses, ElementsAreArray(expected));
}

// A backend may collect several native events in one poll; the handler of
// each message still sees the state as of that message.
TEST(FrameKeyState, StateFollowsTheMessagesAsTheyAreTaken) {
  HeadlessRun run("key-state-queue", "frames 1\n");
  KeyStateFrame frame(EntryConfig());
  frame.onDraw = [&](int number, KitSurface&) {
    if (number == 1) {
      const platform::WindowHandle window = frame.GetWindow();
      using namespace platform;
      PostWindowMessage(window, kWmKeyDown, kVkShift, kKeyRepeatCount);
      PostWindowMessage(window, kWmKeyDown, 'A', kKeyRepeatCount);
      PostWindowMessage(window, kWmKeyUp, 'A', kKeyRepeatCount | kKeyPreviousDown | kKeyReleasing);
      PostWindowMessage(window, kWmKeyUp, kVkShift, kKeyRepeatCount | kKeyPreviousDown | kKeyReleasing);
      PostWindowMessage(window, kWmKeyDown, 'A', kKeyRepeatCount);
    }
    return kKitOk;
  };
  ASSERT_EQ(frame.Run(), 0);
  EXPECT_THAT(frame.presses, ElementsAreArray({"16 shift=FF80 ctrl=0000 caps=0000",
                                               "65 shift=FF80 ctrl=0000 caps=0000",
                                               "65 shift=0000 ctrl=0000 caps=0000"}));
}

}  // namespace
}  // namespace qm::test
