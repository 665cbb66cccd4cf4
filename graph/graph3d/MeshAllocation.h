#pragma once
// The arrays of a mesh can be large (a 1000 × 1000 grid holds a million
// vertices), so they are allocated without throwing: a request the system
// cannot meet gives an empty array, and the mesh stays unsized instead of
// failing the program. A refusal hook lets tests play a system that says no.

#include <cstddef>
#include <memory>
#include <new>

namespace qm {

// Called with the bytes of every mesh array request; false refuses it.
using MeshAllocationHook = bool (*)(std::size_t bytes);
extern MeshAllocationHook gMeshAllocationHook;

// n default-constructed elements, or null when refused or out of memory
// (also for a count whose size would overflow).
template <typename T>
std::unique_ptr<T[]> AllocateMeshArray(std::size_t n) {
  if (n > static_cast<std::size_t>(-1) / sizeof(T)) return nullptr;
  if (gMeshAllocationHook != nullptr && !gMeshAllocationHook(n * sizeof(T))) return nullptr;
  return std::unique_ptr<T[]>(new (std::nothrow) T[n]());
}

}  // namespace qm
