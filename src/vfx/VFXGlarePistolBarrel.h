#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The glare pistol's muzzle flash: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXGlarePistolBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
