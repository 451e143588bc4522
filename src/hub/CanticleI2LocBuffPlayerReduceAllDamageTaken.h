#pragma once

#include "data/BuffPlayerReduceDamageEnergeticTaken.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// How much less damage the side's units take: the canticle that reduces all damage taken
// gives the energetic reduction buff, so that is the buff read.
class CanticleI2LocBuffPlayerReduceAllDamageTaken : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerReduceDamageEnergeticTaken> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerReduceDamageEnergeticTaken& buff) const override;
};

} // namespace Cindral::Hub
