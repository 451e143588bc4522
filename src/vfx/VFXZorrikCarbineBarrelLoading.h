#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's charging glow at the muzzle. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZorrikCarbineBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
