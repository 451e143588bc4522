/*
 * Turns the plan's target into a line attack. GetTask works out the line's end with EndPoint, lets
 * an aiming task collect the targets for that end, and passes them to a separate execution task,
 * which Task runs. The aiming task itself is not handed to RunTask.
 */
#include "ai/ActionSkillPyrelance.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/AreaRange.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/attacks/TaskSkillPyrelanceExecute.h"
#include "tasks/attacks/TaskSkillPyrelancePrepare.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::AI {

glm::vec3 ActionSkillPyrelance::EndPoint(const glm::vec3& from, const glm::vec3& to, float reach)
{
    const glm::vec3 direction = to - from;
    // A target on the unit's own centre gives no direction: the line ends where it starts.
    if (glm::length(direction) <= 0.0f) return from;
    // The target gives only the direction, so the end can lie beyond or short of it: from (0,0,0)
    // to (3,0,4) with reach 10, the unit vector is (0.6,0,0.8) and the end is (6,0,8).
    return from + glm::normalize(direction) * reach;
}

Brasswick::Engine::Routine ActionSkillPyrelance::Task()
{
    return RunTask(GetTask(), Name());
}

ActionSkillAttack::AttackTask ActionSkillPyrelance::GetTask()
{
    const auto plan = Plan();
    const auto target = plan ? plan->TargetDestroyableInfo() : nullptr;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    Entities::INodeDestroyable* struck = target ? target->GetTarget() : nullptr;
    // RunTask accepts the null result and runs nothing for it.
    if (!unit || !skill || !struck) return nullptr;
    const auto targeting = skill->Get<Data::SkillBehaviourTarget>();
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    const Grids::AreaRange* area = rule ? rule->GetAreaRange() : nullptr;
    // Without an area the reach is 0, which puts the end on the unit's own centre.
    const float reach = area ? area->GetRange().Max() : 0.0f;
    const glm::vec3 end = EndPoint(unit->GetCenterPosition(), struck->GetCenterPosition(), reach);

    auto aim = std::make_shared<Attacks::Tasks::TaskSkillPyrelancePrepare>(unit, skill.get());
    // The search has to come before the loop below, which reads its results.
    aim->GetTargets(end);
    auto attack = std::make_shared<Attacks::Tasks::TaskSkillPyrelanceExecute>(unit, skill.get());
    for (const auto& info : aim->GetTargetInfos()) attack->AddTargetInfo(info);
    attack->SetDestination(end);
    return attack;
}

} // namespace Cindral::Dungeon::AI
