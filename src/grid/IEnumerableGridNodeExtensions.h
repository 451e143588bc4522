#pragma once

#include "grid/GridNode.h"

#include <glm/vec3.hpp>

#include <limits>
#include <memory>

namespace Cindral::Dungeon::Grids {

// Look-ups over sequences of cells.
class IEnumerableGridNodeExtensions {
public:
    // The cell nearest the position in straight-line distance; the first one met among equally
    // near cells; null for an empty sequence (null entries are skipped). Takes any sequence of
    // cell pointers, plain or owning.
    template <class Range>
    static GridNode* GetNearest(const Range& nodes, const glm::vec3& position)
    {
        GridNode* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& entry : nodes) {
            GridNode* node = Raw(entry);
            if (!node) continue;
            const glm::vec3 d = node->Position() - position;
            const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
            if (!nearest || distance < best) {
                nearest = node;
                best = distance;
            }
        }
        return nearest;
    }

private:
    static GridNode* Raw(GridNode* node) { return node; }
    static GridNode* Raw(const std::unique_ptr<GridNode>& node) { return node.get(); }
};

} // namespace Cindral::Dungeon::Grids
