#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy grav cannon's shell: flies and plays as its template says (speed, duration).
class VFXHeavyGravCannonContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
