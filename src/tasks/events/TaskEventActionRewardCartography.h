#pragma once

#include "tasks/events/TaskEventActionReward.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Reveals the events of no room, every room, or the current room and its neighbours
// (once per road that joins them), and adds the cartography line.
class TaskEventActionRewardCartography : public TaskEventActionReward {
public:
    TaskEventActionRewardCartography(const DungeonEventDialogActionReward* reward, DungeonEventDialogAction::ROOMTILE_REVEAL roomTileReveal)
        : TaskEventActionReward(reward), roomTileReveal(roomTileReveal)
    {
    }

    DungeonEventDialogAction::ROOMTILE_REVEAL roomTileReveal;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
