#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Talvic flamer's muzzle fire: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXTalvicFlammerBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
