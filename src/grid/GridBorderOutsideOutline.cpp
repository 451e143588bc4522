/*
 * Collects the border pieces of two cell sets that count as one area. The constructor copies its
 * inputs, then visits each cell and keeps the sides whose neighbour lies in neither set. The sets
 * must be filled before the pass, since every side is tested against both.
 */
#include "grid/GridBorderOutsideOutline.h"

#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"

namespace Cindral::Dungeon::Grids {

GridBorderOutsideOutline::GridBorderOutsideOutline(const std::unordered_set<GridNode*>* availableNodes,
                                                   const std::unordered_set<GridNode*>* additionalNodes, float yOffset,
                                                   bool /*outsideOnly*/, const std::unordered_set<int>* excludedHashCode)
    : yOffset(yOffset)
{
    if (availableNodes) this->availableNodes = *availableNodes;
    if (additionalNodes) this->additionalNodes = *additionalNodes;
    if (excludedHashCode) this->excludedHashCode = *excludedHashCode;
    Calculate();
}

void GridBorderOutsideOutline::Calculate()
{
    // Four pieces per cell is the most this pass can add, so the vector does not regrow during it.
    lines3.reserve(lines3.size() + 4 * (availableNodes.size() + additionalNodes.size()));
    for (GridNode* node : availableNodes) CheckGridNode(node);
    for (GridNode* node : additionalNodes) CheckGridNode(node);
}

bool GridBorderOutsideOutline::InSet(const GridNode* node) const
{
    // The sets are keyed by non-const pointers; the cast serves the lookup only.
    GridNode* key = const_cast<GridNode*>(node);
    return node && (availableNodes.contains(key) || additionalNodes.contains(key));
}

void GridBorderOutsideOutline::CheckGridNode(GridNode* node)
{
    if (!node) return;
    using POSITION = GridBorderLine3::POSITION;
    struct Side {
        const IGridNodeDirection& direction;
        POSITION position;
    };
    const Side sides[] = {
        {GridConfigSquare::top, POSITION::TOP},
        {GridConfigSquare::right, POSITION::RIGHT},
        {GridConfigSquare::left, POSITION::LEFT},
        {GridConfigSquare::bottom, POSITION::BOTTOM},
    };
    for (const Side& side : sides) {
        // A null neighbour counts as outside, so such a side gets a piece. Two cells that are each
        // other's right and left neighbour give six pieces, not eight.
        if (InSet(node->GetRawNode(side.direction))) continue;
        if (excludedHashCode.contains(GridBorderLine3::GetCustomHashCode(*node, side.position))) continue;
        lines3.emplace_back(node, side.position, yOffset);
    }
}

} // namespace Cindral::Dungeon::Grids
