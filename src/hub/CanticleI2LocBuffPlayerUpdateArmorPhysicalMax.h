/*
 * Connects the physical armour maximum buff to the effect text; its template argument and the
 * GetValue parameter must name the same type.
 */
#pragma once

#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "hub/CanticleI2LocBuffPlayer.h"

namespace Cindral::Hub {

// The physical armour maximum added.
class CanticleI2LocBuffPlayerUpdateArmorPhysicalMax : public CanticleI2LocBuffPlayer<Dungeon::Data::BuffPlayerUpdateArmorPhysicalMax> {
public:
    std::string GetValue(const Dungeon::Data::BuffPlayerUpdateArmorPhysicalMax& buff) const override;
};

} // namespace Cindral::Hub
