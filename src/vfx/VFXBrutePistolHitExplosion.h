#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// Where one slug of the brute pistol's burst lands: its authored particles, sounds and duration.
class VFXBrutePistolHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
