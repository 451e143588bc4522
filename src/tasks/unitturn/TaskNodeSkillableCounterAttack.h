#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// An attacked unit's one chance to answer its attacker. Here: it notes the call
// ("TaskNodeSkillableCounterAttack <counter-attacker> <target>"); the answers (a skill, a free
// move, a counter strike) come with the counter-attack rules. Runs at once, so the attack that
// drew it keeps the main task.
class TaskNodeSkillableCounterAttack : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                       public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeSkillableCounterAttack(Entities::INodeSkillable* owner, Entities::INodeDestroyable* target);

    Entities::INodeDestroyable* GetTarget() const { return target; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeDestroyable* target;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
