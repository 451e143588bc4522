#pragma once

#include "data/BuffPlayerCognitionPerTurn.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The cognition the side gains each turn.
class CanticleI2LocBuffPlayerCognitionPerTurn : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerCognitionPerTurn> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerCognitionPerTurn& buff) const override;
};

} // namespace Cindral::Hub
