#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Hub {
class UIBlueprint;
}

namespace Brasswick::UI {

// Interactable while its tile's blueprint is unlocked in the current campaign.
class UiButtonConstraintItemHasBlueprint : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintItemHasBlueprint() : UiButtonConstraintSelfWatch("UIBlueprint") {}

    // The blueprint tile.
    Engine::ObjectRef<Cindral::Hub::UIBlueprint> UIBlueprint;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
