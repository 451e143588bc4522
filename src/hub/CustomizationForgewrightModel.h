#pragma once

#include "data/EQUIPMENT_LEVEL.h"
#include "hub/EQUIPMENT.h"
#include "hub/SLOT.h"
#include "hub/SLOT_ITEM.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Animator;
class Material;
}
namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
}

namespace Cindral::Hub {

class ForgewrightInfo;

// The commander's cosmetic model. Here a recording model: it keeps what the commander shows
// (identity, the item on each slot, the props spawned for the items, the skills) without meshes.
class CustomizationForgewrightModel : public Brasswick::Engine::Component {
public:
    // Shows the identity, every item on its info's slot (a later item on a slot replaces the
    // earlier one) with one prop per item, and the skills. The model object itself stays.
    void Refresh(const std::shared_ptr<ForgewrightInfo>& identity,
                 const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                 const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& skills);
    // Removes the props spawned on every slot.
    void CleanObjects();
    // One part shown on a slot in place of the saved choice (a shop preview): which variant,
    // which catalogue entry and tier, and the material it is drawn with (none: its own).
    struct ShownPart {
        SLOT_ITEM slotItem = SLOT_ITEM::DEFAULT;
        EQUIPMENT type = EQUIPMENT::NONE;
        Dungeon::Data::EQUIPMENT_LEVEL level = Dungeon::Data::EQUIPMENT_LEVEL::LVL_1;
        std::shared_ptr<Brasswick::Engine::Material> material;
    };
    // Shows that part on the slot over the saved choice until ShowSavedModel.
    void Show(SLOT slot, SLOT_ITEM slotItem, EQUIPMENT type, Dungeon::Data::EQUIPMENT_LEVEL level,
              std::shared_ptr<Brasswick::Engine::Material> material);
    // Back to the saved choices on every slot.
    void ShowSavedModel();
    // The model's animator (on its object or below), found on first ask; null without one.
    Brasswick::Engine::Animator* Animator();

    std::shared_ptr<ForgewrightInfo> identity;
    std::map<SLOT, std::shared_ptr<Dungeon::Data::IEquipment>> slots;
    std::vector<std::shared_ptr<Dungeon::Data::ISkill>> skills;
    // Names of the items whose props are spawned, in the order shown.
    std::vector<std::string> spawnedProps;
    int refreshCount = 0;
    // Parts shown over the saved choices, by slot.
    std::map<SLOT, ShownPart> shownParts;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> animator;
};

} // namespace Cindral::Hub
