#pragma once

#include "tasks/buffs/TaskINodeBuffableTick.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the end of a unit's turn: while the unit is not dead, its end-turn effects run, newest
// first (one that kills it, as damage over time, ends the walk); then its END_TURN buffs count
// down, dead or alive. Nothing without a unit.
class TaskINodeBuffableEndTurn : public TaskINodeBuffableTick {
public:
    explicit TaskINodeBuffableEndTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffableTick(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
