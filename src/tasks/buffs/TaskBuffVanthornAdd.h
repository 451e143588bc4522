#pragma once

#include "data/BuffVanthorn.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The ranged soldier takes its rank-upgrade look at once, through the first look switch under
// its renderer; a holder without one keeps its look.
class TaskBuffVanthornAdd : public TaskBuff<Data::BuffVanthorn> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
