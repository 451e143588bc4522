#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Brasswick::Engine {

class IRandomSource;

// A stream of draws for what only decorates a scene (pulsing lights, flocks, smoke): its own
// generator, seeded once and reseedable, never the game's seeded Random, so a decoration can
// never shift the draws a mission's rules take. Each draw answers as Random's of the same name
// does for the same raw values.
class PresentationRandom {
public:
    static void Seed(std::uint32_t seed);
    // Draws come from `source` until ResetSource (a null source also resets), as Random's do.
    static void SetSource(std::shared_ptr<IRandomSource> source);
    static void ResetSource();

    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();
    static glm::vec3 InsideUnitSphere();
    static glm::quat Rotation();
};

} // namespace Brasswick::Engine
