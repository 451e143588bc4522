#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballStatic;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored fixed fireball's presence sound: stopped when it is dead, started when it lives.
class TaskLoadDataNodeVexilOrrivaxFireballStatic : public TaskLoadData<Entities::NodeVexilOrrivaxFireballStatic> {
public:
    explicit TaskLoadDataNodeVexilOrrivaxFireballStatic(Entities::NodeVexilOrrivaxFireballStatic* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
