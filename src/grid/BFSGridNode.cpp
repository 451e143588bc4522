/*
 * Floods grid cells for a mover covering a size-by-size square, anchored at the cell with the
 * lowest x and z. The base flood asks GetConnectedNodes for candidates under the chosen algorithm,
 * then applies the corner rule and footprint test as GetStepCheck reports. GetAdditionnalNodes
 * widens a reached anchor to its full square. Raw offsets and footprint verdicts are cached
 * against Run(), so they are rebuilt after a Reset.
 */
#include "grid/BFSGridNode.h"

#include "grid/BFSGridNodeUtils.h"
#include "grid/IGridConfig.h"
#include "grid/IGridNodeDirection.h"

#include <typeinfo>

namespace Cindral::Dungeon::Grids {

BFSGridNode::BFSGridNode(GridNode* start, std::int32_t sizeIn, bool addStart) : BFS<GridNode>(start)
{
    // The base part is set up with size 1, as the flood's own set-up expects.
    size = 1;
    // Called during construction, this reaches this class's Setup, not a subclass's override.
    Setup();
    size = sizeIn;
    // Needs the real size, which decides how many start cells are collected.
    if (addStart) SetStartGridNodes();
}

void BFSGridNode::SetStartGridNodes()
{
    startGridNodes.clear();
    const Grid* grid = Start ? Start->GetGrid() : nullptr;
    if (!grid) return;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            if (GridNode* cell = grid->GetNode(Start->x + i, 0, Start->z + j)) {
                startGridNodes.insert(cell);
                // The flood takes super nodes without asking constraints, so none can bar it from
                // its own start square.
                superNodes.insert(cell);
            }
        }
    }
}

void BFSGridNode::AddConstraint(Constraint predicate)
{
    using Function = bool (*)(GridNode*);
    // Only a plain function pointer is recognised: the same rule wrapped in a lambda leaves
    // cutCorner unset. The target is compared before the predicate is moved away.
    const Function* function = predicate.target<Function>();
    if (function && *function == &BFSGridNodeUtils::ConstraintWalkable) cutCorner = true;
    BFS<GridNode>::AddConstraint(std::move(predicate));
}

std::span<GridNode* const> BFSGridNode::GetConnectedNodes(GridNode* node)
{
    switch (algorithm) {
    case ALGO::DIRECTION: {
        scratch.clear();
        if (algoDirection) {
            if (GridNode* next = node->GetNode(*algoDirection)) scratch.push_back(next);
        }
        // The span views scratch, so the next call overwrites it. No links are set, which leaves
        // index and step to the flood.
        return {scratch.data(), scratch.size()};
    }
    case ALGO::ALLAROUND: {
        // The cell's own list, taken with its links; a cell never linked works it out here.
        if (node->HasRawNodes()) {
            const std::vector<GridNode*>& raw = node->GetRawNodes();
            Link(node, node->GetRawIndices().data(), node->GetRawSteps().data());
            return {raw.data(), raw.size()};
        }
        scratch.clear();
        scratchIndices.clear();
        const Grid* grid = node->GetGrid();
        if (!grid) return {};
        // Offsets are reused from cell to cell while both grid and run stay the same.
        if (grid != rawGrid || rawRun != Run()) {
            rawGrid = grid;
            rawRun = Run();
            rawOffsets.clear();
            // A grid below resolution 1 has no raw neighbours.
            if (grid->GetConfig().GetGridResolution() >= 1) {
                for (const IGridNodeDirection* direction : grid->GetConfig().GetAvailableDirection()) {
                    rawOffsets.push_back(direction->GetOffset());
                }
            }
        }
        const int depth = grid->Depth();
        for (const glm::ivec3& offset : rawOffsets) {
            const int x = node->x + offset.x;
            const int z = node->z + offset.z;
            if (GridNode* raw = grid->GetNode(x, node->y + offset.y, z)) {
                scratch.push_back(raw);
                // Cells are numbered along z first: with a depth of 10, x 3 and z 4 give 34.
                scratchIndices.push_back(static_cast<std::uint32_t>(x * depth + z));
            }
        }
        Link(node, scratchIndices.data(), nullptr);
        return {scratch.data(), scratch.size()};
    }
    default: {
        const std::vector<GridNode*>& table = node->GetBFSConnectedNodes();
        Link(node, node->GetConnectedIndices().data(), node->GetConnectedSteps().data());
        return {table.data(), table.size()};
    }
    }
}

void BFSGridNode::Link(const GridNode* node, const std::uint32_t* indices, const float* steps)
{
    // Indices are known for the cells of the start's grid: its tables' and ALLAROUND's steps
    // stay in it.
    const Grid* grid = node->GetGrid();
    // Steps are kept even then, since they are measured from the parent and do not depend on the
    // start's grid.
    if (!grid || !Start || grid != Start->GetGrid()) indices = nullptr;
    SetConnectedLinks({indices, steps});
}

BFSGridNode::StepCheck BFSGridNode::GetStepCheck() const
{
    // A subclass may override AdditionnalCheck, so the shortcuts are offered for exactly this
    // class, and only at size 1.
    if (size > 1 || typeid(*this) != typeid(BFSGridNode)) return StepCheck::Custom;
    return cutCorner ? StepCheck::CornerRule : StepCheck::None;
}

bool BFSGridNode::AdditionnalCheck(GridNode* parent, GridNode* node)
{
    return CheckCutCorner(parent, node) && CheckSize(node);
}

bool BFSGridNode::CheckCutCorner(GridNode* parent, GridNode* node) const
{
    return !cutCorner || (parent && parent->CanCutCorner(node));
}

bool BFSGridNode::CheckSize(GridNode* node) const
{
    if (size <= 1) return true;
    const Grid* grid = node->GetGrid();
    if (!grid) return false;
    // The verdict table covers the start's grid alone; cells of another grid are tested afresh
    // each time.
    if (!Start || grid != Start->GetGrid()) return CheckFootprint(node);
    const std::size_t cells = static_cast<std::size_t>(grid->Width()) * static_cast<std::size_t>(grid->Depth());
    if (footprintRun != Run() || footprint.size() != cells) {
        footprint.assign(cells, 0);
        footprintRun = Run();
    }
    std::uint8_t& known = footprint[BFSNodeIndex<GridNode>::Index(*node)];
    // 0 is not yet judged, 1 fits, 2 does not. The verdict does not depend on the parent, so one
    // per cell serves the whole run; a size or constraint changed mid-run does not alter verdicts
    // already stored.
    if (!known) known = CheckFootprint(node) ? 1 : 2;
    return known == 1;
}

bool BFSGridNode::CheckFootprint(GridNode* node) const
{
    const Grid* grid = node->GetGrid();
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            if (i == 0 && j == 0) continue;
            GridNode* cell = grid->GetNode(node->x + i, 0, node->z + j);
            if (!cell) return false;
            // Start cells count as free. With size 2, stepping from (3, 4) to (4, 4) skips (4, 5),
            // which the start square covers, and tests (5, 4) and (5, 5).
            if (startGridNodes.contains(cell)) continue;
            if (IsConstrained(cell)) return false;
            if (!cutCorner) continue;
            if (i <= 1 && j <= 1) {
                // These cells touch the anchor, so the corner rule can be asked from it directly.
                if (!CheckCutCorner(node, cell)) return false;
            } else {
                // Farther cells hang on the cell one step nearer the anchor.
                const GridNode* nearer = i == 0 ? grid->GetNode(node->x, 0, node->z + j - 1)
                                                : grid->GetNode(node->x + i - 1, 0, node->z + j);
                // With size 3, offset (2, 1) must be linked from (1, 1), and (0, 2) from (0, 1).
                if (!nearer || !nearer->GetDirection(cell)) return false;
            }
        }
    }
    return true;
}

void BFSGridNode::GetAdditionnalNodes(const Data& data, std::vector<GridNode*>& cells)
{
    if (size <= 1) return;
    const Grid* grid = data.node->GetGrid();
    if (!grid) return;
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size; ++j) {
            // The data already lists the anchor as its first cell.
            if (i == 0 && j == 0) continue;
            if (GridNode* cell = grid->GetNode(data.node->x + i, 0, data.node->z + j)) cells.push_back(cell);
        }
    }
}

} // namespace Cindral::Dungeon::Grids
