#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeSkillableSkillMovePrepare::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableSkillMovePrepare");
    co_return;
}

void TaskINodeSkillableSkillMovePrepare::Activate()
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableSkillMovePrepare Activate");
}

void TaskINodeSkillableSkillMovePrepare::Deactivate()
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableSkillMovePrepare Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
