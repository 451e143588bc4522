/*
 * Measures each plan's splash with SplashCount and leaves to the derived class which factions
 * count, through Counts.
 */
#include "ai/ChooseSplashTarget.h"

#include "ai/PlanParts.h"
#include "ai/SplashCount.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ChooseSplashTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ChooseSkillTarget::LoadFields(fields);
    minTargetInSplash = fields.Fields().GetInt("minTargetInSplash", 0);
}

bool ChooseSplashTarget::CheckTarget(const Grids::TargetAction& plan)
{
    Entities::INodeDestroyable* target = PlanParts::Target(plan);
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // A plan that cannot be measured is dropped, even when the minimum is 0.
    if (!target || !unit || !skill) return false;
    // The minimum is inclusive: with minTargetInSplash at 2, a count of 2 keeps the plan and 1
    // drops it. The lambda adds the acting unit to the faction it is given.
    return SplashCount::Count(*unit, *skill, *target,
                              [this, unit](const Entities::Faction& faction) { return Counts(faction, *unit); }) >=
           minTargetInSplash;
}

} // namespace Cindral::Dungeon::AI
