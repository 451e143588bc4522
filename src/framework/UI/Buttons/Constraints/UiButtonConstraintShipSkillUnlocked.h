#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Hub {
class UIStarholdShopShipSkillButton;
}

namespace Brasswick::UI {

// Interactable while its shop button's ship skill is unlocked in the current campaign.
class UiButtonConstraintShipSkillUnlocked : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintShipSkillUnlocked() : UiButtonConstraintSelfWatch("UIShipskill") {}

    // The ship-skill button of the shop.
    Engine::ObjectRef<Cindral::Hub::UIStarholdShopShipSkillButton> UIShipskill;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
