#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The begin of a unit's turn: the node's turn begins, the room's cinematic for the turn begin, the
// reaction pass, then the end check; only a battle that goes on ticks the unit's begin-of-turn
// buffs.
class TaskBattleTurnBegin : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnBegin(Entities::INodeControllable* nodeControllable)
        : nodeControllable(nodeControllable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine OnEndChecked(bool isEnd);

    Entities::INodeControllable* nodeControllable;
};

} // namespace Cindral::Dungeon::Battle::Tasks
