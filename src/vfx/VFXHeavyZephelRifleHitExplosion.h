#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's hit at the target. It plays its authored particles, clip and sounds and ends after its duration.
class VFXHeavyZephelRifleHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
