#pragma once

#include "grid/GridBorderLine3.h"

#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Grids {

class GridNode;

// The border of a set of cells, as the battle HUD draws it: one piece for every side of a cell
// that touches no other cell of the set, following the cells' slopes. Computed once when made;
// callers build a new one when the cells change. Pieces whose hash is excluded are left out,
// so a wider range can be drawn without repeating the pieces of a narrower one.
class GridBorderOutsideOutline {
public:
    // Null sets count as empty. outsideOnly is accepted and changes nothing.
    GridBorderOutsideOutline(const std::unordered_set<GridNode*>* availableNodes,
                             const std::unordered_set<GridNode*>* additionalNodes, float yOffset, bool outsideOnly,
                             const std::unordered_set<int>* excludedHashCode);

    std::unordered_set<GridNode*> availableNodes;
    std::unordered_set<GridNode*> additionalNodes;
    float yOffset = 0.0f;
    std::vector<GridBorderLine3> lines3;
    std::unordered_set<int> excludedHashCode;

    // In the order produced: the available cells' pieces, then the additional ones'.
    const std::vector<GridBorderLine3>& GetLines() const { return lines3; }
    // The pieces of one more cell, as the outline makes them for each of its cells.
    void CheckGridNode(GridNode* node);

private:
    void Calculate();
    bool InSet(const GridNode* node) const;
};

} // namespace Cindral::Dungeon::Grids
