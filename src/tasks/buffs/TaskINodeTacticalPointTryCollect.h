#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A player unit that can hack and has the collectable in reach collects its cognition. Here: it
// notes the call; the collection comes with the buff and collection tasks work.
class TaskINodeTacticalPointTryCollect : public Blackbox::Tasks::Task {
public:
    explicit TaskINodeTacticalPointTryCollect(Entities::INodeTacticalPointCollectable* collectable)
        : collectable(collectable)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeTacticalPointCollectable* collectable;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
