#include "data/EquipmentBehaviourOrbdroneData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourOrbdroneData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("orbdroneGuid", orbdroneGuid);
}

} // namespace Cindral::Dungeon::Data
