#pragma once

#include "data/BuffUnitBuffPlayer.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the holder's side each side buff the unit lends, in list order, as the unit spawns.
class TaskBuffUnitBuffPlayerSpawn : public TaskBuff<Data::BuffUnitBuffPlayer> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
