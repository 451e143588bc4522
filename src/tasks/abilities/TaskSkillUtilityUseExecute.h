#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

namespace Cindral::Dungeon::Abilities::Tasks {

// What the plasma power cell and the electric generator share: the owner prays, its item's
// sound and the buff effect play, then the payment gives the skill's owner buffs and the skill
// ends. Each utility names its sound.
class TaskSkillUtilityUseExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskSkillUtilityUseExecute() = default;
    virtual const char* UseSound() const = 0;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
