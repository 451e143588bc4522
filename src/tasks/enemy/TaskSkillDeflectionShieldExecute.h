#pragma once

#include "tasks/enemy/TaskSkillBuffTargetExecute.h"

namespace Cindral::Dungeon::Enemy::Tasks {

// The deflection shield: the owner raises its shield (its animation up to the hit event), every
// unit in range gets the skill's buffs with the buff effect following it, then the owner's
// recorded animation events are cleared and 1 s passes.
class TaskSkillDeflectionShieldExecute : public TaskSkillBuffTargetExecute {
public:
    static constexpr float END_WAIT = 1.0f;

    TaskSkillDeflectionShieldExecute() = default;
    TaskSkillDeflectionShieldExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskSkillBuffTargetExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // The buff effect at the unit's centre, parented to its pivot.
    Brasswick::Engine::Routine BuffAdded(std::shared_ptr<Grids::TargetBuffableInfo> target) override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
