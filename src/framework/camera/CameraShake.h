#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Camera {

// Shakes its object by a trauma value: the amplitude grows with trauma squared and the trauma
// decays every frame, never below the blocked trauma that paired ShakeBlock calls hold.
// Content fields: every field by its name; the seeds, timeSpeed and perlinScale are replaced by
// fixed values when it is made.
class CameraShake : public Engine::Component {
public:
    bool shakePosition = false;
    bool shakeXPosition = false;
    bool shakeYPosition = false;
    bool shakeZPosition = false;
    float maxPosition = 0.0f;
    bool shakeRotaion = false;
    // Degrees at full trauma.
    float maxRotation = 0.0f;
    float seedPositionX = 0.0f;
    float seedPositionY = 0.0f;
    float seedPositionZ = 0.0f;
    float seedRotationX = 0.0f;
    float seedRotationY = 0.0f;
    float seedRotationZ = 0.0f;
    float trauma = 0.0f;
    float blockedTrauma = 0.0f;
    // Decay per second.
    float timeSpeed = 0.0f;
    // Noise frequency.
    float perlinScale = 0.0f;

    // A zero or negative amount first adds back this frame's decay, so Shake(0) holds the trauma.
    void Shake(float amount);
    // Raises (or, with the same negative amount, lowers) the floor the trauma decays to.
    void ShakeBlock(float amount);

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Gradient noise at (seed, real time), mapped to -1..1.
    float Noise(float seed) const;
};

} // namespace Brasswick::Camera
