// Start to first frame, in this process so that the same window code serves
// both sides: a plain frame program (an AppFrame whose first frame clears
// the back buffer and ends the run) beside the application, from its
// construction to the end of its first frame, at 480 x 640, on a returning
// user's device root and on an empty one (a first start: the first settings
// file and the welcome tour's screens). On the SDL backend (offscreen unless
// a display is set) and headless, which leaves SDL's own work out. Each
// device root is fresh and holds a copy of "manifold" in its program
// folder, since this program does not sit beside the pack. Targets: the
// returning user at most 1.5 times the plain frame, a first start at most 2
// times (SDL).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/Application.h"
#include "app/shell/ProgramEntry.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/bars/ProgramBar.h"
#include "ui/frame/AppFrame.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Backend : int64_t { kSdl = 0, kHeadless = 1 };
enum Root : int64_t { kReturning = 0, kEmpty = 1 };

// A returning user's file: the defaults with the welcome tour done.
constexpr char kReturningSettings[] =
    "0\n-1\n0\n0\n10\n1\n1\n0\n0\n0\n0\n0\n0\n0\n19\nType file name here\n0\n"
    "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n0\n63488\n0\n";

// A fresh device root for one start, removed afterwards; the environment
// picks the backend.
class ScratchRoot {
public:
  ScratchRoot(Backend backend, Root root) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-startup-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    const std::filesystem::path program = dir_ / "root" / "Program Files" / "Quenmoral";
    std::filesystem::create_directories(program);
    std::filesystem::copy_file(QM_SKIN_PACK, program / "manifold");
    if (root == kReturning) {
      const std::filesystem::path settings = dir_ / "root" / "My Documents" / "Velmorant";
      std::filesystem::create_directories(settings);
      std::ofstream(settings / "settings.dat", std::ios::binary) << kReturningSettings;
    }
    ::setenv("QUENMORAL_ROOT", (dir_ / "root").c_str(), 1);
    ::unsetenv("QUENMORAL_SCREEN");
    if (backend == kHeadless) {
      // A run without a script would end before its first frame.
      std::ofstream(dir_ / "script.txt") << "frames 10\n";
      ::setenv("QUENMORAL_HEADLESS", "1", 1);
      ::setenv("QUENMORAL_SCRIPT", (dir_ / "script.txt").c_str(), 1);
    } else {
      ::unsetenv("QUENMORAL_HEADLESS");
      ::unsetenv("QUENMORAL_SCRIPT");
      if (std::getenv("DISPLAY") == nullptr) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
  }
  const std::filesystem::path& Dir() const { return dir_; }
  ~ScratchRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

private:
  std::filesystem::path dir_;
};

// The reference: the frame alone, whose first frame clears and ends.
class PlainFrame : public qm::AppFrame {
public:
  PlainFrame() : AppFrame(qm::QuenmoralConfig()) {}
  qm::KitStatus CreateResources(qm::KitDisplay&, void*) override { return qm::kKitOk; }
  qm::KitStatus CreateDisplayResources(qm::KitDisplay&, void*) override { return qm::kKitOk; }
  qm::KitStatus DrawFrame(qm::KitSurface& back, uint32_t) override {
    back.FillArea(nullptr, 0x000000);
    firstFrameDone = Clock::now();
    RequestExit();
    return qm::kKitOk;
  }
  Clock::time_point firstFrameDone;
};

class FirstFrameApplication : public qm::Application {
public:
  FirstFrameApplication() : Application(qm::QuenmoralConfig()) {}
  qm::KitStatus DrawFrame(qm::KitSurface& back, uint32_t flags) override {
    const qm::KitStatus status = Application::DrawFrame(back, flags);
    firstFrameDone = Clock::now();
    RequestExit();
    return status;
  }
  Clock::time_point firstFrameDone;
};

template <class Frame>
void StartToFirstFrame(benchmark::State& state) {
  const auto backend = static_cast<Backend>(state.range(0));
  const auto root = static_cast<Root>(state.range(1));
  for (auto _ : state) {
    ScratchRoot scratch(backend, root);
    const Clock::time_point started = Clock::now();
    auto frame = std::make_unique<Frame>();
    frame->Run();
    const std::chrono::duration<double> elapsed = frame->firstFrameDone - started;
    frame.reset();
    state.SetIterationTime(elapsed.count());
  }
  state.SetLabel(std::string(backend == kSdl ? "sdl" : "headless") + (root == kEmpty ? ", first start" : ""));
}

void PlainFrameProgram(benchmark::State& state) { StartToFirstFrame<PlainFrame>(state); }
void QuenmoralApplication(benchmark::State& state) { StartToFirstFrame<FirstFrameApplication>(state); }

void Configure(benchmark::internal::Benchmark* bench) {
  bench->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(25)->ReportAggregatesOnly(true);
}

BENCHMARK(PlainFrameProgram)->Args({kSdl, kReturning})->Args({kHeadless, kReturning})->Apply(Configure);
BENCHMARK(QuenmoralApplication)
    ->Args({kSdl, kReturning})
    ->Args({kSdl, kEmpty})
    ->Args({kHeadless, kReturning})
    ->Args({kHeadless, kEmpty})
    ->Apply(Configure);

// Start to first frame as separate programs, as a user starts them: the
// program itself (on a returning user's root) and a plain SDL program that
// opens a 480 x 640 window and presents one frame (bench/support/
// PlainSdlFrame.cpp), each on SDL's "dummy" driver with the first-present
// shim (bench/support/FirstPresentShim.c) preloaded, timed from just before
// the start to the return of the first present, loader and all. Target: the
// program at most 1.5 times the plain program.
enum StartedProgram : int64_t { kPlainSdlProgram = 0, kQuenmoralProgram = 1 };

// The variable's value for the length of one start, then what it was.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  const char* name_;
  std::optional<std::string> old_;
};

void ProcessStartToFirstFrame(benchmark::State& state) {
  const auto program = static_cast<StartedProgram>(state.range(0));
  const char* path = program == kPlainSdlProgram ? QM_PLAIN_SDL_PROGRAM : QM_PROGRAM;
  for (auto _ : state) {
    ScratchRoot scratch(kSdl, kReturning);
    const std::filesystem::path stamp = scratch.Dir() / "first-present";
    ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    ScopedVariable stampFile("QM_FIRST_PRESENT_FILE", stamp.string());
    pid_t child = 0;
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    const Clock::time_point started = Clock::now();
    int spawned = 0;
    {
      ScopedVariable preload("LD_PRELOAD", QM_FIRST_PRESENT_SHIM);
      spawned = ::posix_spawn(&child, path, nullptr, nullptr, arguments, environ);
    }
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child) {
      state.SkipWithError("the program could not be started");
      return;
    }
    long long presented = 0;
    if (!(std::ifstream(stamp) >> presented)) {
      state.SkipWithError("the program presented no frame");
      return;
    }
    const auto elapsed = std::chrono::nanoseconds(presented) - started.time_since_epoch();
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
  }
  state.SetLabel(program == kPlainSdlProgram ? "plain SDL program" : "quenmoral, returning user");
}
BENCHMARK(ProcessStartToFirstFrame)->Arg(kPlainSdlProgram)->Arg(kQuenmoralProgram)->Apply(Configure);

// An idle frame of each of the nine programs on a returning user's root,
// headless (the frame's drawing alone, no presentation): the application
// is started, switched to the program as a tap on its icon does, given a
// few frames to settle, and then its frame is timed; beside it, a memset
// of the back buffer (for information: the idle frames' ratios to it).
class IdleFrameApplication : public qm::Application {
public:
  IdleFrameApplication(benchmark::State& state, int32_t program)
      : Application(qm::QuenmoralConfig()), state_(state), program_(program) {}
  qm::KitStatus DrawFrame(qm::KitSurface& back, uint32_t flags) override {
    const qm::KitStatus status = Application::DrawFrame(back, flags);
    if (++frames_ == 1) {
      GetProgramBar()->SwitchToProgram(program_);
      return status;
    }
    if (frames_ < 6) return status;
    for (auto _ : state_) {
      Application::DrawFrame(back, flags);
      benchmark::ClobberMemory();
    }
    RequestExit();
    return status;
  }

private:
  benchmark::State& state_;
  int32_t program_;
  int frames_ = 0;
};

constexpr const char* kProgramNames[] = {"calculator", "settings",   "grapher",     "data editor", "formulas",
                                         "finance",    "screenshots", "buttons", "information"};

void IdleFrame(benchmark::State& state) {
  const auto program = static_cast<int32_t>(state.range(0));
  ScratchRoot scratch(kHeadless, kReturning);
  auto app = std::make_unique<IdleFrameApplication>(state, program);
  app->Run();
  app.reset();
  state.SetLabel(kProgramNames[program]);
}
BENCHMARK(IdleFrame)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

void FrameBufferMemset(benchmark::State& state) {
  std::vector<uint16_t> buffer(480 * 640);
  for (auto _ : state) {
    std::memset(buffer.data(), 0, buffer.size() * sizeof(uint16_t));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameBufferMemset)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qm::platform::InstallSdlBackend();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
