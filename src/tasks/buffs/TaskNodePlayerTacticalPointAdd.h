#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Every cognition gain of a side goes through here: the gain (held to the gauge's free room for
// the player's side), its play on the gauges, then the gauge's tutorial until it has been seen.
// Runs at once, beside the main task.
class TaskNodePlayerTacticalPointAdd : public Blackbox::Tasks::TaskItem<Entities::NodePlayer*>,
                                       public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodePlayerTacticalPointAdd(Entities::NodePlayer* nodePlayer, int points);

    int GetPoints() const { return points; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    int points;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
