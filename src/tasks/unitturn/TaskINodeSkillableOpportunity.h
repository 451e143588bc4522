#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A watching unit's attack on a unit that leaves its reach, handed out by the opportunity
// zone the walk placed. Here: it notes "TaskINodeSkillableOpportunity <attacker> <target>";
// the attack comes with the counter and opportunity work.
class TaskINodeSkillableOpportunity : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant,
                                      public virtual Interactive::Tasks::ITaskIAreaTrigger {
public:
    TaskINodeSkillableOpportunity(Entities::INodeControllable* attacker, Entities::INodeDestroyable* target);

    // The zone's trigger-task contract: the moving unit is already the target.
    void SetINodeSkillable(Entities::INodeSkillable* /*value*/) override {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* attacker;
    Entities::INodeDestroyable* target;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
