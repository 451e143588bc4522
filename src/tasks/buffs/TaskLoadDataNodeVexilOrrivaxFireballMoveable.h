#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballMoveable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored moving fireball's presence sound: stopped when it is dead, started when it lives.
class TaskLoadDataNodeVexilOrrivaxFireballMoveable : public TaskLoadData<Entities::NodeVexilOrrivaxFireballMoveable> {
public:
    explicit TaskLoadDataNodeVexilOrrivaxFireballMoveable(Entities::NodeVexilOrrivaxFireballMoveable* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
