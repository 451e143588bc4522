#pragma once

#include "platform/core/IRandomSource.h"
#include "platform/core/RandomGenerator.h"

#include <cstdint>

namespace Cindral::Dungeon::Exploration {

// The floor pattern's own draws, kept apart from the shared generator (whose order the
// generation keeps) but seeded from the mission seed, so one seed lays one floor: the
// generation and the restore of a saved mission make it alike.
class FloorRandom : public Brasswick::Engine::IRandomSource {
public:
    explicit FloorRandom(std::int32_t missionSeed);
    std::uint32_t NextUInt32() override;

private:
    Brasswick::Engine::RandomGenerator generator;
};

} // namespace Cindral::Dungeon::Exploration
