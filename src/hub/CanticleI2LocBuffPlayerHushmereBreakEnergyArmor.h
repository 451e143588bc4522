#pragma once

#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The energetic armour the hushmere breaks per hit.
class CanticleI2LocBuffPlayerHushmereBreakEnergyArmor : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerHushmereBreakEnergyArmor> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerHushmereBreakEnergyArmor& buff) const override;
};

} // namespace Cindral::Hub
