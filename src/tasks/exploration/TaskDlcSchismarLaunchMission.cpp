#include "tasks/exploration/TaskDlcSchismarLaunchMission.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/RoomData.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskDlcSchismarLaunchMission::TaskDlcSchismarLaunchMission(std::shared_ptr<RoomData> roomData)
    : roomData(std::move(roomData))
{
}
TaskDlcSchismarLaunchMission::~TaskDlcSchismarLaunchMission() = default;

Brasswick::Engine::Routine TaskDlcSchismarLaunchMission::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(roomData ? "TaskDlcSchismarLaunchMission" : "TaskDlcSchismarLaunchMission (no room)");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
