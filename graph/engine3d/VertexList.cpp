/*
 * Keeps vertex pointers in four inline slots, moving them to one heap array sized for the whole
 * capacity once a fifth is added; the count alone tells which storage the union holds.
 */
#include "graph/engine3d/VertexList.h"

#include <algorithm>

namespace qm {

VertexList::VertexList(const VertexList& other) { CopyFrom(other); }

VertexList& VertexList::operator=(const VertexList& other) {
  if (this != &other) {
    ReleaseHeap();
    CopyFrom(other);
  }
  return *this;
}

void VertexList::CopyFrom(const VertexList& other) {
  capacity_ = other.capacity_;
  count_ = other.count_;
  if (other.OnHeap()) {
    heap_ = new Vertex3D*[capacity_];
    std::copy(other.heap_, other.heap_ + count_, heap_);
  } else {
    std::copy(other.inline_, other.inline_ + kInlineCount, inline_);
  }
}

void VertexList::ReleaseHeap() {
  if (OnHeap()) {
    delete[] heap_;
    // Zeroing the count makes OnHeap false, so the destructor cannot free the array twice.
    count_ = 0;
  }
}

void VertexList::Reset(uint32_t capacity) {
  ReleaseHeap();
  count_ = 0;
  capacity_ = capacity;
}

bool VertexList::Add(Vertex3D* vertex) {
  if (count_ >= capacity_) return false;
  if (count_ < kInlineCount) {
    inline_[count_++] = vertex;
    return true;
  }
  if (count_ == kInlineCount) {
    auto* heap = new Vertex3D*[capacity_];
    // The inline pointers are copied out before heap_ is written, because both share the union's
    // storage.
    std::copy(inline_, inline_ + kInlineCount, heap);
    heap_ = heap;
  }
  heap_[count_++] = vertex;
  return true;
}

void VertexList::AddGrowing(Vertex3D* vertex) {
  if (count_ >= capacity_) {
    // Capacity 0 grows to 4 and 6 to 12; while the list is still inline only the capacity changes,
    // and Add allocates at the fifth vertex.
    const uint32_t grown = std::max<uint32_t>(kInlineCount, capacity_ * 2);
    if (OnHeap()) {
      auto* heap = new Vertex3D*[grown];
      std::copy(heap_, heap_ + count_, heap);
      delete[] heap_;
      heap_ = heap;
    }
    capacity_ = grown;
  }
  Add(vertex);
}

}  // namespace qm
