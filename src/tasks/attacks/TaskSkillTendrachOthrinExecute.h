#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The tentacle limb's alien-tech strike: its combat sound on the task's lane, unattached, before the strike.
class TaskSkillTendrachOthrinExecute : public TaskSkillAttackSingleTargetExecute {
public:
    using TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute;

protected:
    Brasswick::Engine::Routine StartAttack() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
