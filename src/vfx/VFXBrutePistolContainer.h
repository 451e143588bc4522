#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Rattlebore's slug: flies and plays as its template says (speed, duration).
class VFXBrutePistolContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
