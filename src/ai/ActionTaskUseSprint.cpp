/*
 * Runs a new TaskSkillKyrathiSprint for the unit; the task is made from the unit alone, without a
 * skill or plan.
 */
#include "ai/ActionTaskUseSprint.h"

#include "entities/INodeSkillable.h"
#include "tasks/enemy/TaskSkillKyrathiSprint.h"

#include <memory>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine ActionTaskUseSprint::Task()
{
    return RunTask(std::make_shared<Enemy::Tasks::TaskSkillKyrathiSprint>(nodeSkillable.Get()), Name());
}

} // namespace Cindral::Dungeon::AI
