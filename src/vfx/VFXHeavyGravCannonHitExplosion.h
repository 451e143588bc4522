#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's blast at its target: its authored particles, sounds and duration.
class VFXHeavyGravCannonHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
