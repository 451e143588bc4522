#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A glare pistol's shot: flies and plays as its template says (speed, duration).
class VFXGlarePistolContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
