#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A Scorvane blaster's shot: flies and plays as its template says (speed, duration).
class VFXScorvaneBlasterContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
