#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Brings a swarm's members in one by one. Here: it notes "<class> <swarm>"; the members come with
// the interactive objects work.
class TaskNodeMiteInit : public Blackbox::Tasks::TaskItem<Entities::NodeMites*> {
public:
    explicit TaskNodeMiteInit(Entities::NodeMites* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
