/*
 * Answers which slot variant an item shows and whether one aspect of it stops a use. The tests are
 * independent and return an error code; an absent item, behaviour or record yields `NONE`, so
 * something that does not apply never blocks. The item pointer is not owned and is not serialized,
 * so the owner has to set it again after reading.
 */
#include "data/EquipmentInfo.h"

#include "data/AttributeConsumableUseItem.h"
#include "data/AttributeModifierContainer.h"
#include "data/EquipmentBehaviourBreakable.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/EquipmentBehaviourConsumable.h"
#include "data/EquipmentBehaviourConsumableData.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Data {

using ERROR = ActionErrorConfig::ERROR;

Hub::SLOT_ITEM EquipmentInfo::SlotItem() const
{
    // An explicit choice wins even over an item with a customisation behaviour.
    if (overrideSlotItem) return slotItem;
    if (equipment) {
        if (auto part = equipment->Get<EquipmentBehaviourModelCustomizeForgewright>()) return part->GetSlotItem();
    }
    return Hub::SLOT_ITEM::DEFAULT;
}

void EquipmentInfo::SlotItem(Hub::SLOT_ITEM value)
{
    // A separate flag is needed because `DEFAULT` is itself a value that can be set; the value
    // alone could not show that it was chosen.
    overrideSlotItem = true;
    slotItem = value;
}

ERROR EquipmentInfo::CheckNbUseInTurn() const
{
    if (!equipment) return ERROR::NONE;
    // With a limit of 2, one use leaves 1 and passes; a second leaves 0, which is below 1, and
    // reports the limit.
    return equipment->GetLimitUseInTurn() != 0 && equipment->GetRemainingUseInTurn() < 1 ? ERROR::LIMIT_USE_REACH
                                                                                         : ERROR::NONE;
}

ERROR EquipmentInfo::IsBroken() const
{
    // A record that went missing counts as no such behaviour.
    if (!equipment || !equipment->Get<EquipmentBehaviourBreakable>()) return ERROR::NONE;
    const auto record = equipment->GetData<EquipmentBehaviourBreakableData>();
    return record && record->isBroken ? ERROR::EQUIPMENT_BROKEN : ERROR::NONE;
}

ERROR EquipmentInfo::HasItem(ISkill* skill) const
{
    // The consumable behaviour decides whether stock matters at all, so a leftover stock record on
    // another item is ignored.
    if (!equipment || !skill || !equipment->Get<EquipmentBehaviourConsumable>()) return ERROR::NONE;
    const auto record = equipment->GetData<EquipmentBehaviourConsumableData>();
    if (!record) return ERROR::NONE;
    const float used = skill->GetAttributes().GetValue<AttributeConsumableUseItem>(&skill->GetConstraints());
    // Using up the exact stock is allowed: with 2 in stock, a skill taking 2 passes and one taking
    // 3 does not.
    return used > static_cast<float>(record->itemsInStock) ? ERROR::NOT_ENOUGHT_ITEM : ERROR::NONE;
}

void EquipmentInfo::Serialize(Brasswick::Engine::Archive& archive)
{
    Saves::SaveChecks::Enum(archive, "slot", slot, &Hub::IsValidSlot);
    Saves::SaveChecks::Enum(archive, "slotItem", slotItem, &Hub::IsValidSlotItem);
}

} // namespace Cindral::Dungeon::Data
