#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/UiButtonReference.h"

#include <optional>

namespace Cindral::Hub {
class UIStarholdDeployForgewright;
}

namespace Cindral::Dungeon::UI {

// Interactable while the commander slot holds a commander; invalid without the slot. Not
// polled: the answer is taken at the first question after it is enabled and kept until it
// is disabled. Field: "slotForgewright" (path).
class UiButtonConstraintForgewrightSlotUnlocked : public Brasswick::UI::UiButtonConstraint {
public:
    Brasswick::UI::UiButtonReference<Hub::UIStarholdDeployForgewright> slotForgewright;
    std::optional<bool> isValid;

    bool IsValid() override;
    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnEnable() override { isValid.reset(); }
    void OnDisable() override { isValid.reset(); }
};

} // namespace Cindral::Dungeon::UI
