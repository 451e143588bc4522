#include "data/EquipmentBehaviourIcon.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourIcon::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("icon", icon);
    archive.Field("iconBig", iconBig);
}

} // namespace Cindral::Dungeon::Data
