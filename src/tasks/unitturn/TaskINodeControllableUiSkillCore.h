#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The skill bar of a unit's turn: clicks on its skills start their aiming.
// Here: a UI sub-task that notes its calls ("TaskINodeControllableUiSkillCore", " Activate", " Deactivate"); its rules
// come with the turn interface work.
class TaskINodeControllableUiSkillCore : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>, public Blackbox::Tasks::ITaskSubMultiple {
public:
    explicit TaskINodeControllableUiSkillCore(Entities::INodeControllable* unit) : TaskItem(unit) {}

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
