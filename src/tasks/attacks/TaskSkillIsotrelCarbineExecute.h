#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The strike of the Isotrel Carbine weapon: the single-target strike as it is, under the weapon's own class.
class TaskSkillIsotrelCarbineExecute : public TaskSkillAttackSingleTargetExecute {
public:
    using TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
