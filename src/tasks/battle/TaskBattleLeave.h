#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Takes the party from a finished battle back to the exploration: the battle is hidden, its room
// items deactivated, the player's units made inactive and moved into the "Exploration" scene,
// the battle's globals cleaned, the room's scene unloaded (the second content pack's mission
// keeps it), the battle room and the save's battle record dropped and the exploration shown;
// then the mission flow restarts from a clean routine stack with the exploration's return task
// (the pack's own for the pack's mission). A leave without a battle room or battle record says
// what is missing, skips what needs it and restarts the mission flow all the same.
class TaskBattleLeave : public Blackbox::Tasks::Task {
public:
    static constexpr const char* EXPLORATION_SCENE = "Exploration";

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
