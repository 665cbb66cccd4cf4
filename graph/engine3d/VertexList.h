#pragma once
// The vertex pointers of a face or polyline. Mesh faces are triangles and
// quads, so up to four pointers live inside the list itself: a million-face
// mesh needs no allocation per face and no room for ten pointers in each.
// A list moves to the heap (sized for its whole capacity) when its fifth
// vertex arrives: polygons up to ten vertices, curves of any length.

#include <cstdint>

namespace qm {

class Vertex3D;

class VertexList {
public:
  static constexpr uint32_t kInlineCount = 4;

  explicit VertexList(uint32_t capacity = 0) : capacity_(capacity) {}
  VertexList(const VertexList& other);
  VertexList& operator=(const VertexList& other);
  ~VertexList() { ReleaseHeap(); }

  // Empties the list and makes room for n pointers.
  void Reset(uint32_t capacity);
  // False (and nothing added) when the list is full.
  bool Add(Vertex3D* vertex);
  // Adds beyond the capacity, growing it.
  void AddGrowing(Vertex3D* vertex);

  uint32_t Count() const { return count_; }
  uint32_t Capacity() const { return capacity_; }
  Vertex3D* const* Data() const { return OnHeap() ? heap_ : inline_; }
  Vertex3D* At(uint32_t i) const { return i < count_ ? Data()[i] : nullptr; }

private:
  // The storage is inline exactly while the count is at most four.
  bool OnHeap() const { return count_ > kInlineCount; }
  void ReleaseHeap();
  void CopyFrom(const VertexList& other);

  union {
    Vertex3D* inline_[kInlineCount] = {};
    Vertex3D** heap_;
  };
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace qm
