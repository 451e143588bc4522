#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The deathless warriors' nerrow blaster bolt: flies and plays as its template says (speed, duration).
class VFXDeathlessNerrowShredderContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
