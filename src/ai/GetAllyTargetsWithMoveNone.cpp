#include "ai/GetAllyTargetsWithMoveNone.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeControllableFactory.h"

#include <glm/geometric.hpp>

#include <limits>

namespace Cindral::Dungeon::AI {

namespace {
// How far the flood looks for allies, in walked world units.
constexpr float kAllyFloodDistance = 40.0f;
} // namespace

Brasswick::Engine::Routine GetAllyTargetsWithMoveNone::GetSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto flood = unit ? UnitFlood(kAllyFloodDistance, false) : nullptr;
    if (!flood || flood->GetNodesData().empty()) co_return;
    const auto* self = dynamic_cast<const Entities::INodeControllable*>(unit);
    for (Entities::INodeControllable* ally : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(unit->GetPlayer())) {
        if (ally == self) continue;
        auto* target = dynamic_cast<Entities::INodeDestroyable*>(ally);
        if (!target) continue;
        const Flood* chosen = nullptr;
        float best = std::numeric_limits<float>::infinity();
        const std::vector<Grids::GridNode*> footprint = ally->GetGridNodes();
        for (const Flood* data : flood->GetNodesData()) {
            for (const Grids::GridNode* cell : footprint) {
                if (!cell) continue;
                const float distance = glm::distance(data->node->Position(), cell->Position());
                if (distance < best) {
                    best = distance;
                    chosen = data;
                }
            }
        }
        if (!chosen) continue;
        auto entry = flood->GetNodeData(chosen->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        info.targetDestroyableInfo = std::make_shared<Grids::TargetDestroyableInfo>(unit, target);
        if (chosen->node == ally->GetGridNode()) continue;
        info.path = PathTo(*CutBackFromParent(*chosen));
    }
}

void GetAllyTargetsWithMoveNone::GetTargetActions()
{
    for (const SearchInfo& info : searchInfos) {
        if (!info.path) continue;
        auto plan = std::make_shared<Grids::TargetAction>(skill, info.targetDestroyableInfo);
        plan->AddMove(info.path, info.destination);
        targetActions.push_back(std::move(plan));
    }
}

} // namespace Cindral::Dungeon::AI
