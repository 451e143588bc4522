#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Hub {
class UIStarholdCustomizationSlot;
}

namespace Brasswick::UI {

// Interactable while its customisation slot shows an equipment item.
class UiButtonConstraintDisableIfNoEquipement : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintDisableIfNoEquipement() : UiButtonConstraintSelfWatch("UICustomizationSlot") {}

    // The customisation slot.
    Engine::ObjectRef<Cindral::Hub::UIStarholdCustomizationSlot> UICustomizationSlot;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
