#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"

#include "blackbox/StandInCalls.h"
#include "hub/Mission.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDungeonObjectivesRefresh::TaskDungeonObjectivesRefresh(std::shared_ptr<Hub::Mission> mission) : mission(std::move(mission)) {}
TaskDungeonObjectivesRefresh::~TaskDungeonObjectivesRefresh() = default;

Brasswick::Engine::Routine TaskDungeonObjectivesRefresh::Execute()
{
    Blackbox::StandInCalls::Note("TaskDungeonObjectivesRefresh " + (mission ? mission->name : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
