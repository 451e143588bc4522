#pragma once

#include "vfx/VFXProjectileContainer.h"

namespace Cindral::Dungeon::Effects {

// The flechette blaster's volley: flies and plays as its template says (speed, duration).
class VFXFlechetteBlasterContainer : public VFXProjectileContainer {
};

} // namespace Cindral::Dungeon::Effects
