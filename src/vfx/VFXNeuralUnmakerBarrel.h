#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The neural unmaker's muzzle flash: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXNeuralUnmakerBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
