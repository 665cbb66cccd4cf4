#pragma once
// The plot's meshes built side by side: each graph is sized, sampled and
// faced whole on one of the machine's cores. What keeps every mesh exactly
// the one a build of one graph after another gives:
//  - a graph's sizing, sampling and faces touch only that graph, and the
//    letters it binds are its own thread's (gGraphVariableNames);
//  - the angle mode, the real-variable table and the mesh allocation hook
//    are only read while the threads run: the caller sets them first, and
//    the calling thread only waits and asks whether to stop;
//  - cells of the "Random" fill style draw their shades from the one random
//    sequence, so those graphs get their faces on the calling thread after
//    the others, in list order, as they did one after another.
// A small build runs on the calling thread alone: starting threads would
// cost more than it saves, and it ends before a stop could be asked.

#include <cstdint>
#include <functional>
#include <span>

#include "graph/graph3d/Graph3D.h"

namespace qm {

struct MeshBuildJob {
  Graph3D* graph = nullptr;
  int32_t columns = 0;
  int32_t rows = 0;
};

struct MeshBuildOptions {
  // Build threads at most; 0 takes one a core.
  unsigned threads = 0;
  // Asked on the calling thread every few milliseconds while the threads
  // work; true stops the build.
  std::function<bool()> stopRequested;
};

// Samples one sized graph.
using MeshSampler = std::function<void(Graph3D& graph)>;

// Sizes each job's graph, samples it and builds its faces; a graph whose
// grid cannot be had stays unsized (it draws nothing). False when the build
// was stopped: every graph is then left unsized, within a row of sampling
// of the stop.
bool BuildMeshes(std::span<const MeshBuildJob> jobs, const MeshSampler& sample, const MeshBuildOptions& options);

}  // namespace qm
