#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "framework/rendering/RendererMaterialSwitcher.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/scene/ObjectRef.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Hub {

class CustomizationForgewrightModelSlot;

// One variant of a body slot: the model's own objects that make it and, optionally, a prop
// container whose direct children are the alternative pieces of the part in that slot.
class CustomizationForgewrightModelSlotItem {
public:
    SLOT_ITEM slotItem = SLOT_ITEM::DEFAULT;
    std::vector<std::string> objectsToShow;
    std::vector<Brasswick::Rendering::RendererMaterialSwitcher> cachedObjects;
    // Template path of a prop container made under containerEquiment; empty for none.
    std::string prefabEquipment;
    std::string containerEquimentName;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerEquiment;
    std::string containerPropsName;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerProps;
    std::map<std::string, Brasswick::Rendering::RendererMaterialSwitcher> propsRendrers;
    EQUIPMENT savedEquipment = EQUIPMENT::NONE;
    Dungeon::Data::EQUIPMENT_LEVEL savedEquipmentLevel = Dungeon::Data::EQUIPMENT_LEVEL::LVL_1;

    // Fills the object references from the names, below the model's root. A name the model
    // lacks is skipped with one warning naming `owner`.
    void Cache(Brasswick::Engine::GameObject& root, const std::string& owner);
    void Initialize(const CustomizationForgewrightModelSlot& slot);
    void GenerateContainerProps();
    // Every object of the variant takes the material (none: its own) and shows.
    void Show(const std::shared_ptr<Brasswick::Engine::Material>& material);
    void Hide();
    // Shows the one piece of the prop container that matches, lower levels standing in.
    void Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material, SLOT slot);
    void Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level);
    // Destroys the variant's inactive objects (they leave cachedObjects) and its inactive
    // pieces; how many.
    int CleanObjects();
    void OnDestroy();
    std::string ToString() const;
};

} // namespace Cindral::Hub
