/*
 * Makes the movement bonus buff readable as a text parameter, with GetValue as the step specific
 * to it.
 */
#pragma once

#include "data/BuffPlayerUpdateMovement.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The movement bonus.
class CanticleI2LocBuffPlayerUpdateMovement : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerUpdateMovement> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerUpdateMovement& buff) const override;
};

} // namespace Cindral::Hub
