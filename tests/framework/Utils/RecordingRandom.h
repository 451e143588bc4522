#pragma once

#include "platform/core/IRandomSource.h"
#include "platform/core/Random.h"
#include "platform/core/RandomGenerator.h"

#include <cstdint>
#include <memory>

namespace Brasswick::Utils::Testing {

// A random source that counts the raw values it hands out. The engine's generator does not
// pass draw bounds to its source, so a test pins the bounds by replay: it runs the code under
// test on one recording source, makes the draws it expects on a second one with the same
// seed, and compares results and counts; different bounds would give different results.
class RecordingRandom : public Engine::IRandomSource {
public:
    explicit RecordingRandom(std::uint32_t seed) : generator(seed) {}
    std::uint32_t NextUInt32() override
    {
        ++draws;
        return generator.Next();
    }
    int draws = 0;

private:
    Engine::RandomGenerator generator;
};

// Installs a recording source for the scope and takes it away after.
class ScopedRandom {
public:
    explicit ScopedRandom(std::uint32_t seed) : source(std::make_shared<RecordingRandom>(seed))
    {
        Engine::Random::SetSource(source);
    }
    ~ScopedRandom() { Engine::Random::ResetSource(); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

    int Draws() const { return source->draws; }

private:
    std::shared_ptr<RecordingRandom> source;
};

} // namespace Brasswick::Utils::Testing
