// The first use of a device root, on an empty root and on one that holds
// 100,000 files in folders the program never writes into (a home or card
// folder used as the root). Both the first translation and the first save
// into the data folder must cost the same on either: the large tree is never
// read. Each iteration opens the root under a name not used before (a link
// to the same tree), so every one is a first use.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "platform/PathTranslation.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargeTreeFolders = 100;
constexpr int kLargeTreeFilesPerFolder = 1000;

// A scratch folder holding the tree and the links to it, removed at the end.
class ScratchRoot {
 public:
  explicit ScratchRoot(bool large) {
    std::string pattern = (fs::temp_directory_path() / "qm-root-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    scratch_ = pattern;
    fs::create_directories(Tree() / "My Documents" / "Velmorant");
    if (!large) return;
    for (int f = 0; f < kLargeTreeFolders; ++f) {
      const fs::path folder = Tree() / "Photos" / ("album" + std::to_string(f));
      fs::create_directories(folder);
      for (int i = 0; i < kLargeTreeFilesPerFolder; ++i) std::ofstream(folder / ("p" + std::to_string(i) + ".jpg"));
    }
  }
  ~ScratchRoot() {
    unsetenv("QUENMORAL_ROOT");
    std::error_code ignored;
    if (!scratch_.empty()) fs::remove_all(scratch_, ignored);
  }
  bool Made() const { return !scratch_.empty(); }

  // Points the device root at the tree under a name never used before.
  void UseFreshName() {
    const fs::path link = scratch_ / ("root" + std::to_string(links_++));
    fs::create_directory_symlink(Tree(), link);
    setenv("QUENMORAL_ROOT", link.c_str(), 1);
  }

 private:
  fs::path Tree() const { return scratch_ / "tree"; }

  fs::path scratch_;
  int links_ = 0;
};

// Times use() on the root, empty (argument 0) or holding the large tree (1),
// each time under a name never used before.
template <class Use>
void TimeFirstUse(benchmark::State& state, Use use) {
  ScratchRoot root(state.range(0) != 0);
  if (!root.Made()) return state.SkipWithError("no temporary folder");
  for (auto _ : state) {
    state.PauseTiming();
    root.UseFreshName();
    state.ResumeTiming();
    if (!use()) return state.SkipWithError("the first use failed");
  }
}

void BM_FirstTranslation(benchmark::State& state) {
  TimeFirstUse(state, [] { return qm::platform::TranslatePath(u"\\My Documents\\Velmorant\\settings.dat").has_value(); });
}

void BM_FirstSaveIntoTheDataFolder(benchmark::State& state) {
  TimeFirstUse(state, [] { return qm::platform::WriteWholeFile(u"\\My Documents\\Velmorant\\settings.dat", "0\n"); });
}

}  // namespace

// Argument: 0 an empty root, 1 a root holding the large tree.
BENCHMARK(BM_FirstTranslation)->ArgName("large")->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstSaveIntoTheDataFolder)->ArgName("large")->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
