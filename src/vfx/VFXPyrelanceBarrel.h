#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's muzzle glow: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPyrelanceBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
