#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// A torsion cannon's shell: flies and plays as its template says (speed, duration).
class VFXTorsionCannonContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
