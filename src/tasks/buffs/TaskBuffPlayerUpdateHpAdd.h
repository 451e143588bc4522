#pragma once

#include "actions/ActionINodeDestroyableHpMaxAdd.h"
#include "data/BuffPlayerUpdateHpMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the health maximum of the unit it runs on by the buff's `hp`, healing it by as much.
class TaskBuffPlayerUpdateHpAdd
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateHpMax, Actions::ActionINodeDestroyableHpMaxAdd, &Data::BuffPlayerUpdateHpMax::hp> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
