#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The restored boss's presence sound: stopped when it is dead, started when it lives.
class TaskLoadDataNodeVexilOrrivax : public TaskLoadData<Entities::NodeVexilOrrivax> {
public:
    explicit TaskLoadDataNodeVexilOrrivax(Entities::NodeVexilOrrivax* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
