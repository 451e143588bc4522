#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's burst on a target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPlasmaCulverinHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
