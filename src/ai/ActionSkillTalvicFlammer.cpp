/*
 * Builds the flamer's attack from the plan's cone. GetTask gives the cone search and its aimed
 * point to an aiming task, and Task runs the attack that comes back.
 */
#include "ai/ActionSkillTalvicFlammer.h"

#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/attacks/TaskSkillTalvicFlamerPrepare.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"

namespace Cindral::Dungeon::AI {

bool ActionSkillTalvicFlammer::MissesPlanTargets() const
{
    const auto plan = Plan();
    return !plan || !plan->targetDestroyableSearchCone;
}

Brasswick::Engine::Routine ActionSkillTalvicFlammer::Task()
{
    return RunTask(GetTask(), Name());
}

ActionSkillAttack::AttackTask ActionSkillTalvicFlammer::GetTask()
{
    const auto plan = Plan();
    if (!plan || !nodeSkillable || !skill) return nullptr;
    auto aim = std::make_shared<Attacks::Tasks::TaskSkillTalvicFlamerPrepare>(nodeSkillable.Get(), skill.get());
    // The search must be set before GetTask is called on the aim, or the attack would be made
    // without the plan's cone.
    aim->SetSearch(plan->targetDestroyableSearchCone, plan->targetPositionCone);
    return aim->GetTask(skill.get());
}

} // namespace Cindral::Dungeon::AI
