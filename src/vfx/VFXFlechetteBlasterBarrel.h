#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The dart blaster's muzzle flash: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXFlechetteBlasterBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
