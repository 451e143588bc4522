#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Ticks the unit's buffs that act at the start of its turn. Here: it notes the call
// ("TaskINodeBuffableBeginTurn <unit>") and ticks nothing. Runs at once.
class TaskINodeBuffableBeginTurn : public TaskINodeBuffable {
public:
    explicit TaskINodeBuffableBeginTurn(Entities::INodeBuffable* nodeBuffable) : TaskINodeBuffable(nodeBuffable) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
