#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Scathril ray's beam: flies and plays as its template says (speed, duration).
class VFXScathrilRayContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
