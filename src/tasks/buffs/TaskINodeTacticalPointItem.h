#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
class NodeTacticalPointVexilArchive;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the tasks on one cognition source. Its own Execute hands a pylon to the per-pylon
// operation (which does nothing here) and ends at once for any other source.
class TaskINodeTacticalPointItem : public Blackbox::Tasks::TaskItem<Entities::INodeTacticalPointCollectable*> {
public:
    explicit TaskINodeTacticalPointItem(Entities::INodeTacticalPointCollectable* collectable) : TaskItem(collectable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    virtual Brasswick::Engine::Routine Execute(Entities::NodeTacticalPointVexilArchive& archive);
};

} // namespace Cindral::Dungeon::Buffs::Tasks
