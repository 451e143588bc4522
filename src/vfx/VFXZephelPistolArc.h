#pragma once

#include "vfx/VFXLightningArc.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's bolt.
class VFXZephelPistolArc : public VFXLightningArc {
public:
    VFXZephelPistolArc() : VFXLightningArc(kLength) {}
};

} // namespace Cindral::Dungeon::Effects
