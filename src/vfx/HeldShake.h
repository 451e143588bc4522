#pragma once

#include "platform/scene/ObjectRef.h"

namespace Brasswick::Camera {
class CameraContainer;
}

namespace Cindral::Dungeon::Effects {

// A camera shake an effect holds for a while (a beam's hold): Hold raises the rig's shake
// floor by the amount, Release lowers exactly that amount on that same rig once, and a token
// destroyed while holding releases then. A rig gone in between is left alone, and a token
// that never held lowers nothing, so one effect never takes away another's shake.
class HeldShake {
public:
    HeldShake() = default;
    ~HeldShake() { Release(); }
    HeldShake(const HeldShake&) = delete;
    HeldShake& operator=(const HeldShake&) = delete;

    // Nothing without a rig, for an amount of 0, or while already holding.
    void Hold(Brasswick::Camera::CameraContainer* rig, float amount);
    void Release();
    bool IsHeld() const { return held; }
    float GetAmount() const { return held ? amount : 0.0f; }

private:
    Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer> rig;
    float amount = 0.0f;
    bool held = false;
};

} // namespace Cindral::Dungeon::Effects
