#pragma once

#include "vfx/VFXFlightContainer.h"

namespace Cindral::Dungeon::Effects {

// The overloaded Nerrow weapons' chained and stray bolts: flies and plays as its template says (speed, duration).
class VFXNerrowShredderOverloadContainer : public VFXFlightContainer {
};

} // namespace Cindral::Dungeon::Effects
