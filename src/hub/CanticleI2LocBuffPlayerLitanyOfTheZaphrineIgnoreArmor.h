/*
 * Specialises the buff-reading template for the litany's buff; GetValue receives the buff by const
 * reference and only turns it into text.
 */
#pragma once

#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The attacks the litany lasts.
class CanticleI2LocBuffPlayerLitanyOfTheZaphrineIgnoreArmor : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor& buff) const override;
};

} // namespace Cindral::Hub
