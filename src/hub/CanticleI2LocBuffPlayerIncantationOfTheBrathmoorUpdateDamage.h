/*
 * Ties one buff type to the parameter template; the GetValue override is the step that chooses
 * which number of the buff is shown.
 */
#pragma once

#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The damage the incantation adds.
class CanticleI2LocBuffPlayerIncantationOfTheBrathmoorUpdateDamage : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage& buff) const override;
};

} // namespace Cindral::Hub
