#include "tasks/exploration/TaskExploCheckEnd.h"

#include "blackbox/StandInCalls.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploCheckEnd::TaskExploCheckEnd(Callback callback) : callback(std::move(callback)) {}

Brasswick::Engine::Routine TaskExploCheckEnd::Execute()
{
    const bool answer = succeeded;
    Blackbox::StandInCalls::Note(std::string("TaskExploCheckEnd ") + (answer ? "true" : "false"));
    if (callback) co_yield callback(answer);
}

} // namespace Cindral::Dungeon::Exploration::Tasks
