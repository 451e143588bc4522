#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The ravager cannon's muzzle flash: plays its authored particles, clip and sounds and ends after
// its own duration.
class VFXRavagerNerrowCannonBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
