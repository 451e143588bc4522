#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's burst on a target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPyrelanceHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
