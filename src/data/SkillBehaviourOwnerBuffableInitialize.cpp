/*
 * Loads and saves the list of buffs given at initialisation, as one archive field.
 */
#include "data/SkillBehaviourOwnerBuffableInitialize.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void SkillBehaviourOwnerBuffableInitialize::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
