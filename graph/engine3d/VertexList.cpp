#include "graph/engine3d/VertexList.h"

#include <algorithm>

namespace qm {

VertexList::VertexList(const VertexList& other) : capacity_(other.capacity_) {
  MakeRoom(other.count_);
  std::copy(other.data_, other.data_ + other.count_, data_);
  count_ = other.count_;
}

VertexList& VertexList::operator=(const VertexList& other) {
  if (this == &other) return *this;
  Reset(other.capacity_);
  MakeRoom(other.count_);
  std::copy(other.data_, other.data_ + other.count_, data_);
  count_ = other.count_;
  return *this;
}

void VertexList::ReleaseHeap() {
  if (OnHeap()) delete[] data_;
  data_ = inline_;
  heapSize_ = 0;
}

void VertexList::Reset(uint32_t capacity) {
  ReleaseHeap();
  count_ = 0;
  capacity_ = capacity;
}

void VertexList::MakeRoom(uint32_t room) {
  const uint32_t have = OnHeap() ? heapSize_ : kInlineCount;
  if (room <= have) return;
  auto* grown = new Vertex3D*[room];
  std::copy(data_, data_ + count_, grown);
  if (OnHeap()) delete[] data_;
  data_ = grown;
  heapSize_ = room;
}

bool VertexList::Add(Vertex3D* vertex) {
  if (count_ >= capacity_) return false;
  // The heap block is sized for the whole capacity at once: a polygon grows
  // from four to ten vertices in one step.
  MakeRoom(count_ < kInlineCount ? kInlineCount : capacity_);
  data_[count_++] = vertex;
  return true;
}

void VertexList::AddGrowing(Vertex3D* vertex) {
  if (count_ >= capacity_) capacity_ = std::max<uint32_t>(kInlineCount, capacity_ * 2);
  Add(vertex);
}

}  // namespace qm
