/*
 * Provides the shared random stream. Every draw runs a RandomDraws algorithm over raw values from
 * NextUInt32, which takes them from an installed source or else from the generator. Seeding and
 * saved state concern the generator alone, so they do not affect draws while a source is
 * installed.
 */
#include "platform/core/Random.h"

#include "platform/core/IRandomSource.h"
#include "platform/core/RandomDraws.h"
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
        // Folds the upper half of the tick count into the lower before the cast keeps only 32
        // bits.
        return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    }
}

struct RandomGlobals {
    // Runs on the first use of any Random method, so a run that never calls InitState gets a
    // varying seed.
    RandomGenerator generator{EntropySeed()};
    std::shared_ptr<IRandomSource> source;
};

RandomGlobals& Globals()
{
    static RandomGlobals globals;
    return globals;
}

} // namespace

void Random::InitState(std::uint32_t seed) { Globals().generator.Seed(seed); }

// Restoring this state with SetState repeats the draws that followed it, provided no source is
// installed.
RandomState Random::GetState() { return Globals().generator.GetState(); }

void Random::SetState(const RandomState& state) { Globals().generator.SetState(state); }

std::uint32_t Random::NextUInt32()
{
    RandomGlobals& globals = Globals();
    // Values from a source leave the generator where it was, so its sequence resumes there after
    // ResetSource.
    return globals.source ? globals.source->NextUInt32() : globals.generator.Next();
}

namespace {

// Random's own raws, for the shared draw algorithms.
struct GlobalNext {
    std::uint32_t operator()() const { return Random::NextUInt32(); }
};

} // namespace

int Random::Range(int min, int maxExclusive)
{
    GlobalNext next;
    return RandomDraws::Range(next, min, maxExclusive);
}

float Random::Range(float min, float max)
{
    GlobalNext next;
    return RandomDraws::Range(next, min, max);
}

float Random::Value()
{
    GlobalNext next;
    return RandomDraws::Value(next);
}

glm::vec3 Random::InsideUnitSphere()
{
    GlobalNext next;
    return RandomDraws::InsideUnitSphere(next);
}

glm::quat Random::Rotation()
{
    GlobalNext next;
    return RandomDraws::Rotation(next);
}

void Random::SetSource(std::shared_ptr<IRandomSource> source) { Globals().source = std::move(source); }

void Random::ResetSource() { Globals().source.reset(); }

} // namespace Brasswick::Engine
