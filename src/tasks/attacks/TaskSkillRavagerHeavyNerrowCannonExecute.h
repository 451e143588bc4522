#pragma once

#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

namespace Cindral::Dungeon::Attacks::Tasks {

// The heavy gun platform's cannon: every shot, landed, missed or at a corpse, unloads it. An owner of another class
// has no cannon to unload: an error naming the skill and the class, and the attack goes on.
class TaskSkillRavagerHeavyNerrowCannonExecute : public TaskSkillAttackSingleTargetExecute {
public:
    using TaskSkillAttackSingleTargetExecute::TaskSkillAttackSingleTargetExecute;

protected:
    Brasswick::Engine::Routine Hit() override;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
