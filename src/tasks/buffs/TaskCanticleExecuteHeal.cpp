#include "tasks/buffs/TaskCanticleExecuteHeal.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Buffs::Tasks {

void TaskCanticleExecuteHeal::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("healPoints", healPoints);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
