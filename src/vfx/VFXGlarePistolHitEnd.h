#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The glare pistol's flash at the target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXGlarePistolHitEnd : public VFX {
};

} // namespace Cindral::Dungeon::Effects
