#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Makes the room behind the door unreachable through it again.
class TaskINodeDungeonEventDoorHide : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEventDoor*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskINodeDungeonEventDoorHide(Entities::INodeDungeonEventDoor* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

};

} // namespace Cindral::Dungeon::Exploration::Tasks
