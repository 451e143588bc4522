#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Ticks the unit's buffs that act at the end of its turn. Here: it notes the call
// ("TaskINodeBuffableEndTurn <unit>") and ticks nothing. Runs at once.
class TaskINodeBuffableEndTurn : public TaskINodeBuffable {
public:
    explicit TaskINodeBuffableEndTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffable(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
