#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Zephel scourge's lash: flies and plays as its template says (speed, duration).
class VFXZephelScourgeContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
