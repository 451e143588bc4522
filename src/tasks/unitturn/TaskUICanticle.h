#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The prayer-power button of a unit's turn.
// Here: a UI sub-task that notes its calls ("TaskUICanticle", " Activate", " Deactivate"); its rules
// come with the turn interface work.
class TaskUICanticle : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>, public Blackbox::Tasks::ITaskSubMultiple {
public:
    explicit TaskUICanticle(Entities::INodeControllable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
