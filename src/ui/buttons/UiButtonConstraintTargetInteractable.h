#pragma once

#include "framework/UI/Buttons/UiButtonReference.h"
#include "ui/buttons/UiButtonConstraintPolled.h"

namespace Brasswick::Engine {
class Selectable;
}

namespace Cindral::Dungeon::UI {

// Interactable while another selectable is; valid without one. Field: "selectable" (path).
class UiButtonConstraintTargetInteractable : public UiButtonConstraintPolled {
public:
    Brasswick::UI::UiButtonReference<Brasswick::Engine::Selectable> selectable;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    bool HasTarget() override;
    bool CurrentTruth() override;
    bool AbsentValid() const override { return true; }
};

} // namespace Cindral::Dungeon::UI
