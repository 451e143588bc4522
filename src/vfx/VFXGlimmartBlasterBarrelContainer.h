#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blaster's barrel flash: flies and plays as its template says (speed, duration).
class VFXGlimmartBlasterBarrelContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
