#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/CustomizationForgewrightModelBackpackItem.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Hub {

// The commander model's backpack: four backpack models, one shown at a time.
class CustomizationForgewrightModelBackpack {
public:
    CustomizationForgewrightModelBackpackItem backpack1;
    CustomizationForgewrightModelBackpackItem backpack2;
    CustomizationForgewrightModelBackpackItem backpack3;
    CustomizationForgewrightModelBackpackItem backpackKyrathi;
    std::map<SLOT, CustomizationForgewrightModelBackpackItem*> cachedBackpack;
    SLOT backpack = SLOT::BACKPACK_1;
    SLOT savedBackpack = SLOT::BACKPACK_1;

    // backpack1, backpack2, backpack3, backpackKyrathi.
    std::array<CustomizationForgewrightModelBackpackItem*, 4> GetBackpacks();
    void Cache(Brasswick::Engine::GameObject& root, const std::string& owner);
    void Initialize(const std::string& prefabBackpackEquipment);
    // Shows the backpack model of that number and hides the others.
    void Show(SLOT backpackSlot);
    // The piece in that socket of the backpack model shown.
    void Show(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material);
    void Save(SLOT backpackSlot) { savedBackpack = backpackSlot; }
    // Kept on that socket of the saved backpack model.
    void Save(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level);
    CustomizationForgewrightModelBackpackItem* GetBackpack(SLOT backpackSlot) const;
    int CleanObjects();
    void OnDestroy();
};

} // namespace Cindral::Hub
