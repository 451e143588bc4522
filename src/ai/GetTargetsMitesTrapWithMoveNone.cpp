/*
 * Starts from the traps instead of the cells: for each available trap it takes the closest cell of
 * a wide flood and plans a walk towards it. GetSearchInfos stores the trap with its candidate, so
 * GetTargetActions needs no search of its own. The reset, the move range and the publishing come
 * from the parent.
 */
#include "ai/GetTargetsMitesTrapWithMoveNone.h"

#include "ai/GetTargetsWithMove.h"
#include "entities/INodeMovable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeMitesTrap.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetNodeMitesTrapInfo.h"
#include "helpers/SearchNodeMitesTrapFactory.h"

#include <glm/geometric.hpp>

#include <limits>

namespace Cindral::Dungeon::AI {

void GetTargetsMitesTrapWithMoveNone::GetSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // The start cell is left out of the results, so the unit's own cell is not among those to
    // choose from.
    const auto flood = GetTargetsWithMove::UnitFlood(unit, FLOOD_DISTANCE, false);
    if (!flood) return;
    const std::vector<Flood*>& reached = flood->GetNodesData();
    if (reached.empty()) return;
    for (Entities::NodeMitesTrap* trap : Config::SearchNodeMitesTrapFactory::GetAllAvailable()) {
        const Grids::GridNode* trapCell = trap ? trap->GetGridNode() : nullptr;
        if (!trapCell) continue;
        const Flood* chosen = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const Flood* data : reached) {
            const float distance = glm::distance(data->node->Position(), trapCell->Position());
            if (distance < best) {
                best = distance;
                chosen = data;
            }
        }
        if (!chosen) continue;
        auto entry = flood->GetNodeData(chosen->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        info.targetMitesTrapInfo = std::make_shared<Grids::TargetNodeMitesTrapInfo>(unit, trap);
        // With a range of 2.5 and totals of 1, 2, 3, 4 along the chain, the walk back from 4
        // passes 3 and stops at 2. An entry without a parent is kept even when it is out of range.
        const Flood* at = chosen;
        while (at->totalDistance > movementRangeMax && at->parentData) at = at->parentData;
        info.path = GetTargetsWithMove::PathTo(unit, nodeMovable.Get(), *at);
    }
}

void GetTargetsMitesTrapWithMoveNone::GetTargetActions()
{
    for (const SearchInfo& info : searchInfos) {
        if (!info.path) continue;
        auto plan = std::make_shared<Grids::TargetAction>(info.targetMitesTrapInfo);
        // The path can end short of info.destination, so the two must not be taken for the same
        // cell.
        plan->AddMove(info.path, info.destination);
        targetActions.push_back(std::move(plan));
    }
}

} // namespace Cindral::Dungeon::AI
