#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Hub {
class UIStarholdTechTreeTroop;
}

namespace Brasswick::UI {

// Interactable while its tile's troop blueprint is unlocked in the current campaign.
class UiButtonConstraintTroopIsUnlocked : public UiButtonConstraintSelfWatch {
public:
    // The troop tile of the technology tree.
    UiButtonReference<Cindral::Hub::UIStarholdTechTreeTroop> UITroop;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
