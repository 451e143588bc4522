#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTask.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "tasks/attacks/AttackStandInText.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"

#include <string>

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;

TaskSkillAttackSingleTargetChainConeAreaPrepare::TaskSkillAttackSingleTargetChainConeAreaPrepare(
    Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

TaskSkillAttackSingleTargetChainConeAreaPrepare::~TaskSkillAttackSingleTargetChainConeAreaPrepare() = default;

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaPrepare::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskSkillAttackSingleTargetChainConeAreaPrepare " + AttackStandInText::Skill(GetSkill()));
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

void TaskSkillAttackSingleTargetChainConeAreaPrepare::Search()
{
    Data::ISkill* skill = GetSkill();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)) + " Search "
                                 + AttackStandInText::Node(owner) + " " + AttackStandInText::Skill(skill));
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
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)) + " SelectTarget "
                                 + AttackStandInText::Node(target));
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
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(Blackbox::BlackboxText::TypeName(typeid(*this)) + " GetTask "
                                 + AttackStandInText::Skill(skill));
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
