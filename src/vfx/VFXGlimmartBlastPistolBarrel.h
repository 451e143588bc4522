#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's muzzle flash: its authored particles, sounds and duration.
class VFXGlimmartBlastPistolBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
