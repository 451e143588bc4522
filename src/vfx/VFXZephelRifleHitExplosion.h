#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's hit at the target. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZephelRifleHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
