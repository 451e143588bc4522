#include "hub/CustomizationForgewrightModel.h"

#include "data/Equipment.h"
#include "data/IEquipment.h"
#include "data/IEquipmentInfo.h"
#include "data/ISkill.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Hub {

Brasswick::Engine::Animator* CustomizationForgewrightModel::Animator()
{
    if (!animator && GetGameObject()) animator = GetGameObject()->GetComponentInChildren<Brasswick::Engine::Animator>(true);
    return animator.Get();
}

void CustomizationForgewrightModel::Refresh(const std::shared_ptr<ForgewrightInfo>& shownIdentity,
                                            const std::vector<std::shared_ptr<Dungeon::Data::IEquipment>>& equipments,
                                            const std::vector<std::shared_ptr<Dungeon::Data::ISkill>>& shownSkills)
{
    identity = shownIdentity;
    skills = shownSkills;
    for (const auto& item : equipments) {
        if (!item) continue;
        const SLOT slot = item->GetInfo().Slot();
        if (slots[slot] == item) continue;
        slots[slot] = item;
        spawnedProps.push_back(item->GetRefEquipment() ? item->GetRefEquipment()->name : std::string());
    }
    ++refreshCount;
}

void CustomizationForgewrightModel::Show(SLOT slot, SLOT_ITEM slotItem, EQUIPMENT type,
                                         Dungeon::Data::EQUIPMENT_LEVEL level,
                                         std::shared_ptr<Brasswick::Engine::Material> material)
{
    shownParts[slot] = ShownPart{slotItem, type, level, std::move(material)};
}

void CustomizationForgewrightModel::ShowSavedModel()
{
    shownParts.clear();
}

void CustomizationForgewrightModel::CleanObjects()
{
    spawnedProps.clear();
}

} // namespace Cindral::Hub
