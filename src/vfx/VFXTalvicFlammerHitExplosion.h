#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Talvic flamer's burst on what it hits: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXTalvicFlammerHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
