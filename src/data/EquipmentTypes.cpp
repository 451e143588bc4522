#include "data/DataTypes.h"

namespace Cindral::Dungeon::Data {

// The equipment behaviours (content records) and their saved records come with the equipment
// model.
bool DataTypes::RegisterEquipmentContent(Brasswick::Engine::ContentRegistry& /*content*/)
{
    return true;
}

void DataTypes::RegisterEquipmentSaved(Brasswick::Engine::TypeRegistry& /*types*/) {}

} // namespace Cindral::Dungeon::Data
