#pragma once

#include "tasks/unitturn/TaskINodePushBack.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The push-back of a swarm: every member plays the push, or its death form once the shared
// health no longer covers it.
class TaskINodePushBackNodeMites : public TaskINodePushBack {
public:
    using TaskINodePushBack::TaskINodePushBack;

    Entities::NodeMites* mites = nullptr;

protected:
    Brasswick::Engine::Routine Hurt() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
