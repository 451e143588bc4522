/*
 * Merges the areas of single enemies into sets, so cells shared by several enemies count once, and
 * outlines the result. Add must be called for each enemy before BuildOutlines, since a later Add
 * does not rebuild the outlines.
 */
#include "tasks/battle/TaskInteractViewAiEnemiesAllData.h"

#include <cstdint>

namespace Cindral::Dungeon::Battle::Tasks {

void TaskInteractViewAiEnemiesAllData::Add(const TaskInteractViewAiEnemiesData& enemy)
{
    // An enemy without a cell has no flood, and then adds nothing here.
    if (enemy.bfsWalkableNodes) {
        walkableNodes.insert(enemy.bfsWalkableNodes->GetNodes().begin(), enemy.bfsWalkableNodes->GetNodes().end());
    }
    if (enemy.bfsWalkableNodesBeforeAtk) {
        walkableNodesBeforeAttack.insert(enemy.bfsWalkableNodesBeforeAtk->GetNodes().begin(),
                                         enemy.bfsWalkableNodesBeforeAtk->GetNodes().end());
    }
    attackablePositions.insert(enemy.attackablePositions.begin(), enemy.attackablePositions.end());
}

void TaskInteractViewAiEnemiesAllData::BuildOutlines()
{
    outlineWalkableNodes = std::make_unique<Grids::GridBorderOutsideOutline>(&walkableNodes, nullptr, 0.0f, false, nullptr);
    outlineWalkableNodesBeforeAtk =
        std::make_unique<Grids::GridBorderOutsideOutline>(&walkableNodesBeforeAttack, nullptr, 0.0f, false, nullptr);
}

std::string TaskInteractViewAiEnemiesAllData::HashCode() const
{
    // The address in decimal: distinct among live objects, but not stable if the object is
    // recreated.
    return std::to_string(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this)));
}

} // namespace Cindral::Dungeon::Battle::Tasks
