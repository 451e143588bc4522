#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aim of the Lord Sethnar Melee weapon: the single-target aim as it is, under the weapon's own class.
class TaskSkillLordSethnarMeleePrepare : public TaskSkillAttackSingleTargetPrepare {
public:
    using TaskSkillAttackSingleTargetPrepare::TaskSkillAttackSingleTargetPrepare;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
