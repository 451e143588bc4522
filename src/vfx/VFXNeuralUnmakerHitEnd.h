#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The neural unmaker's flash at the target: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXNeuralUnmakerHitEnd : public VFX {
};

} // namespace Cindral::Dungeon::Effects
