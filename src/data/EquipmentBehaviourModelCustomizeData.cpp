#include "data/EquipmentBehaviourModelCustomizeData.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourModelCustomizeData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("animatorParameters", animatorParameters);
}

} // namespace Cindral::Dungeon::Data
