#pragma once

#include "grid/GridBorderOutsideOutline.h"
#include "tasks/battle/TaskInteractViewAiEnemiesData.h"

#include <memory>
#include <string>
#include <unordered_set>

namespace Cindral::Dungeon::Battle::Tasks {

// Every enemy's threat together: the union of their walkable areas and attackable coordinates,
// and the outlines of the unions (no additional cells).
class TaskInteractViewAiEnemiesAllData {
public:
    std::unordered_set<Grids::GridNode*> walkableNodes;
    std::unordered_set<Grids::GridNode*> walkableNodesBeforeAttack;
    GridVectorSet attackablePositions;
    std::unique_ptr<Grids::GridBorderOutsideOutline> outlineWalkableNodes;
    std::unique_ptr<Grids::GridBorderOutsideOutline> outlineWalkableNodesBeforeAtk;

    // Adds one enemy's areas to the unions.
    void Add(const TaskInteractViewAiEnemiesData& enemy);
    // Builds the two outlines of the unions as they are now.
    void BuildOutlines();

    std::string HashCode() const;
};

} // namespace Cindral::Dungeon::Battle::Tasks
