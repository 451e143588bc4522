#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonConstraintPolled.h"

namespace Cindral::Dungeon::UI {

// Interactable while another button does not show DISABLED; valid without one.
// Field: "button" (path).
class UiButtonConstraintTargetUiButtonNotDisabled : public UiButtonConstraintPolled {
public:
    Brasswick::UI::UiButtonReference<Brasswick::UI::UiButton> button;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    bool HasTarget() override;
    bool CurrentTruth() override;
    bool AbsentValid() const override { return true; }
};

} // namespace Cindral::Dungeon::UI
