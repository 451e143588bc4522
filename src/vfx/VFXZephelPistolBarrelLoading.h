#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's charging glow at the muzzle. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZephelPistolBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
