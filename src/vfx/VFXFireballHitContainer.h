#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The fireball's blast around its target: flies and plays as its template says (speed, duration).
class VFXFireballHitContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
