/*
 * Passes the skill's whole buff list through the archive as one field, the same call serving both
 * loading and saving.
 */
#include "data/SkillBehaviourOwnerBuffable.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

SkillBehaviourOwnerBuffable::SkillBehaviourOwnerBuffable() = default;
SkillBehaviourOwnerBuffable::~SkillBehaviourOwnerBuffable() = default;

void SkillBehaviourOwnerBuffable::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
