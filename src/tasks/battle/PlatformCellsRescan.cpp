/*
 * Applies one scan effect per cell found at the given positions, grid by grid, and does nothing at
 * all without a grid manager.
 */
#include "tasks/battle/PlatformCellsRescan.h"

#include "blackbox/Task.h"
#include "gameeffects/GameEffectGridNodeAStarScan.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/battle/BattleManager.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

void PlatformCellsRescan(Blackbox::Tasks::Task& task, const std::vector<glm::vec3>& positions)
{
    Grids::GridManager* grids = BattleManager::gridManager;
    if (!grids) return;
    for (Grids::GridRoom* grid : grids->GetGrids()) {
        if (!grid) continue;
        for (const glm::vec3& position : positions) {
            // A position may have no cell on this grid: 2 grids and 3 positions give at most 6
            // effects.
            if (Grids::GridNode* cell = grid->GetNode(position)) {
                task.Apply(std::make_shared<Blackbox::GameEffects::GameEffectGridNodeAStarScan>(cell));
            }
        }
    }
    // Flushed once, after the whole batch of scans.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

} // namespace Cindral::Dungeon::Battle::Tasks
