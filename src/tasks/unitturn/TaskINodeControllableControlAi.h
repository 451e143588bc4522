#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The main task of a unit of a side the player does not play, between two of its skills: it
// only holds the selection; the unit's behaviour tree does the acting.
class TaskINodeControllableControlAi : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>,
                                       public virtual Blackbox::Tasks::ITaskActive {
public:
    explicit TaskINodeControllableControlAi(Entities::INodeControllable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override {}
    void Deactivate() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
