#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's bolt.
class VFXZephelRifleArc : public VFXLightningArc {
public:
    VFXZephelRifleArc() : VFXLightningArc(kLength) {}
};

} // namespace Cindral::Dungeon::Effects
