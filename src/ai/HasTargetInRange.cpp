/*
 * Searches with the skill's default targeting rule, wraps each result in a plan, and succeeds when
 * one of them has the same target as the shared selected plan. The base's start has to run first,
 * as it sets the skill and empties the list the search appends to.
 */
#include "ai/HasTargetInRange.h"

#include "ai/PlanParts.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::AI {

void HasTargetInRange::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    // Leaving early here adds no plan, so on a freshly emptied list OnUpdate answers Failure.
    if (!unit || !skill) return;
    const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!rule) return;
    Grids::TargetDestroyableSearch search(unit, rule);
    search.SearchTarget(false);
    for (const auto& result : search.GetTargets()) targetActions.push_back(std::make_shared<Grids::TargetAction>(skill, result));
}

Brasswick::Engine::TaskStatus HasTargetInRange::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    GetTargetActions();
    if (targetActions.empty()) return TaskStatus::Failure;
    const auto& chosen = sharedTargetActionSelected->Value();
    const Entities::INodeDestroyable* wanted = chosen ? PlanParts::Target(*chosen) : nullptr;
    if (!wanted) return TaskStatus::Failure;
    for (const auto& plan : targetActions) {
        // Targets are compared, not plans: the plans in this list are newly made objects, so their
        // pointers would not match the selected one.
        if (plan && PlanParts::Target(*plan) == wanted) return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
