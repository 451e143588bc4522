#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// Closes a unit's attack: a base attack ticks the unit's buffs that count base attacks, the
// end is marked, and the battle's reaction pass after an action runs. Runs at once.
class TaskINodeSkillableAttackEnded : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeSkillableAttackEnded(Entities::INodeSkillable* unit, Data::ISkill* skill);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // The skill may be gone (a weapon switched) by the time the attack ends.
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
