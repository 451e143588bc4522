#pragma once

#include "actions/ActionINodeDestroyableHpMaxRemove.h"
#include "data/BuffUpdateHpMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Lowers the health maximum of the unit it runs on by the buff's `hp`.
class TaskBuffUpdateHpRemove
    : public TaskBuffLifeMax<Data::BuffUpdateHpMax, Actions::ActionINodeDestroyableHpMaxRemove, &Data::BuffUpdateHpMax::hp> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
