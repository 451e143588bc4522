#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The disintegration ray's charging glow: plays its authored particles, clip and sounds and ends
// after its own duration.
class VFXScathrilRayBarrelLoading : public VFX {
};

} // namespace Cindral::Dungeon::Effects
