#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/TaskItem.h"
#include "framework/input/InputClass.h"

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The character bar of a unit's turn in one input context (one task per control context).
// Here: a UI sub-task that notes its calls ("TaskUIControl <context>", then " Activate" or
// " Deactivate"); its rules come with the turn interface work.
class TaskUIControl : public Blackbox::Tasks::TaskItem<Entities::INodePlayable*>, public Blackbox::Tasks::ITaskSubMultiple {
public:
    TaskUIControl(Brasswick::Input::InputClass context, Entities::INodePlayable* unit) : TaskItem(unit), context(context) {}

    const Brasswick::Input::InputClass& GetContext() const { return context; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;

private:
    Brasswick::Input::InputClass context;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
