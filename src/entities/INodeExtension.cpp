/*
 * Builds the list of cells that surround a node's footprint, either as a plain ring or along the
 * grid's connections. Raw queries for sizes 1 and 2 read shared offset lists that Cache fills; the
 * remaining queries walk the footprint cell by cell. Both ways end in one helper that drops null
 * cells and repeats.
 */
#include "entities/INodeExtension.h"

#include "entities/INode.h"
#include "grid/Grid.h"
#include "grid/GridConfigSquare.h"
#include "grid/GridNode.h"
#include "grid/IGridNodeDirection.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

void INodeExtension::Cache()
{
    cacheSize1.clear();
    cacheSize1 = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {-1, 0, 1}, {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}};
    cacheSize2.clear();
    // The footprint covers 0 to 1 on both axes, so the ring runs from -1 to 2: 4 x 4 cells less
    // the inner 4 leaves these 12.
    cacheSize2 = {{2, 0, 0},  {2, 0, 1},  {2, 0, 2},   {1, 0, 2},  {0, 0, 2},  {-1, 0, 2},
                  {-1, 0, 1}, {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {2, 0, -1}};
}

std::vector<Grids::GridNode*> INodeExtension::GetOutlineGridNodes(const INode* node, bool rawNodes,
                                                                  Grids::GridNode* origin)
{
    std::vector<Grids::GridNode*> outline;
    if (!node) return outline;
    Grids::GridNode* base = origin ? origin : node->GetGridNode();
    if (!base) return outline;
    const auto add = [&outline](Grids::GridNode* cell) {
        // Adjacent footprint cells share neighbours, so the loop below can meet the same cell
        // several times.
        if (cell && std::find(outline.begin(), outline.end(), cell) == outline.end()) outline.push_back(cell);
    };

    const int size = node->GetSize();
    const Grids::Grid* grid = base->GetGrid();
    if (rawNodes && (size == 1 || size == 2)) {
        if (!grid) return outline;
        // Read before the task manager filled them (a query outside a mission): fill them now.
        if (cacheSize1.empty() || cacheSize2.empty()) Cache();
        for (const glm::ivec3& offset : size == 1 ? cacheSize1 : cacheSize2) {
            add(grid->GetNode(base->x + offset.x, base->y + offset.y, base->z + offset.z));
        }
        return outline;
    }

    // Asked without an origin, this is where the node stands now; the loop below walks the
    // footprint laid from base instead.
    const std::vector<Grids::GridNode*> current = node->GetGridNodes();
    const auto addOutside = [&](Grids::GridNode* cell) {
        if (cell && std::find(current.begin(), current.end(), cell) == current.end()) add(cell);
    };
    for (Grids::GridNode* cell : node->GetGridNodes(base)) {
        if (!cell) continue;
        if (rawNodes) {
            for (const Grids::IGridNodeDirection* direction : Grids::GridConfigSquare::directions) {
                addOutside(cell->GetRawNode(*direction));
            }
        } else {
            for (Grids::GridNode* neighbour : cell->GetBFSConnectedNodes()) addOutside(neighbour);
        }
    }
    return outline;
}

} // namespace Cindral::Dungeon::Entities
