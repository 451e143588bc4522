/*
 * Picks the buff type the base template looks for with dynamic_cast, which is why the buff's full
 * header is included.
 */
#pragma once

#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The energetic damage the benediction adds.
class CanticleI2LocBuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic> {
public:
    // Reached only once such a buff is found.
    std::string GetValue(const Dungeon::Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic& buff) const override;
};

} // namespace Cindral::Hub
