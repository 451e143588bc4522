#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel pistol's bolt: flies and plays as its template says (speed, duration).
class VFXZephelPistolContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
