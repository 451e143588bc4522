#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's charging glow at the muzzle: its authored particles, sounds and duration.
class VFXHeavyGravCannonAnticipation : public VFX {
};

} // namespace Cindral::Dungeon::Effects
