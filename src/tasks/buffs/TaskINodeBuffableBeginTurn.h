#pragma once

#include "tasks/buffs/TaskINodeBuffableTick.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the start of a unit's turn: while the unit is dead, its begin-turn effects for dead
// holders run, newest first, the walk ending as soon as it lives (a revival); then, while it is
// not dead, its begin-turn effects for living holders (so a unit revived here gets them in the
// same tick); then its BEGIN_TURN buffs count down. Nothing without a unit.
class TaskINodeBuffableBeginTurn : public TaskINodeBuffableTick {
public:
    explicit TaskINodeBuffableBeginTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffableTick(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
