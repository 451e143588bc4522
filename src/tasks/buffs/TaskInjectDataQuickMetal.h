#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class QuickMetal;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored quick-metal block takes its saved height at once.
class TaskInjectDataQuickMetal : public TaskInjectData<Entities::QuickMetal> {
public:
    explicit TaskInjectDataQuickMetal(Entities::QuickMetal* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
