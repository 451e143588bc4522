#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The flechette blaster's volley: flies and plays as its template says (speed, duration).
class VFXFlechetteBlasterContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
