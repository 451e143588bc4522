/*
 * Supplies the plan-building step for the update inherited from GetTargetsInRange, which does the
 * filtering and publishing afterwards.
 */
#include "ai/GetTargetsCollectableInRangeSkill.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeHacker.h"
#include "grid/TargetAction.h"
#include "grid/TargetTacticalPointCollectableSearch.h"

namespace Cindral::Dungeon::AI {

void GetTargetsCollectableInRangeSkill::GetTargetActions()
{
    auto* collector = dynamic_cast<Entities::INodeHacker*>(nodeSkillable.Get());
    const auto rule = DefaultRule();
    // The cast gives null for a missing unit as well as for one of another kind. Adding no plans
    // makes the inherited update fail.
    if (!collector || !rule) return;
    Grids::TargetTacticalPointCollectableSearch search(collector, rule);
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, result));
}

} // namespace Cindral::Dungeon::AI
