#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Shows an event node: its object, its kind's show at full size in the squad's room and at half
// size elsewhere; there, a node that can still run makes its door's room reachable and its marker
// clickable, otherwise (ended, or another room) both are withdrawn.
class TaskINodeDungeonEventShow : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventShow(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
