#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy ravager cannon's muzzle flash: plays its authored particles, clip and sounds and ends
// after its own duration.
class VFXRavagerHeavyNerrowCannonBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
