#include "ai/GetTargetsCollectableInRangeWithMoveSkill.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeHacker.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetTacticalPointCollectableSearch.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsCollectableInRangeWithMoveSkill::GetSearchInfos()
{
    AddMoveRangeSearchInfos();
    co_return;
}

void GetTargetsCollectableInRangeWithMoveSkill::GetTargetActions()
{
    auto* collector = dynamic_cast<Entities::INodeHacker*>(nodeSkillable.Get());
    const auto rule = DefaultRule();
    if (!collector || !rule) return;
    Grids::TargetTacticalPointCollectableSearch search(collector, rule);
    for (const SearchInfo& info : searchInfos) {
        if (!info.path || !info.destination || !info.LookAt) continue;
        search.SetLookAt(info.LookAt->node->Position());
        search.SetOrigin(info.destination->node);
        search.SearchTarget(false);
        for (const auto& result : search.GetTargets()) {
            auto plan = std::make_shared<Grids::TargetAction>(skill, result);
            plan->AddMove(info.path, info.destination);
            targetActions.push_back(std::move(plan));
        }
    }
}

} // namespace Cindral::Dungeon::AI
