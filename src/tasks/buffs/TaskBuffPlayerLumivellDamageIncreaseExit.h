#pragma once

#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes the side buff's generated buff off a unit leaving the player's data-net range, through the remove action alone (nothing when it holds none).
class TaskBuffPlayerLumivellDamageIncreaseExit : public TaskBuff<Data::BuffPlayerLumivellDamageIncrease> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
