#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {

class RandomGenerator;

// Shakes a transform's local rotation about where it was at the start and puts it back
// there at the end. The shake is a chain of `vibrato` swings per second; swing i turns by
// strength (per axis, degrees) times an alternating sign, each axis bent by a random angle up
// to `randomness` degrees (its cosine scales the swing, its sine adds a sideways part from
// the next axis), and with fadeOut shrinks linearly to nothing. Random draws come from the
// tween engine's presentation stream.
class ShakeTween : public Tween {
public:
    ShakeTween(Transform& transform, float duration, glm::vec3 strength, int vibrato, float randomness,
               bool fadeOut, RandomGenerator& random);

protected:
    bool Begin() override;
    void Evaluate(float eased, float linear, int loop) override;
    void ApplyEnd() override;

private:
    ObjectRef<Transform> transform;
    RandomGenerator& random;
    glm::quat original{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<glm::vec3> swings;
    glm::vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

} // namespace Brasswick::Engine
