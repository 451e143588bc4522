#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The plasma caliver's hit on a target: flies and plays as its template says (speed, duration).
class VFXPlasmaCaliverHitContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
