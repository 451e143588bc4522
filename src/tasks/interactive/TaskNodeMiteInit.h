#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Brings a swarm's members in: `currentNumber` member additions (held to the swarm's slots), the
// i-th with its steps on character lane i while the default lane waits for that lane; then, on the
// default lane, gives the swarm the life of its members (ActionNodeMiteSetMaxLife).
class TaskNodeMiteInit : public Blackbox::Tasks::TaskItem<Entities::NodeMites*> {
public:
    explicit TaskNodeMiteInit(Entities::NodeMites* item) : TaskItem(item) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
