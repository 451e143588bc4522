#include "data/SkillBehaviourTask.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourTask::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attack", attack);
}

} // namespace Cindral::Dungeon::Data
