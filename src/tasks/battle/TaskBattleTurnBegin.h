#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The begin of a unit's turn. Here: it notes "TaskBattleTurnBegin"; the work comes with the battle
// flow.
class TaskBattleTurnBegin : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnBegin(Entities::INodeControllable* nodeControllable)
        : nodeControllable(nodeControllable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* nodeControllable;
};

} // namespace Cindral::Dungeon::Battle::Tasks
