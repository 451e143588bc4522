#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// An empty node shows nothing of its own.
class TaskINodeDungeonEventEmptyShow : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventEmptyShow(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

};

} // namespace Cindral::Dungeon::Exploration::Tasks
