/*
 * Ties a backpack number to the objects that make up that model and to the sockets that hold its
 * pieces. Names and sockets are the input; Cache and Initialize derive the switchers and the
 * lookup from them, in that order.
 */
#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "framework/rendering/RendererMaterialSwitcher.h"
#include "hub/CustomizationForgewrightModelBackpackItemSlot.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class Material;
}

namespace Cindral::Hub {

// One backpack model, chosen by the highest backpack socket in use, with its sockets.
class CustomizationForgewrightModelBackpackItem {
public:
    // Key under which the owning backpack finds this model; it has to be set before that owner is
    // initialised.
    SLOT backpackNumber = SLOT::BACKPACK_1;
    std::vector<std::string> objectsToShow;
    std::vector<Brasswick::Rendering::RendererMaterialSwitcher> cachedObjects;
    std::vector<CustomizationForgewrightModelBackpackItemSlot> slots;
    // Points into slots, so that vector must keep its size once Initialize has run.
    std::map<SLOT, CustomizationForgewrightModelBackpackItemSlot*> cachedSlots;

    void Cache(Brasswick::Engine::GameObject& root, const std::string& owner);
    void Initialize(const std::string& prefabBackpackEquipment);
    void Show();
    // Its objects and every piece of every socket.
    void Hide();
    void Show(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material);
    void Save(SLOT socket, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level);
    CustomizationForgewrightModelBackpackItemSlot* GetSlot(SLOT socket) const;
    int CleanObjects();
    void OnDestroy();
};

} // namespace Cindral::Hub
