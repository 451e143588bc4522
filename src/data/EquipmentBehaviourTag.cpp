/*
 * Archives the tags, handing IsValidTag along so that each value is checked against the enum's
 * members.
 */
#include "data/EquipmentBehaviourTag.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourTag::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::EnumList(archive, "tags", tags, &IsValidTag);
}

} // namespace Cindral::Dungeon::Data
