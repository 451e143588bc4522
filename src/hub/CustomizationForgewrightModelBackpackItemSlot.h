#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "framework/rendering/RendererMaterialSwitcher.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "platform/scene/ObjectRef.h"

#include <map>
#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Hub {

// One socket of a backpack model: a prop container made at initialisation holds its pieces.
class CustomizationForgewrightModelBackpackItemSlot {
public:
    SLOT slot = SLOT::NONE;
    std::string slotName;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerSlot;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> containerProps;
    std::map<std::string, Brasswick::Rendering::RendererMaterialSwitcher> propsRendrers;
    EQUIPMENT savedEquipment = EQUIPMENT::NONE;
    Dungeon::Data::EQUIPMENT_LEVEL savedEquipmentLevel = Dungeon::Data::EQUIPMENT_LEVEL::LVL_1;

    void Cache(Brasswick::Engine::GameObject& root, const std::string& owner);
    // Puts the model's backpack prop container into the socket.
    void Initialize(const std::string& prefabBackpackEquipment);
    // Only the piece of exactly that name and tier.
    void Show(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material);
    void Hide();
    void Save(EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level);
    // Destroys the inactive pieces; how many.
    int CleanObjects();
    void OnDestroy();
};

} // namespace Cindral::Hub
