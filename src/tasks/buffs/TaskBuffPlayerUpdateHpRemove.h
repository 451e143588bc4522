#pragma once

#include "actions/ActionINodeDestroyableHpMaxRemove.h"
#include "data/BuffPlayerUpdateHpMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the health maximum of the unit it runs on by the buff's `hp`.
class TaskBuffPlayerUpdateHpRemove
    : public TaskBuffLifeMax<Data::BuffPlayerUpdateHpMax, Actions::ActionINodeDestroyableHpMaxRemove, &Data::BuffPlayerUpdateHpMax::hp> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
