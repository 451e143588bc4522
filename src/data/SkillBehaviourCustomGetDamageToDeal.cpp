#include "data/SkillBehaviourCustomGetDamageToDeal.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourCustomGetDamageToDeal::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("damageType", damageType);
    archive.Field("damage", damage);
}

} // namespace Cindral::Dungeon::Data
