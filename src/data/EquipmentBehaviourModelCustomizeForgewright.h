#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "data/EquipmentBehaviourModelCustomize.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"

#include <vector>

namespace Cindral::Dungeon::Data {

// A commander's customisation part: the slots it may go in, the model variant it shows, its
// catalogue entry and tier. These decide its energy cost and which kind of weapon it is.
class EquipmentBehaviourModelCustomizeForgewright : public EquipmentBehaviourModelCustomize {
public:
    std::vector<Hub::SLOT> availableSlots;
    Hub::SLOT_ITEM slotItem = Hub::SLOT_ITEM::DEFAULT;
    Hub::EQUIPMENT equipmentType = Hub::EQUIPMENT::NONE;
    EQUIPMENT_LEVEL equipmentLevel = EQUIPMENT_LEVEL::LVL_1;

    const std::vector<Hub::SLOT>& GetAvailableSlots() const { return availableSlots; }
    Hub::SLOT_ITEM GetSlotItem() const { return slotItem; }
    Hub::EQUIPMENT GetEquipmentType() const { return equipmentType; }
    EQUIPMENT_LEVEL GetEquipmentLevel() const { return equipmentLevel; }

    // The energy the part takes in a commander's budget: 0 for the drone launcher, else its tier
    // (1 to 5), 1 for a tutorial part.
    int GetPlugCost() const;
    // A weapon entry of the catalogue (the marker included).
    bool IsWeapon() const;
    // The scourge always; else a part for the hands.
    bool IsMeleeWeapon() const;
    // Never the scourge; else a part for a weapon slot.
    bool IsRangeWeapon() const;
    bool IsTendrach() const;

    // The base fields, then "availableSlots", "slotItem", "equipmentType", "equipmentLevel",
    // each checked against its members.
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    bool HasSlot(Hub::SLOT slot) const;
};

} // namespace Cindral::Dungeon::Data
