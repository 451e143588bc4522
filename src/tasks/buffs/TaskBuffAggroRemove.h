#pragma once

#include "data/BuffAggro.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The taunt ends: the holder loses the buff's energetic, then physical armour maxima again.
class TaskBuffAggroRemove : public TaskBuff<Data::BuffAggro> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
