#include "tasks/buffs/TaskCanticleExecuteReduiceVessant.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Buffs::Tasks {

void TaskCanticleExecuteReduiceVessant::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("reduiceVessant", reduiceVessant);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
