#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The end-turn and delay buttons of a unit's turn.
// Here: a UI sub-task that notes its calls ("TaskUIEndTurn", " Activate", " Deactivate"); its rules
// come with the turn interface work.
class TaskUIEndTurn : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>, public Blackbox::Tasks::ITaskSubMultiple {
public:
    explicit TaskUIEndTurn(Entities::INodeControllable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;
    // Brings the buttons up to date after the overlay closes; nothing to bring up to date yet.
    void Refresh() {}
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
