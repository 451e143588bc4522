#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Hides an event node: its object, then its kind's hide.
class TaskINodeDungeonEventHide : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*>,
                                  public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskINodeDungeonEventHide(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
