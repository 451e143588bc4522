#pragma once

#include "grid/IGridConfig.h"

namespace Cindral::Dungeon::Grids {

// The square layout of the battle grids: cells of 1 x 1, eight directions, one index per cell.
class GridConfigDefault final : public IGridConfig {
public:
    static constexpr int GRID_INDEX_RESOLUTION = 1;
    static inline const glm::vec3 nodeSize{1.0f, 0.0f, 1.0f};

    std::span<const IGridNodeDirection* const> GetAvailableDirection() const override;
    // The direction whose sector holds the step's angle seen from above; a step on a sector
    // boundary goes to the sector whose range ends there, equal points give right.
    const IGridNodeDirection& GetDirection(const glm::vec3& from, const glm::vec3& to) const override;
    glm::vec3 GetNodeSize() const override { return nodeSize; }
    int GetGridResolution() const override { return 1; }
    int GetIndexResolution() const override { return GRID_INDEX_RESOLUTION; }
    float GetInnerPointFactor() const override { return 0.2f; }
};

} // namespace Cindral::Dungeon::Grids
