#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Zephel scourge's hit at the target. It plays its authored particles, clip and sounds and ends after its duration.
class VFXZephelScourgeHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
