#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The heavy Zephel rifle's bolt: flies and plays as its template says (speed, duration).
class VFXHeavyZephelRifleContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
