/*
 * Chooses one variant of a slot and passes pieces on to it. The variant on display and the saved
 * one are tracked separately, so a preview can change the first and ShowSavedModel can return to
 * the second. In both cases the variant is set first, because the piece calls look it up from that
 * stored value.
 */
#include "hub/CustomizationForgewrightModelSlot.h"

#include "hub/CustomizationPieceNames.h"
#include "platform/core/Log.h"

namespace Cindral::Hub {

void CustomizationForgewrightModelSlot::Cache(Brasswick::Engine::GameObject& root, const std::string& owner)
{
    for (auto& item : items) item.Cache(root, owner + " slot " + CustomizationPieceNames::Slot(slot));
}

void CustomizationForgewrightModelSlot::Initialize()
{
    // Rebuilt from scratch with addresses of elements in items, so that vector must not change
    // size afterwards. If two variants share a key, the lookup keeps the later one.
    cachedSlotItems.clear();
    for (auto& item : items) {
        cachedSlotItems[item.slotItem] = &item;
        item.Initialize(*this);
    }
}

CustomizationForgewrightModelSlotItem* CustomizationForgewrightModelSlot::GetItem(SLOT_ITEM item) const
{
    const auto found = cachedSlotItems.find(item);
    return found == cachedSlotItems.end() ? nullptr : found->second;
}

void CustomizationForgewrightModelSlot::Show(SLOT_ITEM item, const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    // Stored even when no variant matches; every variant is then hidden and a following piece call
    // logs a warning.
    slotItem = item;
    for (auto& variant : items) {
        if (variant.slotItem == item) {
            variant.Show(material);
        } else {
            variant.Hide();
        }
    }
}

void CustomizationForgewrightModelSlot::Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
                                             const std::shared_ptr<Brasswick::Engine::Material>& material)
{
    if (CustomizationForgewrightModelSlotItem* variant = GetItem(slotItem)) {
        variant->Show(equipment, level, material, slot);
        return;
    }
    Brasswick::Engine::Log::Warning(ToString() + ": no variant " + CustomizationPieceNames::SlotItem(slotItem) + " to show " +
                                    CustomizationPieceNames::Piece(equipment, level) + " in");
}

void CustomizationForgewrightModelSlot::Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level)
{
    // Depends on the saved variant, so Save with the variant has to come before this one, or the
    // piece lands on the previously saved variant.
    if (CustomizationForgewrightModelSlotItem* variant = GetItem(savedSlotItem)) variant->Save(equipment, level);
}

void CustomizationForgewrightModelSlot::ShowSavedModel()
{
    // Also sets slotItem back to the saved variant, so pieces shown after a preview go to the
    // right place again.
    Show(savedSlotItem, nullptr);
    if (CustomizationForgewrightModelSlotItem* variant = GetItem(savedSlotItem)) {
        variant->Show(variant->savedEquipment, variant->savedEquipmentLevel, nullptr, SLOT::NONE);
    }
}

std::string CustomizationForgewrightModelSlot::ToString() const
{
    return "CustomizationForgewrightModelSlot " + CustomizationPieceNames::Slot(slot);
}

} // namespace Cindral::Hub
