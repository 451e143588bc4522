/*
 * Archives the drone definition and the radius; the radius is stored as "lumivellRange" although
 * its getter says radius.
 */
#include "data/EquipmentBehaviourOrbdrone.h"

#include "entities/OrbdroneDataBase.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

// Defined here because the header only forward-declares OrbdroneDataBase.
EquipmentBehaviourOrbdrone::EquipmentBehaviourOrbdrone() = default;
EquipmentBehaviourOrbdrone::~EquipmentBehaviourOrbdrone() = default;

void EquipmentBehaviourOrbdrone::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("orbdroneData", orbdroneData);
    archive.Field("lumivellRange", lumivellRange);
}

} // namespace Cindral::Dungeon::Data
