#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A Brazimor combustor's burst: flies and plays as its template says (speed, duration).
class VFXBrazimorCombustorContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
