/*
 * Works in two steps: GetSearchInfos gathers the cells within this turn's move, and
 * GetTargetActions hands them to one collectable search that adds the plans.
 */
#include "ai/GetTargetsCollectableInRangeWithMoveSkill.h"
#include "ai/PlansFromCandidates.h"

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
    // Makes this function a coroutine, as its return type expects, although nothing here waits.
    co_return;
}

void GetTargetsCollectableInRangeWithMoveSkill::GetTargetActions()
{
    auto* collector = dynamic_cast<Entities::INodeHacker*>(nodeSkillable.Get());
    const auto rule = DefaultRule();
    if (!collector || !rule) return;
    Grids::TargetTacticalPointCollectableSearch search(collector, rule);
    // Reads the cells gathered by GetSearchInfos, which therefore has to finish first.
    AddPlansFromCandidates(search, skill, searchInfos, targetActions);
}

} // namespace Cindral::Dungeon::AI
