/*
 * Keeps a unit's items in the order they were added, shares their ownership, and archives them as
 * one checked list.
 */
#include "data/EquipmentContainer.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

EquipmentContainer::EquipmentContainer() = default;
EquipmentContainer::~EquipmentContainer() = default;

void EquipmentContainer::Add(const std::shared_ptr<IEquipment>& item)
{
    // Shared pointers compare by address: adding A, B, A leaves A, B, while two separate items
    // with equal content are both kept.
    if (!item || std::find(equipments.begin(), equipments.end(), item) != equipments.end()) return;
    equipments.push_back(item);
}

void EquipmentContainer::Remove(const std::shared_ptr<IEquipment>& item)
{
    const auto found = std::find(equipments.begin(), equipments.end(), item);
    // Removing an item that is not held changes nothing; erasing keeps the order of the rest.
    if (found != equipments.end()) equipments.erase(found);
}

void EquipmentContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Items(archive, "equipments", equipments);
}

} // namespace Cindral::Dungeon::Data
