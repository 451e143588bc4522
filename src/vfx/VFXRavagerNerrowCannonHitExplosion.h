#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The ravager cannon's hit explosion: plays its authored particles, clip and sounds and ends after
// its own duration.
class VFXRavagerNerrowCannonHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
