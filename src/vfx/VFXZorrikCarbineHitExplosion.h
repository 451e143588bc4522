#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zorrik carbine's hit at the target. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZorrikCarbineHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
