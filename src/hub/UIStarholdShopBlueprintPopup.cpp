/*
 * Sells one blueprint at a time. Show takes the blueprint from the given tile and keeps it, so
 * CanUnlock and Buy work on that one until the next Show. CanUnlock decides both the state of the
 * buy button and whether Buy goes through. Buy updates the tile the pop-up was opened from, while
 * CompleteBuy updates the pop-up's own tile and hides the pop-up after a delay.
 */
#include "hub/UIStarholdShopBlueprintPopup.h"

#include "entities/CindralLibrary.h"
#include "hub/Blueprint.h"
#include "hub/StarholdConfig.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UILibrary.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <string>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Dungeon::Entities::CindralLibrary;

// A null tile, or one without a blueprint, clears the offer: the tooltip is hidden, the price is
// blank and the buy button is disabled.
void UIStarholdShopBlueprintPopup::Show(UIBlueprint* tile)
{
    uiBlueprintRef = tile;
    Open();
    std::shared_ptr<Hub::Blueprint> offered = tile ? tile->Blueprint : nullptr;
    if (UIBlueprint* own = OwnBlueprint()) {
        own->Initialize(offered);
        own->silent = true;
    }
    blueprint = offered;
    // The tooltip is built once and reused. Its parent is the first that exists of the configured
    // child, the pop-up's container and the pop-up's own object.
    if (!equipmentInfos) {
        const UILibrary* library = UILibrary::Instance();
        GameObject* holder = ChildPath::FindObject(*GetGameObject(), containerEquipmentInfo);
        if (!holder) holder = ContainerGameObject();
        if (!holder) holder = GetGameObject();
        GameObject* made = library ? library->Instantiate(library->PrEquipmentInfos(), holder) : nullptr;
        if (auto* tooltip = made ? made->GetComponent<UIEquipmentInfos>() : nullptr) {
            tooltip->Init(&holder->GetTransform());
            equipmentInfos = tooltip;
        }
    }
    if (UIEquipmentInfos* tooltip = equipmentInfos.Get()) {
        if (blueprint && blueprint->GetEquipment()) tooltip->Show(blueprint->GetEquipment(), false);
        else tooltip->Hide();
    }
    if (Brasswick::Engine::Label* price = TextCostNoctrine()) price->SetText(blueprint ? std::to_string(blueprint->cost) : std::string());
    EnableBuy(CanUnlock());
}

bool UIStarholdShopBlueprintPopup::CanUnlock() const
{
    // The null test must stay first, since the tests below read the blueprint.
    if (!blueprint || blueprint->IsUnlocked()) return false;
    // Only the direct prerequisite is looked at, not the prerequisite's own.
    if (blueprint->requireBlueprint && !blueprint->requireBlueprint->IsUnlocked()) return false;
    // The library leaves a blueprint this campaign does not offer locked: it is not for sale.
    if (!CindralLibrary::IsBlueprintAvailable(blueprint)) return false;
    // An exact match is enough: 50 owned buys a cost of 50, 49 does not.
    return StarholdConfig::ResourceDataOwned() >= blueprint->cost;
}

void UIStarholdShopBlueprintPopup::Buy()
{
    // Checked again here, so a call that doesn't come from an enabled button can't unlock or
    // charge.
    if (!CanUnlock()) return;
    CindralLibrary::UnlockBlueprint(blueprint);
    // Paid only for what the campaign now holds.
    if (!blueprint->IsUnlocked()) return;
    // With 120 owned and a cost of 50, 70 is stored.
    StarholdConfig::ResourceDataOwned(StarholdConfig::ResourceDataOwned() - blueprint->cost);
    if (UIBlueprint* tile = uiBlueprintRef.Get()) tile->Refresh();
}

Brasswick::Engine::Routine UIStarholdShopBlueprintPopup::CompleteBuy()
{
    if (UIBlueprint* own = OwnBlueprint()) own->Refresh();
    // Disabled first, so the button stays off during the wait before the pop-up hides.
    EnableBuy(false);
    co_yield Brasswick::Engine::WaitForSeconds(kCloseDelay);
    Hide();
}

UIBlueprint* UIStarholdShopBlueprintPopup::OwnBlueprint() const { return ChildPath::Find<UIBlueprint>(*GetGameObject(), uiBlueprint); }

void UIStarholdShopBlueprintPopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdShopPopup::LoadFields(fields);
    uiBlueprint = fields.GetString("uiBlueprint", uiBlueprint);
    containerEquipmentInfo = fields.GetString("containerEquipmentInfo", containerEquipmentInfo);
}

void UIStarholdShopBlueprintPopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdShopPopup::CheckFieldPaths(fields);
    ChildPath::Check<UIBlueprint>(fields, *GetGameObject(), "uiBlueprint", uiBlueprint, "UIBlueprint");
    ChildPath::CheckObject(fields, *GetGameObject(), "containerEquipmentInfo", containerEquipmentInfo);
}

} // namespace Cindral::Hub
