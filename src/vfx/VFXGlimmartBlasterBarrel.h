#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's muzzle flash: its authored particles, sounds and duration.
class VFXGlimmartBlasterBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
