#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's hit explosion: plays its authored particles, clip and sounds and ends after
// its own duration.
class VFXIsotrelCarbineHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
