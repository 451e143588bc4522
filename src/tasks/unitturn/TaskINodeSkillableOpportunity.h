#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A watching unit's attack on a unit that leaves its reach, handed out by the opportunity
// zone the walk placed. The first of the attacker's opportunity skills not yet used whose own
// search reaches the mover strikes it once, as an opportunity attack (nothing paid, no counter);
// a hidden or escaping mover passes unharmed.
class TaskINodeSkillableOpportunity : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant,
                                      public virtual Interactive::Tasks::ITaskIAreaTrigger {
public:
    TaskINodeSkillableOpportunity(Entities::INodeControllable* attacker, Entities::INodeDestroyable* target);

    // The zone's trigger-task contract: the moving unit is already the target.
    void SetINodeSkillable(Entities::INodeSkillable* /*value*/) override {}

    // The attacker's enabled opportunity skills from the last enabled, used ones skipped: the
    // first search result on the target, by the skill's default rule; none when no skill
    // reaches it.
    std::shared_ptr<Grids::TargetDestroyableInfo> GetTargetInfo() const;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* attacker;
    Entities::INodeDestroyable* target;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
