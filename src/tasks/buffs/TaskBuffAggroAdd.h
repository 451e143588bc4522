#pragma once

#include "data/BuffAggro.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A taunting holder that can be hurt gains the buff's energetic, then physical armour maxima.
class TaskBuffAggroAdd : public TaskBuff<Data::BuffAggro> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
