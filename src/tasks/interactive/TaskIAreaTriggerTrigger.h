#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Interactive::Tasks {

// Fires an area trigger for the unit that entered it. Here: it marks the trigger fired and notes
// the call ("TaskIAreaTriggerTrigger <unit> <trigger>", the trigger read as "opportunity
// <attacker>", "collect" or "area"); the triggers' own tasks come with the interactive objects
// work.
class TaskIAreaTriggerTrigger : public Blackbox::Tasks::Task {
public:
    TaskIAreaTriggerTrigger(Entities::IAreaTrigger* trigger, Entities::INodeSkillable* unit)
        : trigger(trigger), unit(unit)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::IAreaTrigger* trigger;
    Entities::INodeSkillable* unit;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
