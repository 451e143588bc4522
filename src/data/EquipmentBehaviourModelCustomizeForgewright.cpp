/*
 * Works out a commander part's cost and weapon kind from its catalogue entry, tier and allowed
 * slots, and archives those fields. The melee and range tests look at slots without asking
 * IsWeapon, so a part allowed in both hand and weapon slots passes both, the scourge excepted.
 */
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

#include <algorithm>

namespace Cindral::Dungeon::Data {

using Hub::EQUIPMENT;
using Hub::SLOT;

int EquipmentBehaviourModelCustomizeForgewright::GetPlugCost() const
{
    // Tested before the tier, so a drone launcher at LVL_5 costs 0 and not 5.
    if (equipmentType == EQUIPMENT::ORBDRONE) return 0;
    switch (equipmentLevel) {
    case EQUIPMENT_LEVEL::LVL_1: return 1;
    case EQUIPMENT_LEVEL::LVL_2: return 2;
    case EQUIPMENT_LEVEL::LVL_3: return 3;
    case EQUIPMENT_LEVEL::LVL_4: return 4;
    case EQUIPMENT_LEVEL::LVL_5: return 5;
    default: return 1;
    }
}

bool EquipmentBehaviourModelCustomizeForgewright::IsWeapon() const
{
    // A half-open range over the enum's numeric order: moving an entry across either bound changes
    // whether it counts as a weapon.
    return equipmentType >= EQUIPMENT::WEAPONS && equipmentType < EQUIPMENT::BACKPACK_ITEMS;
}

bool EquipmentBehaviourModelCustomizeForgewright::IsMeleeWeapon() const
{
    // The scourge counts even with an empty slot list.
    return equipmentType == EQUIPMENT::ZEPHEL_SCOURGE || HasSlot(SLOT::HANDS);
}

bool EquipmentBehaviourModelCustomizeForgewright::IsRangeWeapon() const
{
    // The scourge is ruled out first, so a weapon slot in its list cannot make it ranged as well
    // as melee.
    return equipmentType != EQUIPMENT::ZEPHEL_SCOURGE && (HasSlot(SLOT::WEAPON_LEFT) || HasSlot(SLOT::WEAPON_RIGHT));
}

bool EquipmentBehaviourModelCustomizeForgewright::IsTendrach() const
{
    return HasSlot(SLOT::TENTACLE_LEFT) || HasSlot(SLOT::TENTACLE_RIGHT);
}

bool EquipmentBehaviourModelCustomizeForgewright::HasSlot(SLOT slot) const
{
    return std::find(availableSlots.begin(), availableSlots.end(), slot) != availableSlots.end();
}

void EquipmentBehaviourModelCustomizeForgewright::Serialize(Brasswick::Engine::Archive& archive)
{
    // This override replaces the base one, so without this call the shown parts and animation
    // parameters would not be archived.
    EquipmentBehaviourModelCustomize::Serialize(archive);
    Saves::SaveChecks::EnumList(archive, "availableSlots", availableSlots, &Hub::IsValidSlot);
    Saves::SaveChecks::Enum(archive, "slotItem", slotItem, &Hub::IsValidSlotItem);
    Saves::SaveChecks::Enum(archive, "equipmentType", equipmentType, &Hub::IsValidEquipment);
    Saves::SaveChecks::Enum(archive, "equipmentLevel", equipmentLevel, &IsValidEquipmentLevel);
}

} // namespace Cindral::Dungeon::Data
