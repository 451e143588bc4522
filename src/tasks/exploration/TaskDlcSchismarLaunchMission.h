#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Launches a mission of the second content pack's chain in its fixed room, in place of a
// generated map. Here: it notes the call ("TaskDlcSchismarLaunchMission" and "(no room)" when
// none is given) and launches nothing.
class TaskDlcSchismarLaunchMission : public Blackbox::Tasks::Task {
public:
    explicit TaskDlcSchismarLaunchMission(std::shared_ptr<RoomData> roomData);
    ~TaskDlcSchismarLaunchMission() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<RoomData> roomData;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
