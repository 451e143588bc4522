#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's bolt.
class VFXHeavyZephelRifleArc : public VFXLightningArc {
public:
    VFXHeavyZephelRifleArc() : VFXLightningArc(kLength) {}
};

} // namespace Cindral::Dungeon::Effects
