#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Scathril ray's hit, from the shooter to a target: flies and plays as its template says (speed, duration).
class VFXScathrilRayHitContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
