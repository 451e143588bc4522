#include "platform/core/Random.h"

#include "platform/core/IRandomSource.h"
#include "platform/core/RandomGenerator.h"

#include <glm/geometric.hpp>

#include <chrono>
#include <cmath>
#include <random>
#include <utility>

namespace Brasswick::Engine {

namespace {

std::uint32_t EntropySeed()
{
    try {
        std::random_device device;
        return device();
    } catch (...) {
        // No entropy device: the clock still makes runs differ.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    }
}

struct RandomGlobals {
    RandomGenerator generator{EntropySeed()};
    std::shared_ptr<IRandomSource> source;
};

RandomGlobals& Globals()
{
    static RandomGlobals globals;
    return globals;
}

constexpr std::uint32_t FloatSteps = (1u << 24) - 1;

std::uint32_t DrawFloatStep()
{
    return Random::NextUInt32() >> 8;
}

} // namespace

void Random::InitState(std::uint32_t seed) { Globals().generator.Seed(seed); }

RandomState Random::GetState() { return Globals().generator.GetState(); }

void Random::SetState(const RandomState& state) { Globals().generator.SetState(state); }

std::uint32_t Random::NextUInt32()
{
    RandomGlobals& globals = Globals();
    return globals.source ? globals.source->NextUInt32() : globals.generator.Next();
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // 2^32 mod span, worked out in 32 bits: the count of low values that would favour some results.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = NextUInt32();
    while (r < threshold) {
        r = NextUInt32();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Range(float min, float max)
{
    const std::uint32_t k = DrawFloatStep();
    if (min == max || std::isnan(min) || std::isnan(max)) {
        return min;
    }
    if (k == FloatSteps) {
        return max;
    }
    const double t = static_cast<double>(k) / FloatSteps;
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    if (std::isnan(value)) {
        return min;  // infinite bounds
    }
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

float Random::Value()
{
    return static_cast<float>(DrawFloatStep()) / static_cast<float>(FloatSteps);
}

glm::vec3 Random::InsideUnitSphere()
{
    // A scripted source that always hands out a corner would never land inside; after this
    // many tries the last point is pulled onto the sphere instead.
    constexpr int kTries = 64;
    glm::vec3 point(0.0f);
    for (int i = 0; i < kTries; ++i) {
        point.x = Range(-1.0f, 1.0f);
        point.y = Range(-1.0f, 1.0f);
        point.z = Range(-1.0f, 1.0f);
        if (glm::dot(point, point) <= 1.0f) return point;
    }
    return point / std::sqrt(glm::dot(point, point));
}

glm::quat Random::Rotation()
{
    constexpr float kTwoPi = 6.28318530717958647692f;
    const float u1 = Value();
    const float u2 = Value() * kTwoPi;
    const float u3 = Value() * kTwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    // glm's constructor takes w first.
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

void Random::SetSource(std::shared_ptr<IRandomSource> source) { Globals().source = std::move(source); }

void Random::ResetSource() { Globals().source.reset(); }

} // namespace Brasswick::Engine
