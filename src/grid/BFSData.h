#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Grids {

// The cells a reached node occupies: a few held in place (most units are small), more on the
// heap.
template <class T>
class BFSCells {
public:
    BFSCells() = default;
    explicit BFSCells(T* first) { push_back(first); }

    void push_back(T* node)
    {
        if (count < kInline && heap.empty()) {
            inlined[count] = node;
        } else {
            if (heap.empty()) heap.assign(inlined, inlined + count);
            heap.push_back(node);
        }
        ++count;
    }
    T* const* begin() const { return heap.empty() ? inlined : heap.data(); }
    T* const* end() const { return begin() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* operator[](std::size_t index) const { return begin()[index]; }
    T* front() const { return begin()[0]; }
    T* back() const { return begin()[count - 1]; }

private:
    static constexpr std::size_t kInline = 4;
    T* inlined[kInline]{};
    std::size_t count = 0;
    std::vector<T*> heap;
};

// What a flood records for one reached node: where it came from, in which layer and how far
// it travelled. Pointers are non-owning: nodes belong to their grid, parent data to the same
// flood's store (which every handed-out data keeps alive).
template <class T>
class BFSData {
public:
    explicit BFSData(T* node) : node(node), nodes(node) {}

    T* node = nullptr;
    // The cells the node occupies: the node, then its footprint's other cells after the flood.
    BFSCells<T> nodes;
    const BFSData* parentData = nullptr;
    T* parent = nullptr;
    std::int32_t range = 0;
    float totalDistance = 0.0f;
};

} // namespace Cindral::Dungeon::Grids
