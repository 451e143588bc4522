#pragma once

#include "actions/ActionINodeDestroyableHpMaxAdd.h"
#include "data/BuffUpdateHpMax.h"
#include "tasks/buffs/TaskBuffLifeMax.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// Raises the health maximum of the unit it runs on by the buff's `hp`, healing it by as much.
class TaskBuffUpdateHpAdd
    : public TaskBuffLifeMax<Data::BuffUpdateHpMax, Actions::ActionINodeDestroyableHpMaxAdd, &Data::BuffUpdateHpMax::hp> {};

} // namespace Cindral::Dungeon::Buffs::Tasks
