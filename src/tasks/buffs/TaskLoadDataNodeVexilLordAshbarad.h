#pragma once

#include "tasks/buffs/TaskLoadData.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordAshbarad;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// A restored battle builds the lord Ashbarad's links before the saved records are back, from the
// room's fresh pillars: once they are back, each pillar the save holds dead loses its link and
// goes dark at once.
class TaskLoadDataNodeVexilLordAshbarad : public TaskLoadData<Entities::NodeVexilLordAshbarad> {
public:
    explicit TaskLoadDataNodeVexilLordAshbarad(Entities::NodeVexilLordAshbarad* item) : TaskLoadData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
