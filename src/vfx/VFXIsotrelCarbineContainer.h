#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Isotrel carbine's shot: flies and plays as its template says (speed, duration).
class VFXIsotrelCarbineContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
