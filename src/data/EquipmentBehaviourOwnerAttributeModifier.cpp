/*
 * Archives the wearer's modifiers; the `attributes` list itself comes from the
 * EquipmentBehaviourAttributeList base.
 */
#include "data/EquipmentBehaviourOwnerAttributeModifier.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourOwnerAttributeModifier::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
}

} // namespace Cindral::Dungeon::Data
