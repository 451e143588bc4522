#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The fireball's blast at its target: its authored particles, sounds and duration.
class VFXFireballHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
