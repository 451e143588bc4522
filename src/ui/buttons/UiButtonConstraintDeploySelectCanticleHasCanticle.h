#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonConstraintPolled.h"

namespace Cindral::Hub {
class UIStarholdDeployCanticleSelectionWindow;
}

namespace Cindral::Dungeon::UI {

// Interactable while the canticle choice of the deployment offers at least one canticle;
// invalid without the window. The answer is looked at afresh each time it is enabled.
// Field: "window" (path).
class UiButtonConstraintDeploySelectCanticleHasCanticle : public UiButtonConstraintPolled {
public:
    Brasswick::UI::UiButtonReference<Hub::UIStarholdDeployCanticleSelectionWindow> window;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override { isValid.reset(); }
    bool HasTarget() override;
    bool CurrentTruth() override;
    bool AbsentValid() const override { return false; }
};

} // namespace Cindral::Dungeon::UI
