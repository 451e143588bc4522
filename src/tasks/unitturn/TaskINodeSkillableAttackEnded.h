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

// Closes a unit's attack. Here: it notes the call ("TaskINodeSkillableAttackEnded <unit>
// <skill>"); what closing does comes with the hit tasks. Runs at once.
class TaskINodeSkillableAttackEnded : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                      public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeSkillableAttackEnded(Entities::INodeSkillable* unit, Data::ISkill* skill);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
