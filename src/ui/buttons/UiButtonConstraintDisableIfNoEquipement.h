#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Hub {
class UIStarholdCustomizationSlot;
}

namespace Brasswick::UI {

// Interactable while its customisation slot shows an equipment item.
class UiButtonConstraintDisableIfNoEquipement : public UiButtonConstraintSelfWatch {
public:
    // The customisation slot.
    UiButtonReference<Cindral::Hub::UIStarholdCustomizationSlot> UICustomizationSlot;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
