#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Ticks the buffs counted in full turns, at the end of every full turn. Here: it notes the call
// ("TaskINodeBuffableEndFullTurn <unit>") and ticks nothing. Runs at once.
class TaskINodeBuffableEndFullTurn : public TaskINodeBuffable {
public:
    explicit TaskINodeBuffableEndFullTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffable(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
