#pragma once

#include "tasks/buffs/TaskEntitySpawn.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// The spawn of every entity that is not a commander.
class TaskEntitySpawnEntity : public TaskEntitySpawn<Entities::IEntity> {
public:
    using TaskEntitySpawn::TaskEntitySpawn;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
