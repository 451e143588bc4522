#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's charging glow at the muzzle. It plays its authored particles, clip and sounds and ends after its duration.
class VFXHeavyZephelRifleBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
