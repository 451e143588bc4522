#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma culverin's beam: flies and plays as its template says (speed, duration).
class VFXPlasmaCulverinContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
