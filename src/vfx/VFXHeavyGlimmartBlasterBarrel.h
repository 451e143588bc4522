#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's muzzle flash: its authored particles, sounds and duration.
class VFXHeavyGlimmartBlasterBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
