#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's beam: flies and plays as its template says (speed, duration).
class VFXPlasmaCaliverContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
