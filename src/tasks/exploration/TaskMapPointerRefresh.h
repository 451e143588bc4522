#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Shows at most four living commanders' pointers, in map order; the pointers of dead commanders
// and every pointer after the fourth shown are hidden. Pointers without a commander are left
// alone.
class TaskMapPointerRefresh : public Blackbox::Tasks::TaskItem<Map*> {
public:
    explicit TaskMapPointerRefresh(Map* map) : TaskItem(map) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    static constexpr int kMaxShown = 4;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
