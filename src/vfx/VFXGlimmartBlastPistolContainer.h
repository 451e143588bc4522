#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's shot: flies and plays as its template says (speed, duration).
class VFXGlimmartBlastPistolContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
