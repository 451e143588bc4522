#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The lasting bolt from the lord Ashbarad to one of its pillars.
class VFXAshbaradPillarArc : public VFXLightningArc {
public:
    VFXAshbaradPillarArc() : VFXLightningArc(kLength) {}
};

} // namespace Cindral::Dungeon::Effects
