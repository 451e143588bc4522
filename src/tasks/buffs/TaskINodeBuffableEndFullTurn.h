#pragma once

#include "tasks/buffs/TaskINodeBuffableTick.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// At the end of a full turn, for one active buffable entity: while it is not dead, its
// full-turn-end effects run, newest first; then its FULL_TURN buffs count down. Nothing without
// an entity.
class TaskINodeBuffableEndFullTurn : public TaskINodeBuffableTick {
public:
    explicit TaskINodeBuffableEndFullTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffableTick(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
