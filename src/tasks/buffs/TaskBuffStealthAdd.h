#pragma once

#include "data/BuffStealth.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A unit going into stealth: the skin-wearers lose their marked prey, and every unit turns to
// its closest enemies.
class TaskBuffStealthAdd : public TaskBuff<Data::BuffStealth> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
