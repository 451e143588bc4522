#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IEntity;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Brings a spawned entity to life: its scene object's components set up, prepared and
// initialised, its node's init and room-entry events, the node moved into the battle's room (none
// outside battle), the entity's data refreshed from its node, and a buffable node given its side's
// buffs. The spawner keeps the entity alive while this runs.
class TaskEntityInitialize : public Blackbox::Tasks::TaskItem<Entities::IEntity*>, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskEntityInitialize(Entities::IEntity* entity) : TaskItem(entity) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
