/*
 * Archives the item's attribute container; its lookup cache is rebuilt when the behaviour is
 * initialised or loaded.
 */
#include "data/EquipmentBehaviourAttributable.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourAttributable::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("attributes", attributes);
}

} // namespace Cindral::Dungeon::Data
