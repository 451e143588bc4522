/*
 * Shows a ship skill's description and unlocked state, and passes presses on with the button
 * itself as argument. Refresh() reads the skill anew and must be called again after an unlock for
 * the state to change. Two events with similar names are chained: the inherited OnClicked calls
 * Pressed(), which raises this class's own onClicked for the listeners outside.
 */
#include "hub/UIStarholdShopShipSkillButton.h"

#include "hub/ShipSkill.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdShopShipSkillButton::Start()
{
    UIStateButton::Start();
    // Every release on the button, whatever its state: a locked upgrade shows DISABLE and is
    // the one the player comes to buy.
    OnClicked.Add({this, &UIStarholdShopShipSkillButton::Pressed});
}

void UIStarholdShopShipSkillButton::Refresh()
{
    // An empty button keeps the text and state it had.
    if (!shipSkill) return;
    if (Brasswick::Engine::Label* label = SkillDescription()) label->SetText(shipSkill->GetDescription());
    SetState(shipSkill->IsUnlocked() ? STATE::NORMAL : STATE::DISABLE);
}

void UIStarholdShopShipSkillButton::Pressed()
{
    // Passing `this` lets one listener serve several buttons and read the skill from the one
    // pressed.
    onClicked.Invoke(this);
}

Brasswick::Engine::Label* UIStarholdShopShipSkillButton::SkillDescription() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), skillDescription);
}

void UIStarholdShopShipSkillButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStateButton::LoadFields(fields);
    shipSkill = fields.GetAsset<ShipSkill>("shipSkill");
    popupContainer = fields.GetString("popupContainer", popupContainer);
    skillDescription = fields.GetString("skillDescription", skillDescription);
}

void UIStarholdShopShipSkillButton::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "popupContainer", popupContainer);
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "skillDescription", skillDescription, "Label");
}

} // namespace Cindral::Hub
