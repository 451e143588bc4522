#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end of a unit's turn: once the timeline has played, every unit faces its closest enemy, the
// node's turn ends, its equipment and end-of-turn buffs tick, and the control panel hides while
// the camera zooms out (the skill bar hides too for the player's own units).
class TaskBattleTurnEnd : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEnd(Entities::INodeControllable* nodeControllable) : nodeControllable(nodeControllable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeControllable* nodeControllable;
};

} // namespace Cindral::Dungeon::Battle::Tasks
