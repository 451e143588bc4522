#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"

namespace Cindral::Hub {
class UIStarholdShopCanticleItem;
}

namespace Brasswick::UI {

// Interactable while its canticle item is set: the reference itself is the condition, so a
// missing one is no fault.
class UiButtonConstraintIItemHasCanticle : public UiButtonConstraintSelfWatch {
public:
    UiButtonConstraintIItemHasCanticle() : UiButtonConstraintSelfWatch("UICanticle") {}

    // The canticle item of the shop.
    Engine::ObjectRef<Cindral::Hub::UIStarholdShopCanticleItem> UICanticle;

protected:
    void BindReference(Engine::GameObject* holder) override;
    bool Evaluate() override;
};

} // namespace Brasswick::UI
