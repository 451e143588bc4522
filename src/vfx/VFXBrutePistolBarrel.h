#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// One muzzle flash of the brute pistol's burst: its authored particles, sounds and duration.
class VFXBrutePistolBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
