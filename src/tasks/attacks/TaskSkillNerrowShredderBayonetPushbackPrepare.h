#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The aim of the Nerrow Shredder Bayonet Pushback weapon: the single-target aim as it is, under the weapon's own class.
class TaskSkillNerrowShredderBayonetPushbackPrepare : public TaskSkillAttackSingleTargetPrepare {
public:
    using TaskSkillAttackSingleTargetPrepare::TaskSkillAttackSingleTargetPrepare;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
