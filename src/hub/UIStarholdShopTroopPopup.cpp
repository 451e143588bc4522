/*
 * Drives the purchase of one troop tier. Show stores the chosen node and fills the panel, and the
 * other methods read the tier back through that stored reference, resolved afresh on each call.
 * Without a node, a tier or a team record, CanUnlock answers false and Buy does nothing.
 */
#include "hub/UIStarholdShopTroopPopup.h"

#include "hub/EntityData.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "hub/UIStarholdTroopInfo.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarholdTeam.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdShopTroopPopup::Show(UIStarholdTechTreeTroop* node)
{
    // Stored before CanUnlock runs, because CanUnlock judges the stored node and would otherwise
    // answer for the previous one.
    troop = node;
    Open();
    EnableBuy(CanUnlock());
    UIStarholdTroopInfo* panel = Info();
    const TroopBlueprint* tier = node ? node->troopBlueprint.get() : nullptr;
    if (!panel) return;
    if (tier && tier->troop) {
        if (auto record = EntityData::Create(tier->troop)) {
            panel->Populate(record);
            return;
        }
    }
    // Nothing to show: no earlier troop's panel either.
    panel->Hide();
}

bool UIStarholdShopTroopPopup::CanUnlock() const
{
    const UIStarholdTechTreeTroop* node = troop.Get();
    const TroopBlueprint* tier = node ? node->troopBlueprint.get() : nullptr;
    // A tier already unlocked is refused too, so it is not offered a second time.
    if (!tier || !Saves::SaveDataStarholdTeam::Current() || tier->IsUnlocked()) return false;
    // The tier below first. The team record's IsTroopTierUnlockable answers true while the
    // required tier is still locked, so the shop asks the required tier itself.
    return !tier->requireTroop || tier->requireTroop->IsUnlocked();
}

void UIStarholdShopTroopPopup::Buy()
{
    UIStarholdTechTreeTroop* node = troop.Get();
    Saves::SaveDataStarholdTeam* team = Saves::SaveDataStarholdTeam::Current();
    if (!node || !node->troopBlueprint || !team) return;
    team->UnlockedTroop(node->troopBlueprint);
}

Brasswick::Engine::Routine UIStarholdShopTroopPopup::CompleteBuy()
{
    // Off before the wait, so the button is not offered during the 1 second in which the pop-up
    // still stands open. Listeners then hear of the purchase before it hides.
    EnableBuy(false);
    co_yield Brasswick::Engine::WaitForSeconds(kCloseDelay);
    onTroopBought.Invoke();
    Hide();
}

UIStarholdTroopInfo* UIStarholdShopTroopPopup::Info() const { return ChildPath::Find<UIStarholdTroopInfo>(*GetGameObject(), info); }

void UIStarholdShopTroopPopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdShopPopup::LoadFields(fields);
    info = fields.GetString("info", info);
}

void UIStarholdShopTroopPopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdShopPopup::CheckFieldPaths(fields);
    ChildPath::Check<UIStarholdTroopInfo>(fields, *GetGameObject(), "info", info, "UIStarholdTroopInfo");
}

} // namespace Cindral::Hub
