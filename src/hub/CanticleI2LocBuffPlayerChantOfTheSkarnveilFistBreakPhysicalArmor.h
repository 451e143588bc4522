#pragma once

#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The physical armour the chant breaks per hit.
class CanticleI2LocBuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor& buff) const override;
};

} // namespace Cindral::Hub
