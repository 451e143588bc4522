#include "ai/GetTargetsInRangeSkill.h"

#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void GetTargetsInRangeSkill::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    GetTargetsInRange::LoadFields(fields);
    ignoreMelee = fields.Fields().GetBool("ignoreMelee", ignoreMelee);
}

void GetTargetsInRangeSkill::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    const auto rule = DefaultRule();
    if (!unit || !rule) return;
    Grids::TargetDestroyableSearch search(unit, rule);
    if (ignoreMelee) search.SetDisableAggroMelee();
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, result));
}

} // namespace Cindral::Dungeon::AI
