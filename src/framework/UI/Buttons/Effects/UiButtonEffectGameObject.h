#pragma once

#include "framework/UI/Buttons/Effects/UiButtonEffect.h"
#include "framework/UI/Buttons/Effects/UiButtonEffectDataGameObject.h"
#include "framework/UI/Buttons/UiButtonReference.h"

namespace Brasswick::UI {

// Shows or hides an object (a gamepad highlight, a badge) per button state.
class UiButtonEffectGameObject : public UiButtonEffect<UiButtonEffectDataGameObject> {
public:
    // Authored as an object path ("gObject"); warns once and does nothing when missing.
    UiButtonReference<Engine::GameObject> gObject;
    bool updateActive = false;

    // The object, resolved on first use.
    Engine::GameObject* GetgObject();
    // Wires the child "GamepadHighlight" of this object's parent (a tool does it in bulk).
    void SetgObject();

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Preview(UiButton::STATE state) override { Begin(state); }
    void Begin(UiButton::STATE state) override;
    void End(UiButton::STATE) override {}
};

} // namespace Brasswick::UI
