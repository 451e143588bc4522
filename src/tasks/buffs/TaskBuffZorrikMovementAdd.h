#pragma once

#include "data/BuffZorrikMovement.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A slowed holder shows it: the slow's text on line 2 for 1.3 s and its sound.
class TaskBuffZorrikMovementAdd : public TaskBuff<Data::BuffZorrikMovement> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
