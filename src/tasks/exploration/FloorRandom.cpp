/*
 * Seeds a private generator with the mission seed's bits; a seed of -1 becomes 4294967295.
 */
#include "tasks/exploration/FloorRandom.h"

namespace Cindral::Dungeon::Exploration {

FloorRandom::FloorRandom(std::int32_t missionSeed) : generator(static_cast<std::uint32_t>(missionSeed)) {}

std::uint32_t FloorRandom::NextUInt32()
{
    return generator.Next();
}

} // namespace Cindral::Dungeon::Exploration
