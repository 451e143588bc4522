#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Brazimor combustor's muzzle fire: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXBrazimorCombustorBarrel : public VFX {
};

} // namespace Cindral::Dungeon::Effects
