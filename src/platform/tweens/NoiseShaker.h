#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// A smooth random wobble: per axis, `octaves` layers of gradient noise (each twice the
// frequency and half the weight of the one before) along its own noise row, scaled to
// -amount..amount. Advance moves it on by frame time; Reset starts it over from time 0.
class NoiseShaker {
public:
    NoiseShaker(float frequency, glm::vec3 amount, int octaves, float seed = 0.0f);

    void Advance(float deltaTime);
    void Reset() { time = 0.0f; }
    // Current offset, per axis within -amount..amount.
    glm::vec3 Offset() const;
    // The offset read as degrees: x turns about the vertical (yaw), y about the side (pitch).
    glm::quat YawPitchRotation() const;

private:
    float frequency;
    glm::vec3 amount;
    int octaves;
    float seed;
    float time = 0.0f;
};

} // namespace Brasswick::Engine
