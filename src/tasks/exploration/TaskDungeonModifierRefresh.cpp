#include "tasks/exploration/TaskDungeonModifierRefresh.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDungeonModifierRefresh::Execute()
{
    Blackbox::StandInCalls::Note("TaskDungeonModifierRefresh");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
