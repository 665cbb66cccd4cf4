// Error texts, result codes and the failures that end a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameTestSupport.h"

namespace qm::test {
namespace {

using ::testing::HasSubstr;

// Copies the frame's error text into a u16string so it can be compared directly.
std::u16string Text(const AppFrame& frame) { return frame.GetErrorText(); }

struct ErrorTextCase {
  const char16_t* text;
  uint32_t code;
  std::u16string expected;
  KitStatus result;
};

// A nonzero code is appended as "\nError code=0x" with eight lowercase hex digits, and a code of 0
// leaves the text alone. Two codes replace the text with fixed messages. A null text yields a
// fixed message and kKitFail.
TEST(FrameErrors, ErrorTexts) {
  const ErrorTextCase cases[] = {
      {u"Could not open display.", 0, u"Could not open display.", kKitOk},
      {u"Could not open display.", 0x80004005u, u"Could not open display.\nError code=0x80004005.", kKitOk},
      {u"x", 0xc86600a0u, u"x\nError code=0xc86600a0.", kKitOk},
      {u"ignored", 0xC8660110u, u"This application requires a 16-bit Pocket PC or Smartphone.", kKitOk},
      {u"ignored", 0xC8660120u,
       u"Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on this device.",
       kKitOk},
      {nullptr, 0, u"Invalid error code description.", kKitFail},
  };
  for (const ErrorTextCase& c : cases) {
    RecordingFrame frame(EntryConfig());
    EXPECT_EQ(frame.SetErrorText(c.text, c.code), c.result);
    EXPECT_EQ(Text(frame), c.expected);
  }
}

TEST(FrameErrors, LongTextsAreCutToTheBuffer) {
  const std::u16string longText(400, u'e');
  RecordingFrame frame(EntryConfig());
  frame.SetErrorText(longText.c_str(), 0x12345678u);
  // The code suffix never appears here, because the 400 characters alone already reach the cut at
  // kFrameTextLength - 1.
  EXPECT_EQ(Text(frame), std::u16string(kFrameTextLength - 1, u'e'));

  const std::u16string longTitle(300, u't');
  // The class name is the title followed by " WndCls", cut to the same length; plain shows the
  // suffix, and a null title leaves it empty.
  RecordingFrame titled(EntryConfig(longTitle.c_str()));
  EXPECT_EQ(std::u16string(titled.GetClassName()), std::u16string(kFrameTextLength - 1, u't'));
  RecordingFrame plain(EntryConfig(u"Quenmoral"));
  EXPECT_EQ(std::u16string(plain.GetClassName()), u"Quenmoral WndCls");
  RecordingFrame untitled(EntryConfig(nullptr));
  EXPECT_EQ(std::u16string(untitled.GetClassName()), u"");
}

// A null title, an empty title and a null instance each make Run return kKitFail before any
// handler runs, which is why the log is empty.
TEST(FrameErrors, MissingTitleOrInstanceIsAnInvalidConfiguration) {
  HeadlessRun run("config", "frames 1\n");
  AppFrameConfig noInstance = EntryConfig();
  noInstance.instance = nullptr;
  for (const AppFrameConfig& config : {EntryConfig(nullptr), EntryConfig(u""), noInstance}) {
    RecordingFrame frame(config);
    EXPECT_EQ(frame.Run(), kKitFail);
    EXPECT_EQ(Text(frame), u"Invalid configuration.");
    EXPECT_TRUE(frame.log.empty());
  }
}

TEST(FrameErrors, ADisplayThatIsNot16BitEndsTheStartWithItsText) {
  HeadlessRun run("bpp", "frames 1\n");
  AppFrameConfig config = EntryConfig();
  // A 24-bit display is refused with kKitNot16Bit, with the same text that code 0xC8660110 gave in
  // ErrorTexts.
  config.bitsPerPixel = 24;
  RecordingFrame frame(config);
  EXPECT_EQ(frame.Run(), kKitNot16Bit);
  EXPECT_EQ(Text(frame), u"This application requires a 16-bit Pocket PC or Smartphone.");
  EXPECT_TRUE(frame.log.empty());
}

TEST(FrameErrors, AnUnknownOrientationCannotChangeTheDisplayMode) {
  HeadlessRun run("orientation", "frames 1\n");
  AppFrameConfig config = EntryConfig();
  // 3 is not a known orientation, so Run returns kKitInvalidArg, and its code is appended to the
  // display-mode message.
  config.orientationMode = 3;
  RecordingFrame frame(config);
  EXPECT_EQ(frame.Run(), kKitInvalidArg);
  EXPECT_EQ(Text(frame), u"Could not change display mode.\nError code=0x80070057.");
}

TEST(FrameErrors, AFailingResourceCreationEndsTheRunAsAFailure) {
  HeadlessRun run("resources", "frames 3\n");
  RecordingFrame frame(EntryConfig());
  // The failure ends the run between "resources" and "exit", so no frame is ever drawn.
  frame.createResourcesResult = kKitOutOfMemory;
  EXPECT_EQ(frame.Run(), kKitOutOfMemory);
  EXPECT_EQ(Text(frame), u"Could not create resources.\nError code=0x8007000e.");
  EXPECT_TRUE(frame.drawFlags.empty());
  EXPECT_THAT(frame.log, ::testing::ElementsAre("init", "resources", "exit"));
}

TEST(FrameErrors, AFailingFrameEndsTheRunAsAFailure) {
  HeadlessRun run("draw", "frames 10\n");
  RecordingFrame frame(EntryConfig());
  // Frames count from 1, so the third frame fails. drawFlags holding three entries shows that the
  // failing frame was recorded, and Run returns that frame's status.
  frame.onDraw = [](int number, KitSurface&) { return number == 3 ? kKitNoPixels : kKitOk; };
  EXPECT_EQ(frame.Run(), kKitNoPixels);
  EXPECT_EQ(frame.drawFlags.size(), 3u);
  EXPECT_EQ(Text(frame), u"Could not draw frame.\nError code=0xc8660080.");
}

TEST(FrameErrors, AFrameRateOfZeroIsUnpaced) {
  HeadlessRun run("unpaced", "frames 3\n");
  AppFrameConfig config = EntryConfig();
  // With no pacing, all three frames run on the same tick and receive flag 0.
  config.framesPerSecond = 0;
  RecordingFrame frame(config);
  ASSERT_EQ(frame.Run(), 0);
  ASSERT_EQ(frame.drawTicks.size(), 3u);
  EXPECT_EQ(frame.drawTicks[2], frame.drawTicks[0]);
  EXPECT_THAT(frame.drawFlags, ::testing::Each(0u));
}

TEST(FrameErrors, AScriptFailureDuringTheRunIsReportedWithItsLine) {
  HeadlessRun run("minimised-shot", "frames 1\ndeactivate\nshot never.png\nframes 5\n");
  RecordingFrame frame(EntryConfig());
  EXPECT_EQ(frame.Run(), kKitFail);
  const std::u16string text = Text(frame);
  EXPECT_NE(text.find(u"script.txt:3: no frame was shown"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists("never.png"));
}

// A line the program never reached would otherwise pass for one that did
// what it said: a shot never taken looked like success.
TEST(FrameErrors, ScriptLinesLeftWhenTheRunEndsAreAnError) {
  struct Case {
    const char* script;
    // Since frames count from 1, a value of 0 never matches in onDraw.
    int quitAtFrame;  // the program ends itself at this frame; 0: never
    const char* error;  // expected after the script name; empty: success
  } cases[] = {
      {"frames 2\nclose\nframes 50\n", 0, ":3: the program ended before this line ran"},
      {"frames 2\nclose\n\n# shot below\nshot late.png\n", 0, ":5: the program ended before this line ran"},
      {"frames 5\npress a\n", 2, ":2: the program ended before this line ran"},
      {"frames 1\nshot quit.png\n", 1, ":2: the program ended before this line ran"},
      {"frames 2\nclose\n", 0, ""},
      {"frames 1\nshot done.png\n", 0, ""},
      {"frames 5\n", 2, ""},
  };
  for (const Case& c : cases) {
    HeadlessRun run("unrun", c.script);
    RecordingFrame frame(EntryConfig());
    frame.onDraw = [&](int number, KitSurface&) {
      if (number == c.quitAtFrame) frame.RequestExit();
      return kKitOk;
    };
    // Stderr is captured and thrown away, so the expected error messages stay out of the test log.
    testing::internal::CaptureStderr();
    const int result = frame.Run();
    testing::internal::GetCapturedStderr();
    if (*c.error == '\0') {
      EXPECT_EQ(result, 0) << c.script;
      EXPECT_EQ(Text(frame), u"") << c.script;
    } else {
      EXPECT_EQ(result, kKitFail) << c.script;
      // The error is plain ASCII, so widening each byte gives the UTF-16 text to search for.
      const std::string ascii = std::string("script.txt") + c.error;
      const std::u16string expected(ascii.begin(), ascii.end());
      EXPECT_NE(Text(frame).find(expected), std::u16string::npos) << c.script;
    }
  }
}

// The script path comes from QUENMORAL_SCRIPT. A folder or a missing file is reported on stderr
// after the path, and Run fails before any handler runs.
TEST(FrameErrors, AScriptThatIsNoFileStopsBeforeTheWindowOpens) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"folder", "cannot read the script: it is a folder"},
      {"missing", "cannot read the script: No such file or directory"},
  };
  for (const Case& c : cases) {
    HeadlessRun run("script-not-file", "frames 1\n");
    const std::filesystem::path script = run.Dir() / c.name;
    // Only the "folder" case creates its path; the "missing" path is left absent.
    if (std::string(c.name) == "folder") std::filesystem::create_directories(script);
    ScopedEnv scriptEnv("QUENMORAL_SCRIPT", script.string());
    RecordingFrame frame(EntryConfig());
    testing::internal::CaptureStderr();
    EXPECT_EQ(frame.Run(), kKitFail) << c.name;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(script.string() + ": " + c.message)) << c.name;
    EXPECT_TRUE(frame.log.empty()) << c.name;
  }
}

TEST(FrameErrors, AMalformedScriptStopsBeforeTheWindowOpens) {
  HeadlessRun run("malformed", "frames 1\ntap 1\n");
  RecordingFrame frame(EntryConfig());
  testing::internal::CaptureStderr();
  EXPECT_EQ(frame.Run(), kKitFail);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("script.txt:2: "));
  EXPECT_TRUE(frame.log.empty());
  EXPECT_EQ(Text(frame), u"Could not create main window.");
}

}  // namespace
}  // namespace qm::test
