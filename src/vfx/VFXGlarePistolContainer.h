#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// A glare pistol's shot: flies and plays as its template says (speed, duration).
class VFXGlarePistolContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
