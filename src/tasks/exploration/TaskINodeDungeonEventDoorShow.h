#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Makes the room behind the door reachable through it. The scale is the node's; the
// room shows itself.
class TaskINodeDungeonEventDoorShow : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEventDoor*> {
public:
    TaskINodeDungeonEventDoorShow(Entities::INodeDungeonEventDoor* node, float scale) : TaskItem(node), scale(scale) {}

    float GetScale() const { return scale; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    float scale;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
