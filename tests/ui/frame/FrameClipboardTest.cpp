// Copy and paste from key handlers of a running headless program.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "platform/Clipboard.h"

namespace qm::test {
namespace {

// "c" copies the text, "v" pastes into the record.
class ClipboardFrame : public RecordingFrame {
public:
  using RecordingFrame::RecordingFrame;
  std::u16string text;
  std::vector<std::u16string> pasted;

  KitStatus OnKeyPress(uint32_t key, const KeyList&) override {
    if (key == 'C') platform::CopyTextToClipboard(text);
    if (key == 'V') pasted.push_back(platform::PasteTextFromClipboard());
    return kKitOk;
  }
};

TEST(FrameClipboard, GlyphTextSurvivesCopyAndPaste) {
  const std::u16string cases[] = {
      u"2\u00ED\u00E5",                 // 2 pi theta
      u"\u0087(x\u0085)+e\u0086",       // root, squared, reciprocal
      u"1\u00802+\u00DC^\u00DD\u00DB",  // exponent mark, e, i, infinity
      u"",
  };
  for (const std::u16string& text : cases) {
    HeadlessRun run("clipboard", "press c\npress v\n");
    ClipboardFrame frame(EntryConfig());
    frame.text = text;
    ASSERT_EQ(frame.Run(), 0);
    EXPECT_THAT(frame.pasted, ::testing::ElementsAre(text));
  }
}

}  // namespace
}  // namespace qm::test
