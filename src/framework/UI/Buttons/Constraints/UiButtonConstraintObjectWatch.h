#pragma once

#include "framework/UI/Buttons/Constraints/UiButtonConstraint.h"
#include "framework/UI/Buttons/UiButtonReference.h"

#include <optional>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::UI {

// Base of the constraints on a scene object's own active flag (not its parents'): polled every
// frame, the button refreshes only when the flag differs from the cached one. Invalid without
// an object.
class UiButtonConstraintObjectWatch : public UiButtonConstraint {
public:
    // Authored as a scene path ("Root/Child"), found on first use (the button may ask before
    // the constraint has woken).
    UiButtonReference<Engine::GameObject> gameObject;
    // The object's flag as last seen; unset until first read, and again once disabled.
    std::optional<bool> isActive;

    bool IsValid() override;
    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    // The constraint is valid while the object's flag equals `wantedActive`.
    UiButtonConstraintObjectWatch(bool wantedActive, const char* typeName)
        : wantedActive(wantedActive), typeName(typeName)
    {
    }

    void Update() override;
    void OnDisable() override;

private:
    Engine::GameObject* Watched();

    bool wantedActive;
    const char* typeName;
};

} // namespace Brasswick::UI
