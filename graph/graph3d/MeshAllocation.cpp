/*
 * Holds the refusal hook; null lets every mesh array request through.
 */
#include "graph/graph3d/MeshAllocation.h"

namespace qm {

MeshAllocationHook gMeshAllocationHook = nullptr;

}  // namespace qm
