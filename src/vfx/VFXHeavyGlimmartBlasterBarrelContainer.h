#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Glimmart blaster's barrel flash: flies and plays as its template says (speed, duration).
class VFXHeavyGlimmartBlasterBarrelContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
