#pragma once

#include "grid/BFS.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Grids {

class IGridNodeDirection;

// Cells of one grid file under x * depth + z.
template <>
struct BFSNodeIndex<GridNode> {
    static std::size_t Index(const GridNode& node)
    {
        const Grid* grid = node.GetGrid();
        return grid ? static_cast<std::size_t>(node.x) * static_cast<std::size_t>(grid->Depth()) +
                          static_cast<std::size_t>(node.z)
                    : 0;
    }
    static std::size_t Capacity(const GridNode& start)
    {
        const Grid* grid = start.GetGrid();
        return grid ? static_cast<std::size_t>(grid->Width()) * static_cast<std::size_t>(grid->Depth()) : 1;
    }
    static bool SameSpace(const GridNode& a, const GridNode& b) { return a.GetGrid() == b.GetGrid() && (a.GetGrid() || &a == &b); }
};

// A flood over a battle grid for a unit whose footprint is `size` x `size` cells anchored at
// each reached cell (towards +x and +z). With the corner rule on (it turns on when
// BFSGridNodeUtils::ConstraintWalkable is added) a diagonal step must keep the corner rule, and
// a footprint must hang together: the anchor's right, top and top-right cells linked to it
// (the top-right one past walkable side cells), each farther cell linked to the footprint cell
// one step nearer the anchor (along x; along z in the anchor's column).
class BFSGridNode : public BFS<GridNode> {
public:
    enum class ALGO : std::int32_t { AROUND = 0, CROSS = 1, LINE = 2, DIRECTION = 3, ALLAROUND = 4 };

    BFSGridNode(GridNode* start, std::int32_t size, bool addStart);

    ALGO algorithm = ALGO::AROUND;
    const IGridNodeDirection* algoDirection = nullptr;
    bool cutCorner = false;
    std::int32_t size = 1;
    std::unordered_set<GridNode*> startGridNodes;

    // The start's footprint cells, which also become super nodes.
    void SetStartGridNodes();
    void AddConstraint(Constraint predicate) override;

    bool CheckCutCorner(GridNode* parent, GridNode* node) const;
    bool CheckSize(GridNode* node) const;

protected:
    void Setup() override {}
    void GetAdditionnalNodes(const Data& data, std::vector<GridNode*>& cells) override;
    std::span<GridNode* const> GetConnectedNodes(GridNode* node) override;
    bool AdditionnalCheck(GridNode* parent, GridNode* node) override;
    bool HasFootprints() const override { return size > 1; }
    // A one-cell unit's check is the corner rule alone, or nothing without it. Only for this
    // class itself: a subclass may check more in its own AdditionnalCheck.
    StepCheck GetStepCheck() const override;

private:
    bool CheckFootprint(GridNode* node) const;

    // Tells the flood the cells' indices (for the start's grid) and steps, when known.
    void Link(const GridNode* node, const std::uint32_t* indices, const float* steps);

    std::vector<GridNode*> scratch;
    // ALLAROUND's cells' indices beside `scratch`.
    std::vector<std::uint32_t> scratchIndices;
    // ALLAROUND's steps, read from the grid's layout once per run and grid.
    std::vector<glm::ivec3> rawOffsets;
    const Grid* rawGrid = nullptr;
    std::uint32_t rawRun = 0;
    // The footprint check's answer per anchor for the current run (0 unknown, 1 yes, 2 no): it
    // depends on the anchor alone, and each anchor is met from several parents.
    mutable std::vector<std::uint8_t> footprint;
    mutable std::uint32_t footprintRun = 0;
};

} // namespace Cindral::Dungeon::Grids
