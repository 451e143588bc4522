#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Cindral::Hub {
class UIStarholdShopCanticleItem;
}

namespace Brasswick::UI {

// Interactable while its canticle item is set: the reference itself is the condition, so a
// missing one is no fault.
class UiButtonConstraintIItemHasCanticle : public UiButtonConstraintSelfWatch {
public:
    // The canticle item of the shop.
    UiButtonReference<Cindral::Hub::UIStarholdShopCanticleItem> UICanticle;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::UI
