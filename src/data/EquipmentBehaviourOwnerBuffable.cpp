/*
 * Archives the wearer's buffs, a list inherited from EquipmentBehaviourBuffList.
 */
#include "data/EquipmentBehaviourOwnerBuffable.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

EquipmentBehaviourOwnerBuffable::EquipmentBehaviourOwnerBuffable() = default;
EquipmentBehaviourOwnerBuffable::~EquipmentBehaviourOwnerBuffable() = default;

void EquipmentBehaviourOwnerBuffable::Serialize(Brasswick::Engine::Archive& archive)
{
    // Goes through Items and not a plain Field because no entry may be missing.
    Saves::SaveChecks::Items(archive, "buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
