#include "hub/UIStarholdWindowCustomization.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/IEquipment.h"
#include "hub/ForgewrightData.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarhold.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdErrorMessage.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

IStarholdSector* UIStarholdWindowCustomization::GetSector()
{
    return StarholdManager::GetSector<StarholdSectorCustomization>();
}

std::shared_ptr<ForgewrightData> UIStarholdWindowCustomization::GetForgewright() const
{
    const auto state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    if (!hub || !hub->team || forgewrightIndex < 0) return nullptr;
    const auto& squad = hub->team->forgewrightsData;
    if (forgewrightIndex >= static_cast<int>(squad.size())) return nullptr;
    return squad[static_cast<std::size_t>(forgewrightIndex)];
}

std::vector<UIStarholdCustomizationSlot*> UIStarholdWindowCustomization::GetCustomizationSlot(
    const std::vector<SLOT>& kinds) const
{
    std::vector<UIStarholdCustomizationSlot*> found;
    for (UIStarholdCustomizationSlot* slot : GetGameObject()->GetComponentsInChildren<UIStarholdCustomizationSlot>(true)) {
        const auto matches = std::count(kinds.begin(), kinds.end(), slot->slot);
        for (std::ptrdiff_t i = 0; i < matches; ++i) found.push_back(slot);
    }
    return found;
}

bool UIStarholdWindowCustomization::CanPlug(UIEquipment* item, UIStarholdCustomizationSlot* slot, bool silent)
{
    if (!item || !slot || item->state == UIEquipment::STATE::PLUGGED) return false;
    if (slot->UiEquipment()) {
        if (!silent) PlugForbidden(Boot::I2LocalizationManager::TranslateAndFormat(kTermUsed));
        return false;
    }
    const auto forgewright = GetForgewright();
    const auto* model = item->custoBhv.get();
    const int cost = model ? model->GetPlugCost() : 0;
    if (forgewright && forgewright->GetRemainingEnergyForSlot(slot->slot) >= cost) return true;
    if (!silent) PlugForbidden(Boot::I2LocalizationManager::TranslateAndFormat(kTermForbidden));
    return false;
}

bool UIStarholdWindowCustomization::PlugItemToForgewright(UIEquipment* item, UIStarholdCustomizationSlot* slot)
{
    if (!CanPlug(item, slot, false)) return false;
    const auto forgewright = GetForgewright();
    const auto* equipment = item->GetEquipment();
    if (equipment) forgewright->AddCustomization(slot->slot, equipment->GetRefEquipment());
    slot->Equip(*item);
    return true;
}

void UIStarholdWindowCustomization::UnPlugItemToForgewright(UIStarholdCustomizationSlot* slot)
{
    if (!slot) return;
    if (const auto forgewright = GetForgewright()) forgewright->RemoveCustomization(slot->slot);
    slot->UnEquip();
}

void UIStarholdWindowCustomization::PlugForbidden(const std::string& text)
{
    if (UIStarholdErrorMessage* error = ErrorLine()) error->Show(text, kErrorSeconds);
    UIStarhold::Glitch(nullptr);
}

UIStarholdErrorMessage* UIStarholdWindowCustomization::ErrorLine() const
{
    return ChildPath::Find<UIStarholdErrorMessage>(*GetGameObject(), uiStarholdErrorMessage);
}

void UIStarholdWindowCustomization::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    forgewrightIndex = fields.GetInt("forgewrightIndex", forgewrightIndex);
    uiStarholdErrorMessage = fields.GetString("uiStarholdErrorMessage", uiStarholdErrorMessage);
}

void UIStarholdWindowCustomization::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<UIStarholdErrorMessage>(fields, *GetGameObject(), "uiStarholdErrorMessage", uiStarholdErrorMessage,
                                             "UIStarholdErrorMessage");
}

} // namespace Cindral::Hub
