#pragma once

#include "platform/core/RandomState.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Brasswick::Engine {

class IRandomSource;

// The engine's shared random generator. Game code draws only from here, so seeding it once
// (InitState) reproduces every draw that follows, in order.
//
// Draws and how many raw 32-bit values each takes from the source:
// - Range(int min, int maxExclusive): uniform in [min, maxExclusive). Returns min without a draw
//   when maxExclusive <= min. Otherwise unbiased by rejection: with span = max - min (as an
//   unsigned 32-bit value) a raw value r is rejected while r < (2^32 - span) % span, and the
//   result is min + r % span. Usually one draw, more only after a rejection.
// - Value(): one draw; the top 24 bits k give k / (2^24 - 1), so 0 and 1 are both reachable.
// - Range(float min, float max): one draw, same k; min + (max - min) * k / (2^24 - 1) worked out
//   in double, exactly max when k is 2^24 - 1, clamped to the interval between min and max.
//   Reversed bounds draw between them the same way; min == max (or a NaN bound) returns min
//   and still takes its draw, so draw counts do not depend on values.
//
// Until the first InitState the generator is seeded from the system's entropy source, so two
// runs differ unless the game seeds it.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // The built-in generator's state, to store and restore a sequence. These always act on the
    // built-in generator, also while a replaced source is in use.
    static RandomState GetState();
    static void SetState(const RandomState& state);

    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();
    // A point uniform inside the unit sphere (its boundary included): three Range(-1f, 1f)
    // draws per try, tried again while the point lies outside; almost always one or two tries.
    static glm::vec3 InsideUnitSphere();
    // A rotation uniform over all rotations (Shoemake's method): three Value() draws.
    static glm::quat Rotation();

    // One raw value from the current source.
    static std::uint32_t NextUInt32();

    // Draws come from `source` until ResetSource (a null source also resets).
    static void SetSource(std::shared_ptr<IRandomSource> source);
    static void ResetSource();
};

} // namespace Brasswick::Engine
