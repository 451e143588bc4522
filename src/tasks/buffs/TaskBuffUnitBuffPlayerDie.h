#pragma once

#include "data/BuffUnitBuffPlayer.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes back from the holder's side each side buff the unit lent, in list order, as it dies.
class TaskBuffUnitBuffPlayerDie : public TaskBuff<Data::BuffUnitBuffPlayer> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
