/*
 * Connects the energetic armour maximum buff to the effect text by overriding the one step that
 * picks its number.
 */
#pragma once

#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The energetic armour maximum added.
class CanticleI2LocBuffPlayerUpdateArmorEnergeticMax : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerUpdateArmorEnergeticMax> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerUpdateArmorEnergeticMax& buff) const override;
};

} // namespace Cindral::Hub
