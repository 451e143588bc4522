#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Quellite rifle's muzzle glow: plays its authored particles, clip and sounds and ends after
// its own duration.
class VFXQuelliteRifleBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
