#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The strike of the Keening Blades weapon: the single-target strike as it is, under the weapon's own class.
class TaskSkillKeeningBladesExecute : public TaskSkillAttackSingleTargetExecute {
public:
    using TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
