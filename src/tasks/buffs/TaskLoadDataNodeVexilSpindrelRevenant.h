#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelRevenant;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored revenant's presence sound: stopped when it is dead, started when it lives.
class TaskLoadDataNodeVexilSpindrelRevenant : public TaskLoadData<Entities::NodeVexilSpindrelRevenant> {
public:
    explicit TaskLoadDataNodeVexilSpindrelRevenant(Entities::NodeVexilSpindrelRevenant* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
