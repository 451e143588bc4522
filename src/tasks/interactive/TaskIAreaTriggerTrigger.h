#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// Fires a zone for the unit that entered it: the zone is marked triggered and its outline
// hidden, then its own effect runs for the unit, under the enemy-activity banner when the
// zone asks for it and the unit is the player's. A zone an objective holds back, one that may
// not fire now or one the unit cannot set off does nothing. Every step goes to the task's lane.
class TaskIAreaTriggerTrigger : public Blackbox::Tasks::TaskItem<Entities::IAreaTrigger*> {
public:
    TaskIAreaTriggerTrigger(Entities::IAreaTrigger* zone, Entities::INodeSkillable* nodeSkillable)
        : TaskItem(zone), nodeSkillable(nodeSkillable)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeSkillable* nodeSkillable;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
