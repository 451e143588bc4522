/*
 * Reads and writes the two stored cooldown settings; the turns are the raw value, before any
 * reduction.
 */
#include "data/SkillBehaviourCooldown.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourCooldown::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("cooldown", cooldown);
    archive.Field("canBeConstrainOncePerFight", canBeConstrainOncePerFight);
}

} // namespace Cindral::Dungeon::Data
