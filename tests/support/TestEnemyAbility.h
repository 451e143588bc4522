#pragma once

#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/SkillData.h"
#include "entities/NodeVexilWarrior.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <memory>
#include <vector>

// An enemy ability written as every enemy ability is: an attack-capable execution that answers
// NONE to any attack kind, always can execute, pays through its base exactly once, and does its
// one effect only for a warrior owner. The effect records how many uses the skill had counted
// when it ran, so a test tells paying first from paying last.
template <bool PayLast>
class TestEnemyAbility : public Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillExecute,
                         public virtual Cindral::Dungeon::UnitTurn::Tasks::ITaskNodeSkillableSkillAttack,
                         public virtual Cindral::Dungeon::UnitTurn::Tasks::ITaskNodeSkillableSkillTargetDestroyable {
public:
    using TASK_ATTACK_TYPE = Cindral::Dungeon::Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

    TestEnemyAbility() = default;
    TestEnemyAbility(Cindral::Dungeon::Entities::INodeSkillable* owner, Cindral::Dungeon::Data::ISkill* skill)
        : TaskINodeSkillableSkillExecute(owner, skill)
    {
    }

    void SetAttackType(TASK_ATTACK_TYPE) override {}
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NONE; }
    bool CanExecute() const override { return true; }
    void AddTargetInfo(std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo> value) override
    {
        targetInfo = std::move(value);
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        if (!PayLast) co_yield TaskINodeSkillableSkillExecute::Execute();
        if (dynamic_cast<Cindral::Dungeon::Entities::NodeVexilWarrior*>(item) == nullptr) co_return;
        const auto* data = GetSkill() ? GetSkill()->GetData() : nullptr;
        usesSeenByEffect.push_back(data ? data->nbUseInTurn : -1);
        if (PayLast) co_yield TaskINodeSkillableSkillExecute::Execute();
    }

    std::shared_ptr<Cindral::Dungeon::Grids::TargetDestroyableInfo> targetInfo;
    // One entry per effect carried out: the skill's use count in the turn at that moment.
    std::vector<int> usesSeenByEffect;
};

using TestEnemyAbilityPayFirst = TestEnemyAbility<false>;
using TestEnemyAbilityPayLast = TestEnemyAbility<true>;
