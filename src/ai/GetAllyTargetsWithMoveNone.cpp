/*
 * Floods the grid once for the unit, then records one search entry per ally with the reached cell
 * nearest to that ally and, where one is needed, a path toward it. The entries gathered in
 * GetSearchInfos are the groundwork for the approach plans that GetTargetActions adds, so the
 * search has to run first.
 */
#include "ai/GetAllyTargetsWithMoveNone.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/BFSGridNode.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeControllableFactory.h"

namespace Cindral::Dungeon::AI {

namespace {
// How far the flood looks for allies, in walked world units.
constexpr float kAllyFloodDistance = 40.0f;
} // namespace

Brasswick::Engine::Routine GetAllyTargetsWithMoveNone::GetSearchInfos()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto flood = unit ? UnitFlood(kAllyFloodDistance, false) : nullptr;
    // Also covers a missing unit, for which the flood is null, so the unit can be dereferenced
    // below.
    if (!flood || flood->GetNodesData().empty()) co_return;
    // The unit is held through another interface than the allies, so it is cast to their type
    // before the pointers are compared.
    const auto* self = dynamic_cast<const Entities::INodeControllable*>(unit);
    for (Entities::INodeControllable* ally : Config::SearchINodeControllableFactory::GetAllAllyActiveAlive(unit->GetPlayer())) {
        if (ally == self) continue;
        auto* target = dynamic_cast<Entities::INodeDestroyable*>(ally);
        if (!target) continue;
        const Flood* chosen = NearestReached(flood->GetNodesData(), ally->GetGridNodes());
        if (!chosen) continue;
        auto entry = flood->GetNodeData(chosen->node);
        SearchInfo& info = searchInfos.emplace_back(entry, entry);
        info.targetDestroyableInfo = std::make_shared<Grids::TargetDestroyableInfo>(unit, target);
        // When the chosen cell is the ally's own, the entry stays, with its target but without a
        // path.
        if (chosen->node == ally->GetGridNode()) continue;
        info.path = PathTo(*CutBackFromParent(*chosen));
    }
}

void GetAllyTargetsWithMoveNone::GetTargetActions()
{
    AddApproachPlans();
}

} // namespace Cindral::Dungeon::AI
