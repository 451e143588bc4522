#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

TaskSkillAttackSingleTargetChainConeAreaPrepare::~TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Search()
{
    Data::ISkill* skill = GetSkill();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    search.reset();
    selected.reset();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!owner || !rule) return;
    search = std::make_shared<Grids::TargetDestroyableSearch>(owner, rule);
    if (auto* self = dynamic_cast<Entities::INodeDestroyable*>(owner)) search->AddExcludedTarget(self);
    search->SearchTarget(false);
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::SelectTarget(Entities::INodeDestroyable* target)
{
    selected.reset();
    if (!search || !target) return;
    for (const auto& info : search->GetTargets()) {
        if (info && info->GetTarget() == target) {
            selected = info;
            return;
        }
    }
}

std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> TaskSkillAttackSingleTargetChainConeAreaPrepare::GetTask(
    Data::ISkill* skill)
{
    const auto* tasks = skill ? skill->GetBehaviourTask() : nullptr;
    auto attack = tasks ? tasks->GetTaskAttackExecute() : nullptr;
    if (!attack) return nullptr;
    if (selected) {
        if (auto* targeted = dynamic_cast<UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable*>(attack.get())) {
            targeted->AddTargetInfo(selected);
        }
    }
    return attack;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
