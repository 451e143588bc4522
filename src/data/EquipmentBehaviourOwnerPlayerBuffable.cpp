/*
 * Archives the side-wide buffs, a list of BuffPlayer entries inherited from
 * EquipmentBehaviourBuffList.
 */
#include "data/EquipmentBehaviourOwnerPlayerBuffable.h"

#include "data/Buff.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

EquipmentBehaviourOwnerPlayerBuffable::EquipmentBehaviourOwnerPlayerBuffable() = default;
EquipmentBehaviourOwnerPlayerBuffable::~EquipmentBehaviourOwnerPlayerBuffable() = default;

void EquipmentBehaviourOwnerPlayerBuffable::Serialize(Brasswick::Engine::Archive& archive)
{
    // Uses the checked Items call, since a missing buff is not allowed in the list.
    Saves::SaveChecks::Items(archive, "buffs", buffs);
}

} // namespace Cindral::Dungeon::Data
