#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's burst on a target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPlasmaCaliverHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
