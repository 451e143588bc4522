#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodePlayable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The character bar of a unit's turn in the input context TContext (one task per control
// context and pass): the unit is marked while the pass lasts, and a click on a portrait changes
// nothing. Built for the two control contexts (TaskUIControl.cpp).
template <class TContext>
class TaskUIControl : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskSubMultiple {
public:
    explicit TaskUIControl(Entities::INodePlayable* unit) : nodePlayable(unit) {}
    ~TaskUIControl() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;

    void OnBtnNodePlayableClicked(Entities::INodePlayable* unit);
    static Brasswick::Engine::Routine SelectNode(Entities::INodeControllable* unit);

    Entities::INodePlayable* GetNodePlayable() const { return nodePlayable; }

private:
    void Subscribe(bool add);

    Entities::INodePlayable* nodePlayable;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
