/*
 * Makes the damage bonus buff readable as a text parameter, with GetValue as the step specific to
 * this buff.
 */
#pragma once

#include "data/BuffPlayerUpdateDamage.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The damage bonus.
class CanticleI2LocBuffPlayerUpdateDamage : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerUpdateDamage> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerUpdateDamage& buff) const override;
};

} // namespace Cindral::Hub
