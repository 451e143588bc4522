#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel rifle's bolt: flies and plays as its template says (speed, duration).
class VFXZephelRifleContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
