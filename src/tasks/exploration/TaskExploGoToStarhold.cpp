#include "tasks/exploration/TaskExploGoToStarhold.h"

#include "blackbox/StandInCalls.h"

#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskExploGoToStarhold::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploGoToStarhold " + std::to_string(static_cast<int>(state)) + " " +
                                 (needSave ? "true" : "false"));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
