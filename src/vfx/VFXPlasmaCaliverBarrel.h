#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's muzzle flash: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXPlasmaCaliverBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
