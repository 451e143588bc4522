#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Refreshes a cognition source's state. Here: it notes the call
// ("TaskINodeTacticalPointRefresh Warrior"); the refresh comes with the collection work.
class TaskINodeTacticalPointRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskINodeTacticalPointRefresh(Entities::INodeTacticalPointCollectable* collectable) : collectable(collectable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeTacticalPointCollectable* collectable;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
