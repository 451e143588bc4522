/*
 * Declares a small instant task that carries one event node from its constructor to its Execute
 * routine.
 */
#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
// A forward declaration is enough, because the node is only handled by pointer here.
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Hides a default node's trigger marker.
class TaskINodeDungeonEventDefaultHide : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskINodeDungeonEventDefaultHide(Entities::INodeDungeonEvent* node) : TaskItem(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

};

} // namespace Cindral::Dungeon::Exploration::Tasks
