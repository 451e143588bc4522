#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The Glimmart blast pistol's shot: flies and plays as its template says (speed, duration).
class VFXGlimmartBlastPistolContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
