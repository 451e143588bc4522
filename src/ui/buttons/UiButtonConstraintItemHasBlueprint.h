#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Hub {
class UIBlueprint;
}

namespace Brasswick::UI {

// Interactable while its tile's blueprint is unlocked in the current campaign.
class UiButtonConstraintItemHasBlueprint : public UiButtonConstraintSelfWatch {
public:
    // The blueprint tile.
    UiButtonReference<Cindral::Hub::UIBlueprint> UIBlueprint;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
