/*
 * Shakes the object's local rotation and position with noise whose strength follows trauma, a
 * value kept in 0..1. Shake and ShakeBlock change that value; Update turns it into offsets, lets
 * it decay and clears the offsets once it runs out. Offsets are written as absolute local values,
 * so the rest pose on the shaken axes is zero.
 */
#include "framework/camera/CameraShake.h"

#include "platform/core/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/GradientNoise.h"

#include <algorithm>

namespace Brasswick::Camera {

void CameraShake::LoadFields(const Engine::FieldReader& fields)
{
    shakePosition = fields.GetBool("shakePosition", shakePosition);
    shakeXPosition = fields.GetBool("shakeXPosition", shakeXPosition);
    shakeYPosition = fields.GetBool("shakeYPosition", shakeYPosition);
    shakeZPosition = fields.GetBool("shakeZPosition", shakeZPosition);
    maxPosition = fields.GetFloat("maxPosition", maxPosition);
    shakeRotaion = fields.GetBool("shakeRotaion", shakeRotaion);
    maxRotation = fields.GetFloat("maxRotation", maxRotation);
    // Read as the scene holds them; being made replaces the seeds and speeds (see Awake).
    seedPositionX = fields.GetFloat("seedPositionX", seedPositionX);
    seedPositionY = fields.GetFloat("seedPositionY", seedPositionY);
    seedPositionZ = fields.GetFloat("seedPositionZ", seedPositionZ);
    seedRotationX = fields.GetFloat("seedRotationX", seedRotationX);
    seedRotationY = fields.GetFloat("seedRotationY", seedRotationY);
    seedRotationZ = fields.GetFloat("seedRotationZ", seedRotationZ);
    // Both values must stay in 0..1: Update uses blockedTrauma as the lower bound of a std::clamp
    // up to 1, and a lower bound above the upper one is undefined behaviour.
    trauma = std::clamp(fields.GetFloat("trauma", trauma), 0.0f, 1.0f);
    blockedTrauma = std::clamp(fields.GetFloat("blockedTrauma", blockedTrauma), 0.0f, 1.0f);
    timeSpeed = fields.GetFloat("timeSpeed", timeSpeed);
    perlinScale = fields.GetFloat("perlinScale", perlinScale);
}

void CameraShake::Awake()
{
    // Fixed whatever the scene holds, so every rig shakes alike.
    seedPositionX = 7.0f;
    seedPositionY = 8.0f;
    seedPositionZ = 9.0f;
    seedRotationX = 10.0f;
    seedRotationY = 11.0f;
    seedRotationZ = 12.0f;
    timeSpeed = 0.8f;
    perlinScale = 80.0f;
}

void CameraShake::Shake(float amount)
{
    // With a frame of 0.02 s and timeSpeed 0.8 this adds 0.016, just what Update takes off, so
    // trauma 0.5 ends the frame at 0.5.
    if (amount <= 0.0f) trauma += Engine::Time::DeltaTime() * timeSpeed;
    trauma = std::clamp(trauma + amount, 0.0f, 1.0f);
}

void CameraShake::ShakeBlock(float amount)
{
    blockedTrauma = std::clamp(blockedTrauma + amount, 0.0f, 1.0f);
    // Trauma moves with the floor: from zero, ShakeBlock(0.3) sets both to 0.3 and the shake holds
    // there.
    Shake(amount);
}

float CameraShake::Noise(float seed) const
{
    const auto time = static_cast<float>(Engine::Time::RealtimeSinceStartup() * perlinScale);
    return Engine::GradientNoise::At(seed, time) * 2.0f - 1.0f;
}

void CameraShake::Update()
{
    if (trauma <= 0.0f) return;
    Engine::Transform& transform = *GetTransform();
    if (shakeRotaion) {
        // Squaring makes weak shakes much smaller: with maxRotation 10, trauma 1 allows 10 degrees
        // and trauma 0.5 only 0.25 * 10 = 2.5.
        const float amplitude = trauma * trauma * maxRotation;
        transform.SetLocalEulerAngles(
            {Noise(seedRotationX) * amplitude, Noise(seedRotationY) * amplitude, Noise(seedRotationZ) * amplitude});
    }
    if (shakePosition) {
        const float amplitude = trauma * trauma * maxPosition;
        // Read first so that an axis left out of the shake keeps its present value.
        glm::vec3 position = transform.LocalPosition();
        if (shakeXPosition) position.x = Noise(seedPositionX) * amplitude;
        if (shakeYPosition) position.y = Noise(seedPositionY) * amplitude;
        if (shakeZPosition) position.z = Noise(seedPositionZ) * amplitude;
        transform.SetLocalPosition(position);
    }
    trauma = std::clamp(trauma - Engine::Time::DeltaTime() * timeSpeed, blockedTrauma, 1.0f);
    // Past this point trauma has just run out. Later frames stop at the first check, so the
    // leftover offset must be cleared now.
    if (trauma > 0.0f) return;
    trauma = 0.0f;
    if (shakeRotaion) transform.SetLocalEulerAngles(glm::vec3(0.0f));
    if (shakePosition) {
        glm::vec3 position = transform.LocalPosition();
        if (shakeXPosition) position.x = 0.0f;
        if (shakeYPosition) position.y = 0.0f;
        if (shakeZPosition) position.z = 0.0f;
        transform.SetLocalPosition(position);
    }
}

} // namespace Brasswick::Camera
