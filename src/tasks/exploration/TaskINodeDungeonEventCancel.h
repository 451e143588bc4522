#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The event dialog closed without ending the event: the node back to not started, no event in
// progress, the exploration music back, the map's events and the idle refreshed.
class TaskINodeDungeonEventCancel : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventCancel(Entities::INodeDungeonEvent* node);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
