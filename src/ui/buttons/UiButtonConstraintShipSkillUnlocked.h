#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Hub {
class UIStarholdShopShipSkillButton;
}

namespace Brasswick::UI {

// Interactable while its shop button's ship skill is unlocked in the current campaign.
class UiButtonConstraintShipSkillUnlocked : public UiButtonConstraintSelfWatch {
public:
    // The ship-skill button of the shop.
    UiButtonReference<Cindral::Hub::UIStarholdShopShipSkillButton> UIShipskill;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
