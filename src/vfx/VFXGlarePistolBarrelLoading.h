#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The glare pistol's charging glow: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXGlarePistolBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
