#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's hit on a target: flies and plays as its template says (speed, duration).
class VFXPyrelanceHitContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
