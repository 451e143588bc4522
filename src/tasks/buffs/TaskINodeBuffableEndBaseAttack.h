#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Ticks the unit's buffs that decrease per base attack once its base attack is over. Here: it
// notes the call ("TaskINodeBuffableEndBaseAttack <unit> <skill>") and ticks nothing. Runs at
// once.
class TaskINodeBuffableEndBaseAttack : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*>,
                                       public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeBuffableEndBaseAttack(Entities::INodeBuffable* unit, Data::ISkill* skill);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Data::ISkill* skill;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
