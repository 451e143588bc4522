#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// An empty node hides nothing of its own.
class TaskINodeDungeonEventEmptyHide : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventEmptyHide(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

};

} // namespace Cindral::Dungeon::Exploration::Tasks
