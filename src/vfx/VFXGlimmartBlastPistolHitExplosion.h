#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's burst at its target: its authored particles, sounds and duration.
class VFXGlimmartBlastPistolHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
