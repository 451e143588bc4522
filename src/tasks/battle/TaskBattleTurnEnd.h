#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a unit's turn. Here: it notes "TaskBattleTurnEnd"; the work comes with the battle
// flow.
class TaskBattleTurnEnd : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEnd(Entities::INodeControllable* nodeControllable) : nodeControllable(nodeControllable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* nodeControllable;
};

} // namespace Cindral::Dungeon::Battle::Tasks
