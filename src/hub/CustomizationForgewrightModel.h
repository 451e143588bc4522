#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/CustomizationForgewrightModelBackpack.h"
#include "hub/CustomizationForgewrightModelSlot.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class GameObject;
class Material;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
}

namespace Cindral::Hub {

class ForgewrightInfo;

// The commander's cosmetic model: every body part, weapon, tentacle and backpack socket holds
// alternative pieces, and the model shows the ones its equipment asks for, in the commander's
// cloth colour. It only displays; what the last refresh showed is kept so that a preview can be
// undone.
class CustomizationForgewrightModel : public Brasswick::Engine::Component {
public:
    struct AnimatorParameter {
        std::string name;
        float value = 0.0f;
    };

    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> animator;
    std::vector<AnimatorParameter> defaultAnimatorParameters;
    CustomizationForgewrightModelSlot head;
    CustomizationForgewrightModelSlot arm;
    CustomizationForgewrightModelSlot torso;
    CustomizationForgewrightModelSlot leg;
    CustomizationForgewrightModelSlot tentacleLeft;
    CustomizationForgewrightModelSlot tentacleRight;
    CustomizationForgewrightModelSlot weaponLeft;
    CustomizationForgewrightModelSlot weaponRight;
    CustomizationForgewrightModelSlot hands;
    CustomizationForgewrightModelBackpack backpack;
    // Template path of the prop container put into every backpack socket.
    std::string prefabBackpackEquipment;
    std::map<SLOT, CustomizationForgewrightModelSlot*> cachedSlots;
    SLOT savedBackpackChoose = SLOT::BACKPACK_1;

    // head, arm, torso, leg, tentacleLeft, tentacleRight, weaponLeft, weaponRight, hands.
    std::array<CustomizationForgewrightModelSlot*, 9> GetSlots();

    // Finds the animator and the objects the template names, readies every slot and the
    // backpack, then shows the defaults.
    void Initialize();
    // Shows what the equipment asks for (see the cpp); the skills are not used.
    CustomizationForgewrightModel* Refresh(const std::shared_ptr<ForgewrightInfo>& identity,
                                           const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                                           const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills);
    // One piece in place of the saved look (a shop preview); a null material keeps the piece's own.
    void Show(SLOT slot, SLOT_ITEM slotItem, EQUIPMENT equipment, Dungeon::Data::EQUIPMENT_LEVEL level,
              const std::shared_ptr<Brasswick::Engine::Material>& material);
    // Every slot's DEFAULT variant in its own materials and the first backpack.
    void ShowDefault();
    // Back to the look of the last refresh.
    void ShowSavedModel();
    // Null for a slot the model lacks (the backpack sockets have none).
    CustomizationForgewrightModelSlot* GetSlot(SLOT slot) const;
    Brasswick::Engine::Animator* Animator();
    // Destroys every piece and variant object that is inactive now, so only the shown ones
    // remain; how many.
    int CleanObjects();
    // The object references from the names the template gives, then the defaults.
    void Cache();

    // A prop container from its template path under `parent`, at its local origin; null, logged,
    // when it cannot be made.
    static Brasswick::Engine::GameObject* InstantiateTemplate(const std::string& path, Brasswick::Engine::GameObject* parent);
    // One switcher per direct child of the container, by name (none without a container).
    static void CachePieces(Brasswick::Engine::GameObject* container,
                            std::map<std::string, Brasswick::Rendering::RendererMaterialSwitcher>& pieces);
    // One switcher per named object found below `root`; a name the model lacks is skipped with
    // a warning naming `owner`.
    static void CacheObjects(Brasswick::Engine::GameObject& root, const std::vector<std::string>& names, const std::string& owner,
                             std::vector<Brasswick::Rendering::RendererMaterialSwitcher>& objects);
    // The object of that name (or slash path) at any depth below `root`; null when absent.
    static Brasswick::Engine::GameObject* FindObject(Brasswick::Engine::GameObject& root, const std::string& name);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void OnDestroy() override;

private:
    std::string Owner() const;
    bool initialized = false;
};

} // namespace Cindral::Hub
