#pragma once

#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The damage units inside the data net take more.
class CanticleI2LocBuffPlayerLumivellDamageIncrease : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerLumivellDamageIncrease> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerLumivellDamageIncrease& buff) const override;
};

} // namespace Cindral::Hub
