#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Hub {
class UIStarholdTechTreeTroop;
}

namespace Brasswick::UI {

// Interactable while its tile's troop blueprint is unlocked in the current campaign.
class UiButtonConstraintTroopIsUnlocked : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintTroopIsUnlocked() : UiButtonConstraintSelfWatch("UITroop") {}

    // The troop tile of the technology tree.
    Engine::ObjectRef<Cindral::Hub::UIStarholdTechTreeTroop> UITroop;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
