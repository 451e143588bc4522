#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// A side collects cognition points from a source: the source gives them up and the side's
// points grow by them, held to the gauge. Noted as "TaskINodeTacticalPointCollect <source>
// <points>"; the collection's presentation comes with the collection work. A collect zone
// hands it out as its effect; the unit that set the zone off changes nothing.
class TaskINodeTacticalPointCollect : public Blackbox::Tasks::Task,
                                      public Blackbox::Tasks::ITaskInstant,
                                      public virtual Interactive::Tasks::ITaskIAreaTrigger {
public:
    TaskINodeTacticalPointCollect(Entities::INodeTacticalPointCollectable* collectable, Entities::NodePlayer* side,
                                  int points)
        : collectable(collectable), side(side), points(points)
    {
    }

    void SetINodeSkillable(Entities::INodeSkillable* /*value*/) override {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeTacticalPointCollectable* collectable;
    Entities::NodePlayer* side;
    int points;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
