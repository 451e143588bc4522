/*
 * Turns the boss's marker positions into plain move plans. GetSearchInfos maps the markers to
 * cells of the 1x1 grid, floods from the unit and keeps the reached cells that are in that set;
 * GetTargetActions then wraps each in a plan without a target. The base runs the two steps in that
 * order.
 */
#include "ai/GetTargetsOrrivaxWithMoveNone.h"

#include "entities/INodeSkillable.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxMoveNodePosition.h"
#include "platform/scene/Transform.h"
#include "grid/BFSGridNode.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/GridRoom.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodeConstraints.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsOrrivaxWithMoveNone::GetSearchInfos()
{
    availableGridNodes.clear();
    const Entities::NodeVexilOrrivax* boss = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    if (!boss) co_return;
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::GridRoom* grid = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    if (grid) {
        for (const auto& marker : boss->movePositionTiles) {
            if (!marker) continue;
            // Markers over the same cell count once in the set, and a marker with no cell under it
            // adds nothing.
            if (Grids::GridNode* cell = grid->GetNode(marker->GetTransform()->Position())) availableGridNodes.insert(cell);
        }
    }
    // The flood reaches as far as there are marker cells.
    const auto flood = UnitFlood(static_cast<float>(availableGridNodes.size()), false);
    // Six markers over five distinct cells give a flood distance of 5.
    if (!flood) co_return;
    const Entities::INodeSkillable* unit = nodeSkillable.Get();
    for (const Flood* data : flood->GetNodesData()) {
        if (!availableGridNodes.contains(data->node) || !Config::SearchNodeConstraints::CanGoOnGridNode(unit, data->node)) continue;
        auto entry = flood->GetNodeData(data->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        // The path leads to the marker's cell itself and is not cut back to movementRangeMax.
        info.path = PathTo(*data);
    }
}

void GetTargetsOrrivaxWithMoveNone::GetTargetActions()
{
    AddMovePlans();
}

} // namespace Cindral::Dungeon::AI
