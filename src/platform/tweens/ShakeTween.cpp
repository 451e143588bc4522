/*
 * Begin draws the whole chain of swings up front, and Evaluate only interpolates between
 * neighbours, so playback uses no random numbers. The chain has a zero offset at both ends, which
 * makes the shake leave and rejoin the original rotation smoothly.
 */
#include "platform/tweens/ShakeTween.h"

#include "platform/core/RandomGenerator.h"
#include "platform/tweens/TweenValues.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

ShakeTween::ShakeTween(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
                       bool fadeOut, RandomGenerator& random)
    : transform(&transform), random(random), strength(strength), vibrato(std::max(vibrato, 1)),
      randomness(std::clamp(randomness, 0.0f, 180.0f)), fadeOut(fadeOut)
{
    SetDurationValue(duration);
    SetTarget(&transform);
    SetEase(Ease::Linear);
}

bool ShakeTween::Begin()
{
    original = transform->LocalRotation();
    // Ten swings per second over 0.5 seconds make 5; very short shakes still get 2.
    const int count = std::max(2, static_cast<int>(std::round(vibrato * Duration())));
    swings.assign(1, glm::vec3(0.0f));
    for (int i = 0; i < count; ++i) {
        // With 5 swings, swing 3 keeps 1 - 3/5 = 0.4 of its strength.
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / count : 1.0f;
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        glm::vec3 swing;
        for (int axis = 0; axis < 3; ++axis) {
            // One draw per axis, even at zero strength, so the number of draws depends on the
            // swing count alone.
            const float unit = static_cast<float>(random.Next() >> 8) / 16777216.0f;
            const float bend = glm::radians((unit * 2.0f - 1.0f) * randomness);
            const float side = strength[(axis + 1) % 3] * std::sin(bend);
            swing[axis] = sign * amplitude * (strength[axis] * std::cos(bend) + side);
        }
        swings.push_back(swing);
    }
    swings.push_back(glm::vec3(0.0f));
    return TweenValues::IsFinite(strength);
}

void ShakeTween::Evaluate(float eased, float, int)
{
    const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
    // At progress 1 this stays on the last pair, with fraction 1, rather than reading past the
    // end.
    const int index = std::min(static_cast<int>(at), static_cast<int>(swings.size()) - 2);
    const glm::vec3 offset = TweenValues::Lerp(swings[index], swings[index + 1], at - static_cast<float>(index));
    // Built from the stored rotation, not the current one, so offsets don't pile up.
    transform->SetLocalRotation(original * Transform::EulerToQuat(offset));
}

void ShakeTween::ApplyEnd()
{
    transform->SetLocalRotation(original);
}

} // namespace Brasswick::Engine
