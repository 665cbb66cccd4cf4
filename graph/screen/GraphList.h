#pragma once
// One side's graphs (the 2D side or the 3D side), at most 16, each held
// together with the text-box rows that edit it.
//
// An entry keeps its graph and its editor side by side at an address that
// never moves, so the i-th editor belongs to the i-th graph by
// construction: adding, removing and clearing cannot pull them apart, and a
// text box that has the focus keeps it while other entries come and go.
// Every read by index is checked; an index outside the list gives null.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/textbox/TextBoxList.h"

namespace qm {

template <typename Graph>
struct GraphEntry {
  std::unique_ptr<Graph> graph;
  TextBoxList editor;
  // Unique within its list for the list's life: tells whether the graph
  // that an index names now is the one some control was loaded from.
  uint32_t serial = 0;
};

template <typename Graph>
class GraphList {
public:
  static constexpr int32_t kMaxGraphs = 16;

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }
  bool IsFull() const { return Count() >= kMaxGraphs; }
  bool Has(int32_t i) const { return i >= 0 && i < Count(); }

  GraphEntry<Graph>* GetEntry(int32_t i) const { return Has(i) ? entries_[static_cast<size_t>(i)].get() : nullptr; }
  Graph* GetGraph(int32_t i) const {
    GraphEntry<Graph>* entry = GetEntry(i);
    return entry != nullptr ? entry->graph.get() : nullptr;
  }
  TextBoxList* GetEditor(int32_t i) const {
    GraphEntry<Graph>* entry = GetEntry(i);
    return entry != nullptr ? &entry->editor : nullptr;
  }

  // The new last entry, with empty editor rows; null, with nothing added,
  // when the list is full or there is no graph.
  GraphEntry<Graph>* Append(std::unique_ptr<Graph> graph) {
    if (IsFull() || graph == nullptr) return nullptr;
    auto entry = std::make_unique<GraphEntry<Graph>>();
    entry->graph = std::move(graph);
    entry->serial = ++lastSerial_;
    entries_.push_back(std::move(entry));
    return entries_.back().get();
  }
  // The graph and its editor go together; false for an index outside.
  bool RemoveAt(int32_t i) {
    if (!Has(i)) return false;
    entries_.erase(entries_.begin() + i);
    return true;
  }
  void Clear() { entries_.clear(); }

  // The graphs in list order, for the views that only refer to them.
  template <typename Base>
  void CollectGraphs(std::vector<Base*>& out) const {
    out.clear();
    for (const auto& entry : entries_) out.push_back(entry->graph.get());
  }
  // 0 (no entry has it) for an index outside the list.
  uint32_t SerialAt(int32_t i) const {
    GraphEntry<Graph>* entry = GetEntry(i);
    return entry != nullptr ? entry->serial : 0;
  }
  bool Holds(const Graph* graph) const {
    for (const auto& entry : entries_)
      if (entry->graph.get() == graph) return true;
    return false;
  }

private:
  std::vector<std::unique_ptr<GraphEntry<Graph>>> entries_;
  uint32_t lastSerial_ = 0;
};

// Where a side stands: the selected graph (an index into its list; it names
// a graph only while it lies inside the list), the page of eight the strip
// shows and the index of its first graph, whether the side's add menus are
// open (the strip's "+" cell is bound to it), and which graph the side's
// controls hold.
struct GraphSide {
  static constexpr int32_t kGraphsPerPage = 8;

  int32_t selected = 0;
  int32_t page = 0;
  int32_t first = 0;
  bool addMenuOpen = false;
  // The serial of the graph the side's controls were loaded from (0: none);
  // only that graph takes the controls' values back.
  uint32_t loadedSerial = 0;

  void ShowPageIndex(int32_t p) {
    page = p;
    first = p * kGraphsPerPage;
  }
};

}  // namespace qm
