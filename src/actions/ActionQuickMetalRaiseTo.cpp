/*
 * Moves a quick-metal block and brings the grid into line with it. ManageSteps queues the raise
 * step, whose end callback runs RefreshCells and then the caller's report; the overlay refreshes
 * are queued after it. Walkability therefore changes on the timeline, not when the steps are
 * built.
 */
#include "actions/ActionQuickMetalRaiseTo.h"

#include "blackbox/StandInCalls.h"
#include "entities/QuickMetal.h"
#include "gameeffects/GameEffectGridNodeAStarScan.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/QuickMetalCells.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDGridRefreshPosition.h"
#include "timelines/StepQuickMetalRaiseTo.h"

#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionQuickMetalRaiseTo::ActionQuickMetalRaiseTo(Entities::QuickMetal* item, float height, float duration,
                                                 std::function<void()> onMetalRaiseEnded)
    : ActionItem(item), height(height), duration(duration), onMetalRaiseEnded(std::move(onMetalRaiseEnded))
{
}

// Static, so the end callback can run it from a block and a height without holding on to the
// action.
void ActionQuickMetalRaiseTo::RefreshCells(const Entities::QuickMetal& block, float height)
{
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    if (!grids) return;
    // Height 0 or -1 opens the cells, while 0.5 closes them.
    const bool walkable = height <= 0.0f;
    // Each position is tried on each grid, and a grid with no cell there is skipped.
    for (Grids::GridRoom* grid : grids->GetGrids()) {
        if (!grid) continue;
        for (const glm::vec3& position : block.CellPositions()) {
            Grids::GridNode* cell = Config::QuickMetalCells::CellAt(*grid, position);
            if (!cell) continue;
            Blackbox::GameEffects::GameEffectGridNodeAStarScan(cell).Apply();
            Blackbox::GameEffects::GameEffectGridNodeWalkable(cell, walkable, true).Apply();
        }
    }
    // The flush follows the loops so that one call covers the updates of all the cells.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
}

void ActionQuickMetalRaiseTo::ManageSteps()
{
    std::ostringstream note;
    note << "ActionQuickMetalRaiseTo " << (item ? item->GetGameObject()->Name() : std::string("(none)")) << ' ' << height
         << ' ' << duration;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(note.str());
    // With no block there is no movement to wait for, so the callback runs at once, during this
    // call.
    if (!item) {
        if (onMetalRaiseEnded) onMetalRaiseEnded();
        return;
    }
    // The cells change when the movement ends on the timeline, not now; a block gone by then
    // changes nothing, and the report is still made.
    const Brasswick::Engine::ObjectRef<Entities::QuickMetal> block(item);
    // Height and callback are copied to locals so that the lambda does not capture this and can
    // outlive the action.
    const float target = height;
    std::function<void()> report = onMetalRaiseEnded;
    auto ended = [block, target, report]() {
        // The cells are updated before the report, so the caller's callback already finds the new
        // walkability.
        if (const Entities::QuickMetal* metal = block.Get()) RefreshCells(*metal, target);
        if (report) report();
    };
    AppendStep(std::make_shared<Timelines::StepQuickMetalRaiseTo>(item, height, duration, std::move(ended)));
    // The grid overlays follow their cells to the block's new height once the movement is over.
    if (Grids::GridManager* grids = Battle::BattleManager::gridManager) {
        // These cells are looked up now, before the movement plays, and get one step each: 4
        // positions found on one of 2 grids queue 4 steps.
        for (Grids::GridRoom* grid : grids->GetGrids()) {
            if (!grid) continue;
            for (const glm::vec3& position : item->CellPositions()) {
                if (Grids::GridNode* cell = Config::QuickMetalCells::CellAt(*grid, position)) {
                    AppendStep(std::make_shared<Timelines::StepHUDGridRefreshPosition>(cell));
                }
            }
        }
    }
}

} // namespace Cindral::Dungeon::Actions
