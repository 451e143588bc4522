#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/CustomizationForgewrightModelSlotItem.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Hub {

// One body, weapon or tentacle slot of the commander model and its variants.
class CustomizationForgewrightModelSlot {
public:
    SLOT slot = SLOT::NONE;
    std::vector<CustomizationForgewrightModelSlotItem> items;
    std::map<SLOT_ITEM, CustomizationForgewrightModelSlotItem*> cachedSlotItems;
    SLOT_ITEM slotItem = SLOT_ITEM::DEFAULT;
    SLOT_ITEM savedSlotItem = SLOT_ITEM::DEFAULT;

    void Cache(Brasswick::Engine::GameObject& root, const std::string& owner);
    void Initialize();
    // Shows that variant and hides every other.
    void Show(SLOT_ITEM item, const std::shared_ptr<Brasswick::Engine::Material>& material);
    // The piece in the variant shown; nothing when the template lacks that variant.
    void Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material);
    void Save(SLOT_ITEM item) { savedSlotItem = item; }
    // Kept on the saved variant when the template has it.
    void Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level);
    // The saved variant and its saved piece, in their own materials, looked up without the
    // tentacle prefix.
    void ShowSavedModel();
    CustomizationForgewrightModelSlotItem* GetItem(SLOT_ITEM item) const;
    std::string ToString() const;
};

} // namespace Cindral::Hub
