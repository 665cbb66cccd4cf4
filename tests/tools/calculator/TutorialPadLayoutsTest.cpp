// The key-pad steps find their keys by what they are: on the wide pad of
// the small skin on a 480 x 640 screen ("Large Graphics" off) the Vars,
// List and Matrix keys and the typed keys sit elsewhere, and the tutorials
// still reach their ends by doing what each step asks.

#include "tests/tools/TutorialHostSupport.h"

namespace qm::test {
namespace {

const GallerySkinCase kWidePad[] = {{"480x640", 480, 640, false}};

class WidePadTutorials : public TutorialHostTest {};

TEST_P(WidePadTutorials, PadStepsReachTheirEnds) {
  struct Case {
    int number;
    size_t row;
    const char* text;
  } cases[] = {{3, 5, "velocity=8"}, {4, 7, "29"}, {5, 5, "518.1"}};
  for (const Case& c : cases) {
    const AppRun run = RunTutorialHost("wide-" + std::to_string(c.number), OpenTutorial(c.number) + "tap-allowed 120\n",
                                       [](const std::filesystem::path& root) {
                                         WriteText(root / "registry",
                                                   "Software\\Velmorant\\Quenmoral\\Large Graphics=dword:0\n");
                                       });
    ASSERT_EQ(run.exit, 0) << run.output;
    const HostState finished = LastTutorialState(States(run));
    ASSERT_GT(finished.rows.size(), c.row) << c.number << "\n" << finished.text;
    EXPECT_EQ(finished.rows[c.row], c.text) << c.number << "\n" << finished.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, WidePadTutorials, ::testing::ValuesIn(kWidePad),
                         [](const auto&) { return std::string("SmallOnVga"); });

}  // namespace
}  // namespace qm::test
