/*
 * Stores the owning item before calling the virtual hook, so an override can already use
 * GetBehaviour.
 */
#include "data/EquipmentBehaviourData.h"

namespace Cindral::Dungeon::Data {

void EquipmentBehaviourData::Initialize(IEquipment* item)
{
    equipment = item;
    Initialize();
}

void EquipmentBehaviourData::Load(IEquipment* item)
{
    equipment = item;
    Load();
}

} // namespace Cindral::Dungeon::Data
