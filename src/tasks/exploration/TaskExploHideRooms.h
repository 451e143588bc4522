#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Chooses at random which rooms show their event before the squad gets there: up to the
// mission's nbHiddenEvents among the rooms that may reveal theirs; every other room is set not
// to show it.
class TaskExploHideRooms : public Blackbox::Tasks::TaskItem<Map*> {
public:
    explicit TaskExploHideRooms(Map* map) : TaskItem<Map*>(map) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
