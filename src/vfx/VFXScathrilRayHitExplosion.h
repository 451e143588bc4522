#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The disintegration ray's hit explosion: plays its authored particles, clip and sounds and ends
// after its own duration.
class VFXScathrilRayHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
