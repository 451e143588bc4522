#pragma once

#include "data/IEquipmentInfo.h"

namespace Cindral::Dungeon::Data {

// The slot record of an item and the tests its use check is made of. The item and the override
// flag are run-time only: a loaded item reads its variant from its customisation again.
class EquipmentInfo : public IEquipmentInfo {
public:
    IEquipment* equipment = nullptr;
    Hub::SLOT slot = Hub::SLOT::NONE;
    bool overrideSlotItem = false;
    Hub::SLOT_ITEM slotItem = Hub::SLOT_ITEM::DEFAULT;

    Hub::SLOT Slot() const override { return slot; }
    void Slot(Hub::SLOT value) override { slot = value; }
    // The override when set; else the commander customisation's variant; else DEFAULT.
    Hub::SLOT_ITEM SlotItem() const override;
    void SlotItem(Hub::SLOT_ITEM value) override;
    void SetEquipment(IEquipment* item) override { equipment = item; }
    IEquipment* GetEquipment() const { return equipment; }

    // LIMIT_USE_REACH when the item is limited and no use is left this turn.
    ActionErrorConfig::ERROR CheckNbUseInTurn() const;
    // EQUIPMENT_BROKEN when the item is breakable and its record says broken.
    ActionErrorConfig::ERROR IsBroken() const;
    // NOT_ENOUGHT_ITEM when the item is a consumable and the skill takes more than is in stock.
    ActionErrorConfig::ERROR HasItem(ISkill* skill) const;

    // "slot" and "slotItem", each checked against its members on reading.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
