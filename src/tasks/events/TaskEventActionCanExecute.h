#pragma once

#include "blackbox/Task.h"
#include "tasks/events/ITaskDialogActionCanExecute.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Base of the can-execute tasks: keeps the placed event it is asked about. Its routine does
// nothing and it ignores the victory flag; a kind with a precondition answers CanExecute.
class TaskEventActionCanExecute : public Blackbox::Tasks::Task, public virtual ITaskDialogActionCanExecute {
public:
    void SetINodeDungeonEvent(Entities::INodeDungeonEvent* node) override { nodeEvent = node; }
    void SetIsVictoryAction(bool /*value*/) override {}
    Entities::INodeDungeonEvent* GetINodeDungeonEvent() const { return nodeEvent; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }

protected:
    Entities::INodeDungeonEvent* nodeEvent = nullptr;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
