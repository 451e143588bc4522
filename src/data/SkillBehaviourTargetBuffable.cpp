/*
 * Reads or writes the buff list inherited from the list base as the one field "buffs", through the
 * same call in both directions.
 */
#include "data/SkillBehaviourTargetBuffable.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourTargetBuffable::SkillBehaviourTargetBuffable() = default;
SkillBehaviourTargetBuffable::~SkillBehaviourTargetBuffable() = default;

void SkillBehaviourTargetBuffable::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
