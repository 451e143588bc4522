#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Ends an event node: marked ended, no event in progress, the exploration music back, the
// fight-event tutorial for a fight, the objectives refreshed; then the mission victory when
// the primary objective has succeeded, else the map's events and the idle refreshed.
class TaskINodeDungeonEventEnd : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventEnd(Entities::INodeDungeonEvent* node);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // What follows the end check.
    Brasswick::Engine::Routine AfterCheck(bool succeeded);
};

} // namespace Cindral::Dungeon::Exploration::Tasks
