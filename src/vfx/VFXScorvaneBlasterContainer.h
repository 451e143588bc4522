#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// A Scorvane blaster's shot: flies and plays as its template says (speed, duration).
class VFXScorvaneBlasterContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
