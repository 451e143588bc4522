#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Pyrelance's beam: flies and plays as its template says (speed, duration).
class VFXPyrelanceContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
