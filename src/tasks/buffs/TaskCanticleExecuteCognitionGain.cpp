#include "tasks/buffs/TaskCanticleExecuteCognitionGain.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Buffs::Tasks {

void TaskCanticleExecuteCognitionGain::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("cognitionPoints", cognitionPoints);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
