// Startup of the computer-algebra program plus one simple evaluation, as the
// calculator pays it for every hand-off (about 16 ms). Beside it, the start of
// a program that does nothing, the floor any separate process costs.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// The work happens in the child while this process waits, so the time that
// counts is the wall time of the whole run: each iteration reports it as its
// manual time.
void RunToEnd(benchmark::State& state, const char* program, char* const* argv) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
  }
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_CasStartupAndOneEvaluation(benchmark::State& state) {
  std::string root = (std::filesystem::temp_directory_path() / "qm-cas-bench-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  setenv("QUENMORAL_ROOT", root.c_str(), 1);
  const std::filesystem::path folder = std::filesystem::path(root) / "My Documents" / "Velmorant";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Cas.txt", std::ios::binary) << "angle_radian:=1;expand((x+1)^3);";
  std::string program = QM_CAS_PROGRAM, data = "My Documents\\Velmorant", mode = "2";
  char* argv[] = {program.data(), data.data(), mode.data(), nullptr};
  for (auto _ : state) RunToEnd(state, program.c_str(), argv);
  if (!std::filesystem::exists(folder / "Out.txt")) state.SkipWithError("no Out.txt written");
  std::filesystem::remove_all(root);
  unsetenv("QUENMORAL_ROOT");
}
BENCHMARK(BM_CasStartupAndOneEvaluation)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EmptyProgramStartup(benchmark::State& state) {
  std::string program = "/bin/true";
  char* argv[] = {program.data(), nullptr};
  for (auto _ : state) RunToEnd(state, program.c_str(), argv);
}
BENCHMARK(BM_EmptyProgramStartup)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
