#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The squad reaches an event node: the first time (or the first since a cancel) starts it and
// shows the room objective tutorial when it serves an objective; the node becomes the event in
// progress (a door's never does); then its dialog opens, or, for an event without dialog, its
// own actions run.
class TaskINodeDungeonEventTrigger : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    explicit TaskINodeDungeonEventTrigger(Entities::INodeDungeonEvent* node);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
