/*
 * Binds the text-parameter template to one buff type, so that a buff of this type yields the
 * number shown in a canticle's effect text.
 */
#pragma once

#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The physical damage the cant adds.
class CanticleI2LocBuffPlayerCantOfTheDulvenrowUpdateDamagePhysical : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical& buff) const override;
};

} // namespace Cindral::Hub
