#include "graph/view3d/MeshBuild.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace qm {

namespace {

// Below this many vertices in all a build is over in a few milliseconds.
constexpr uint64_t kThreadedBuildVertices = uint64_t{1} << 17;
// How often the calling thread asks whether to stop.
constexpr std::chrono::milliseconds kStopPollPeriod{20};

uint64_t VerticesOf(std::span<const MeshBuildJob> jobs) {
  uint64_t n = 0;
  for (const MeshBuildJob& job : jobs)
    n += (static_cast<uint64_t>(std::max(job.columns, 0)) + 1) * (static_cast<uint64_t>(std::max(job.rows, 0)) + 1);
  return n;
}

bool FacedOnCallingThread(const Graph3D& graph) { return graph.GetFillStyle() == FillStyle3DRandom; }

// Sized, sampled and, unless its faces wait for the calling thread, faced.
void BuildJob(const MeshBuildJob& job, const MeshSampler& sample, bool faces) {
  if (!job.graph->SetGridSize(job.columns, job.rows)) return;
  sample(*job.graph);
  if (faces) job.graph->BuildFaces();
}

unsigned ThreadCount(const MeshBuildOptions& options, size_t jobs) {
  const unsigned wanted = options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<size_t>(wanted, jobs));
}

// The jobs taken in turn by the build threads; the calling thread waits for
// them, asking whether to stop between waits. False when stopped.
bool RunOnThreads(std::span<const MeshBuildJob> jobs, const MeshSampler& sample, const MeshBuildOptions& options,
                  std::stop_source& stop) {
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable done;
  unsigned running = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size() && !stop.stop_requested(); i = next++)
      BuildJob(jobs[i], sample, !FacedOnCallingThread(*jobs[i].graph));
    const std::lock_guard lock(mutex);
    --running;
    done.notify_one();
  };
  std::vector<std::thread> threads;
  const unsigned wanted = ThreadCount(options, jobs.size());
  threads.reserve(wanted);
  for (unsigned k = 0; k < wanted; ++k) {
    try {
      const std::lock_guard lock(mutex);
      threads.emplace_back(work);
      ++running;
    } catch (const std::system_error&) {
      // The system gave fewer threads than cores: those that started take
      // every job.
      break;
    }
  }
  // No thread at all: the calling thread builds, without stopping early.
  if (threads.empty()) {
    for (const MeshBuildJob& job : jobs) BuildJob(job, sample, !FacedOnCallingThread(*job.graph));
    return true;
  }
  // Asked first as the threads start, so that a stop already waiting is
  // seen however short the build.
  if (options.stopRequested && options.stopRequested()) stop.request_stop();
  {
    std::unique_lock lock(mutex);
    while (!done.wait_for(lock, kStopPollPeriod, [&] { return running == 0; })) {
      if (stop.stop_requested() || !options.stopRequested) continue;
      lock.unlock();
      if (options.stopRequested()) stop.request_stop();
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  return !stop.stop_requested();
}

}  // namespace

bool BuildMeshes(std::span<const MeshBuildJob> jobs, const MeshSampler& sample, const MeshBuildOptions& options) {
  if (VerticesOf(jobs) < kThreadedBuildVertices) {
    for (const MeshBuildJob& job : jobs) BuildJob(job, sample, true);
    return true;
  }
  std::stop_source stop;
  for (const MeshBuildJob& job : jobs) job.graph->SetBuildStop(stop.get_token());
  const bool built = RunOnThreads(jobs, sample, options, stop);
  for (const MeshBuildJob& job : jobs) {
    job.graph->SetBuildStop({});
    if (!built) {
      job.graph->SetGridSize(0, 0);
    } else if (FacedOnCallingThread(*job.graph)) {
      job.graph->BuildFaces();
    }
  }
  return built;
}

}  // namespace qm
