#pragma once

#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a unit entering the player's data-net range the side buff's generated buff (its received energy and physical damage raised by `nbDamage`), through the add action alone.
class TaskBuffPlayerLumivellDamageIncreaseEnter : public TaskBuff<Data::BuffPlayerLumivellDamageIncrease> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
