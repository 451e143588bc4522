#include "tasks/unitturn/TaskINodeControllableUiSkillCore.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeControllableUiSkillCore::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeControllableUiSkillCore");
    co_return;
}

void TaskINodeControllableUiSkillCore::Activate()
{
    Blackbox::StandInCalls::Note("TaskINodeControllableUiSkillCore Activate");
}

void TaskINodeControllableUiSkillCore::Deactivate()
{
    Blackbox::StandInCalls::Note("TaskINodeControllableUiSkillCore Deactivate");
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
