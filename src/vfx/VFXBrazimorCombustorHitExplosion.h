#pragma once

#include "vfx/VFX.h"

namespace Cindral::Dungeon::Effects {

// The Brazimor combustor's burst on what it hits: plays its authored particles, clip and sounds and ends after its own
// duration.
class VFXBrazimorCombustorHitExplosion : public VFX {
};

} // namespace Cindral::Dungeon::Effects
