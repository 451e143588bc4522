#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTask.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

#include <utility>

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackConeAreaTargetsPrepare::TaskSkillAttackConeAreaTargetsPrepare() = default;

TaskSkillAttackConeAreaTargetsPrepare::TaskSkillAttackConeAreaTargetsPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

TaskSkillAttackConeAreaTargetsPrepare::~TaskSkillAttackConeAreaTargetsPrepare() = default;

void TaskSkillAttackConeAreaTargetsPrepare::SetSearch(std::shared_ptr<Grids::TargetDestroyableSearch> coneSearch,
                                                      const glm::vec3& point)
{
    search = std::move(coneSearch);
    aimedPoint = point;
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> TaskSkillAttackConeAreaTargetsPrepare::GetTask(Data::ISkill* skill)
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack || !search) return attack;
    if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
        for (const auto& info : search->GetTargets()) targeted->AddTargetInfo(info);
    }
    return attack;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
