#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored area trigger's object goes back to its saved position.
class TaskInjectDataIAreaTrigger : public TaskInjectData<Entities::IAreaTrigger> {
public:
    explicit TaskInjectDataIAreaTrigger(Entities::IAreaTrigger* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
