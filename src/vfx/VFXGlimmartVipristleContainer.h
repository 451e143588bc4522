#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart vipristle's shot: flies and plays as its template says (speed, duration).
class VFXGlimmartVipristleContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
