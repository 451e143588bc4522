#pragma once

#include "blackbox/TaskConfig.h"
#include "tasks/unitturn/ITaskNodeSkillable.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The execution of an attack skill, run by the attack's aiming and by opportunity and counter
// attacks, which tell it their kind of attack.
class ITaskNodeSkillableSkillAttack : public virtual ITaskNodeSkillable {
public:
    using TASK_ATTACK_TYPE = Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE;

    virtual void SetAttackType(TASK_ATTACK_TYPE attackType) = 0;
    virtual TASK_ATTACK_TYPE GetAttackType() const = 0;
    // Whether the attack can be carried out now (a living owner with targets, for the base).
    virtual bool CanExecute() const = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
