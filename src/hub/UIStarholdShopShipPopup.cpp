/*
 * Fills the shared purchase sequence for ship skills. Show() remembers the pressed button, Buy()
 * adds that button's skill to the current tech save, and CompleteBuy() announces the purchase
 * after a short delay and closes the pop-up.
 */
#include "hub/UIStarholdShopShipPopup.h"

#include "hub/ShipSkill.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarholdTech.h"

#include <string>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;

void UIStarholdShopShipPopup::Show(UIStarholdShopShipSkillButton* button)
{
    shipSkillButton = button;
    Open();
    // Needed on every opening, because CompleteBuy() leaves the buy button disabled after a
    // purchase.
    EnableBuy(true);
    // Without a button or a skill the description is set to empty text, so that of the previous
    // skill does not linger.
    const ShipSkill* skill = button ? button->shipSkill.get() : nullptr;
    if (Brasswick::Engine::Label* text = Description()) text->SetText(skill ? skill->GetDescription() : std::string());
}

void UIStarholdShopShipPopup::Buy()
{
    UIStarholdShopShipSkillButton* button = shipSkillButton.Get();
    Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current();
    // The button is held by reference and may be gone since Show(); nothing is added then, nor
    // without a skill or a current save.
    if (!button || !button->shipSkill || !tech) return;
    tech->AddShipSkill(button->shipSkill);
}

Brasswick::Engine::Routine UIStarholdShopShipPopup::CompleteBuy()
{
    EnableBuy(false);
    co_yield Brasswick::Engine::WaitForSeconds(kCloseDelay);
    // Raised before Hide() and before the base class clears its flag, so listeners run while
    // IsBuying() is still true.
    onSkillBought.Invoke();
    Hide();
}

Brasswick::Engine::Label* UIStarholdShopShipPopup::Description() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), description);
}

void UIStarholdShopShipPopup::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIStarholdShopPopup::LoadFields(fields);
    description = fields.GetString("description", description);
}

void UIStarholdShopShipPopup::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIStarholdShopPopup::CheckFieldPaths(fields);
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "description", description, "Label");
}

} // namespace Cindral::Hub
