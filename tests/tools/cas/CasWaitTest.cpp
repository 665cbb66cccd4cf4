// The wait while the program runs: a key cancels it, pen input is dropped,
// nothing it dispatches starts a second hand-off, a quit it takes is posted
// again, and the answer goes only to a row that still exists.

#include <chrono>

#include "CasFixture.h"
#include "platform/WindowSystem.h"
#include "ui/graphics/KitBlend.h"
#include "ui/graphics/KitContext.h"
#include "ui/graphics/KitDisplay.h"
#include "ui/textbox/TextBoxList.h"
#include "ui/widget/InputState.h"

namespace qm::test {
namespace {

struct Seen {
  std::vector<uint32_t> messages;
  bool runningDuringDispatch = false;
  bool secondHandOffStarted = true;
  TextBoxList* history = nullptr;
};
Seen* gSeen = nullptr;

constexpr uint32_t kWmTrySecondHandOff = platform::kWmUser + 1;

platform::MessageResult RecordingProcedure(platform::WindowHandle, uint32_t message, platform::MessageParam,
                                           platform::MessageData) {
  if (gSeen == nullptr || message == platform::kWmCreate || message == platform::kWmDestroy) return 0;
  gSeen->messages.push_back(message);
  if (message == kWmTrySecondHandOff) {
    gSeen->runningDuringDispatch = IsCasRunning();
    std::u16string result;
    gSeen->secondHandOffStarted = HandTextToCas(u"2+2", result, {});
    // Whatever the dispatch does to the history, the answer must not land
    // in a row that is gone.
    if (gSeen->history) gSeen->history->rows.clear();
  }
  return 0;
}

class CasWait : public CasFixture {
 protected:
  void SetUp() override {
    CasFixture::SetUp();
    ::setenv("QUENMORAL_HEADLESS", "1", 1);
    // A script that outlasts every test: without one the backend closes
    // the window at once, and the wait would take that close for the
    // user's.
    Put("idle-script.txt", "frames 1000000\n");
    ::setenv("QUENMORAL_SCRIPT", Real("idle-script.txt").c_str(), 1);
    platform::WindowClass windowClass;
    windowClass.procedure = RecordingProcedure;
    windowClass.name = u"CasWaitTest";
    ASSERT_TRUE(platform::RegisterWindowClass(windowClass));
    window_ = platform::CreateAppWindow(0, u"CasWaitTest", u"CasWaitTest", 0, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    gSeen = &seen_;
    SetTopDir(u"Program Files");
  }
  void TearDown() override {
    gSeen = nullptr;
    if (window_) platform::DestroyAppWindow(window_);
    ::unsetenv("QUENMORAL_SCRIPT");
    CasFixture::TearDown();
  }
  void Post(uint32_t message, platform::MessageParam wParam = 0, platform::MessageData lParam = 0) {
    ASSERT_TRUE(platform::PostWindowMessage(window_, message, wParam, lParam));
  }

  platform::WindowHandle window_ = nullptr;
  Seen seen_;
};

TEST_F(CasWait, AKeyCancelsTheProgramAndNoFurtherCandidateStarts) {
  PutProgram(TopDirProgram("Program Files"), "sleep 30");
  SetStorageCards({"Card"});
  PutProgram(CardProgram("Card"), "touch \"$QUENMORAL_ROOT/card-ran\"");
  Post(platform::kWmLButtonDown, 0, platform::PackPoint(10, 10));
  Post(platform::kWmLButtonUp, 0, platform::PackPoint(10, 10));
  Post(platform::kWmKeyDown, 65, platform::kKeyRepeatCount);
  const auto start = std::chrono::steady_clock::now();
  std::u16string result;
  ASSERT_TRUE(HandTextToCas(u"int(x,x)", result, {}));
  // A guard against waiting out the program, not a measurement.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(result, u"Cancelled Xcas.");
  EXPECT_FALSE(IsCasRunning());
  EXPECT_FALSE(gCasCancelRequested);
  EXPECT_FALSE(std::filesystem::exists(Real("card-ran")));
  // Neither the pen nor the key reached the program's window.
  EXPECT_TRUE(seen_.messages.empty());
}

TEST_F(CasWait, EveryWaitingMessageIsHandledInOneTurnSoAKeyBehindManyStillCancelsAtOnce) {
  // Handled one a turn, the messages ahead of the key would hold the
  // cancel back for 4 s, long enough for the program to answer.
  PutProgram(TopDirProgram("Program Files"), "sleep 2\nprintf 'a\\r\\nb\\r\\nc\\r\\nd\\r\\n' > \"$DATA/Out.txt\"");
  constexpr int kAhead = 20;
  for (int i = 0; i < kAhead; ++i) Post(platform::kWmUser + 2);
  Post(platform::kWmKeyDown, 65, platform::kKeyRepeatCount);
  std::u16string result;
  ASSERT_TRUE(HandTextToCas(u"int(x,x)", result, {}));
  EXPECT_EQ(result, u"Cancelled Xcas.");
  EXPECT_EQ(seen_.messages, std::vector<uint32_t>(kAhead, platform::kWmUser + 2));
}

TEST_F(CasWait, TheWindowCloseReachesTheWindowAndCancelsTheProgramAtOnce) {
  PutProgram(TopDirProgram("Program Files"), "sleep 30");
  Post(platform::kWmSysCommand, platform::kScClose);
  const auto start = std::chrono::steady_clock::now();
  std::u16string result;
  ASSERT_TRUE(HandTextToCas(u"int(x,x)", result, {}));
  // A guard against waiting out the program, not a measurement.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(result, u"Cancelled Xcas.");
  EXPECT_EQ(seen_.messages, std::vector<uint32_t>{platform::kWmSysCommand});
  EXPECT_FALSE(gCasCancelRequested);
}

TEST_F(CasWait, AQuitTakenByTheWaitIsPostedAgain) {
  PutProgram(TopDirProgram("Program Files"), "sleep 0.5\nprintf 'a\\r\\nb\\r\\nc\\r\\nd\\r\\n' > \"$DATA/Out.txt\"");
  platform::PostQuitMessage(7);
  CasRequest request;
  std::u16string text = u"1";
  ASSERT_TRUE(RunCas(request, text));
  EXPECT_EQ(text, u"d");
  platform::WindowMessage message;
  ASSERT_TRUE(platform::PeekWindowMessage(message));
  EXPECT_EQ(message.message, platform::kWmQuit);
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(CasWait, NoSecondHandOffStartsAndTheAnswerGoesOnlyToARowThatExists) {
  PutProgram(TopDirProgram("Program Files"), "sleep 0.5\nprintf 'a\\r\\nb\\r\\nc\\r\\n[1,2]\\r\\n' > \"$DATA/Out.txt\"");
  TextBoxList history;
  AppendTextBoxes(history.rows, 2);
  history.rows[0].caption = u"f(x)=x";

  // A row that exists gets the translated answer.
  Post(kWmTrySecondHandOff);
  ASSERT_TRUE(HandToCas(u"f(x)=x", history, 1, {}));
  EXPECT_TRUE(seen_.runningDuringDispatch);
  EXPECT_FALSE(seen_.secondHandOffStarted);
  EXPECT_EQ(CasTxt(), "angle_radian:=1;f(x)=x;");
  ASSERT_EQ(history.rows.size(), 2u);
  EXPECT_EQ(history.rows[1].GetText(), u"{1,2}");

  // The rows vanish while the program runs.
  seen_.history = &history;
  Post(kWmTrySecondHandOff);
  ASSERT_TRUE(HandToCas(u"f(x)=x", history, 1, {}));
  EXPECT_TRUE(history.rows.empty());
}

TEST_F(CasWait, TheBandCoversTheTopOfTheKeyPadWhileTheProgramRuns) {
  PutProgram(TopDirProgram("Program Files"), "printf 'a\\r\\nb\\r\\nc\\r\\nd\\r\\n' > \"$DATA/Out.txt\"");
  KitContext context;
  KitDisplay display(context);
  ASSERT_EQ(display.Open(0, window_, 480, 640, 0, 0, 0, 16), kKitOk);
  KitSurface& back = *display.BackSurface();
  const int32_t width = back.GetWidth();
  const auto pixel = [&](int32_t x, int32_t y) {
    return back.PixelData()[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  };
  const struct {
    bool vga;
    int32_t height;
  } cases[] = {{false, 42}, {true, 84}};
  for (const auto& c : cases) {
    std::fill_n(back.MutablePixelData(), static_cast<size_t>(width) * static_cast<size_t>(back.GetHeight()), 0xFFFF);
    const bool savedVga = gVgaSkin;
    gVgaSkin = c.vga;
    std::u16string result;
    ASSERT_TRUE(HandTextToCas(u"1", result, {&display, 300}));
    gVgaSkin = savedVga;
    const uint16_t border = ReduceColor(0x7FFF);
    EXPECT_EQ(pixel(0, 299), 0xFFFF);
    EXPECT_EQ(pixel(0, 300), border);
    EXPECT_EQ(pixel(width - 1, 300), border);
    // The two rings of the border end on the row after the fill.
    EXPECT_EQ(pixel(width / 2, 300 + c.height), border);
    EXPECT_EQ(pixel(width / 2, 300 + c.height + 1), 0xFFFF);
    EXPECT_EQ(pixel(width / 2, 300 + c.height / 2), 0x0000);
  }
  display.Close();
}

}  // namespace
}  // namespace qm::test
