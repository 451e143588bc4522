/*
 * Passes the shown parts and animation parameters through the archive; the Forgewright part calls
 * this before its own fields.
 */
#include "data/EquipmentBehaviourModelCustomize.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourModelCustomize::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("objectsToShow", objectsToShow);
    archive.Field("animatorParameters", animatorParameters);
}

} // namespace Cindral::Dungeon::Data
