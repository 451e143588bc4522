#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's hit at the target. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZephelPistolHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
