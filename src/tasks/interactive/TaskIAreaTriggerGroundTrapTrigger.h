#pragma once

#include "blackbox/TaskItem.h"
#include "tasks/interactive/ITaskIAreaTrigger.h"

namespace Cindral::Dungeon::Entities {
class AreaTriggerGroundTrap;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// What a ground trap does to the unit that stepped on it: its action particles play and the unit
// takes a flat 2 health, the enemy side counting as the killer. A unit that cannot be damaged
// sets nothing off.
class TaskIAreaTriggerGroundTrapTrigger : public Blackbox::Tasks::TaskItem<Entities::AreaTriggerGroundTrap*>,
                                          public virtual ITaskIAreaTrigger {
public:
    static constexpr int DAMAGE = 2;

    explicit TaskIAreaTriggerGroundTrapTrigger(Entities::AreaTriggerGroundTrap* trap) : TaskItem(trap) {}

    void SetINodeSkillable(Entities::INodeSkillable* value) override { nodeSkillable = value; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeSkillable* nodeSkillable = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
