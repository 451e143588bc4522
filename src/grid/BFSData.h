#pragma once

#include <cstdint>
#include <vector>

namespace Cindral::Dungeon::Grids {

// What a flood records for one reached node: where it came from, in which layer and how far
// it travelled. Pointers are non-owning: nodes belong to their grid, parent data to the same
// flood's store (which every handed-out data keeps alive).
template <class T>
class BFSData {
public:
    explicit BFSData(T* node) : node(node), nodes{node} {}

    T* node = nullptr;
    // The cells the node occupies: the node, then its footprint's other cells after the flood.
    std::vector<T*> nodes;
    const BFSData* parentData = nullptr;
    T* parent = nullptr;
    std::int32_t range = 0;
    float totalDistance = 0.0f;
};

} // namespace Cindral::Dungeon::Grids
