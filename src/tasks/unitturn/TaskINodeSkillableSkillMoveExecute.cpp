/*
 * Notes the task's name and finishes at once, without reading the unit, path or force flag.
 */
#include "tasks/unitturn/TaskINodeSkillableSkillMoveExecute.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeSkillableSkillMoveExecute::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableSkillMoveExecute");
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
